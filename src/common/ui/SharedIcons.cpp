#include "SharedIcons.h"

#include "PictureIcon.h"

// The resources of a static library are registered by hand, once, from
// outside any namespace.
static void registerCommonUiResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(commonui);
        return true;
    }();
    (void)registered;
}

namespace common::ui {

QString printerIconPath()
{
    registerCommonUiResources();
    return QStringLiteral(":/commonui/icons/print.png");
}

QIcon printerIcon()
{
    return pictureIcon(printerIconPath());
}

} // namespace common::ui
