#include "SpeedSensorRunSignals.h"

namespace settings {

namespace {

RunSignalFill &installed()
{
    static RunSignalFill fill;
    return fill;
}

} // namespace

void setRunSignalFill(RunSignalFill fill)
{
    installed() = std::move(fill);
}

void fillRunSignals(QTreeWidget &list, QLabel &caption, pagekit::PageHost &host)
{
    if (installed())
        installed()(list, caption, host);
}

} // namespace settings
