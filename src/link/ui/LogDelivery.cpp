#include "LogDelivery.h"

#include <QClipboard>
#include <QGuiApplication>

namespace unitlink::ui {

void deliverUnitLog(QWidget *parent, const QString &text, UnitLogWindowHooks hooks)
{
    // The text is on the clipboard at once, as it always was, for whoever
    // pastes it into a mail or an editor of their own.
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
    UnitLogWindow window(text, parent, std::move(hooks));
    window.exec();
}

} // namespace unitlink::ui
