#include "LinkWindowHooks.h"

#include "CommSetupDialog.h"
#include "link/LinkRoutineHooks.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>

namespace unitlink::ui {

void installLinkWindowHooks(QWidget *mainWindow)
{
    LinkRoutineHooks hooks;
    hooks.choosePort = [owner = QPointer<QWidget>(mainWindow)] { return CommSetupDialog::choosePort(owner); };
    hooks.setBusy = [](bool busy) {
        if (busy)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::restoreOverrideCursor();
    };
    setLinkRoutineHooks(std::move(hooks));
}

} // namespace unitlink::ui
