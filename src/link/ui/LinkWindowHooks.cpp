#include "LinkWindowHooks.h"

#include "CommSetupDialog.h"
#include "common/ui/MessageBoxPresenter.h"
#include "link/LinkRoutineHooks.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>

namespace unitlink::ui {

common::SeamGuard installLinkWindowHooks(QWidget *mainWindow)
{
    LinkRoutineHooks hooks;
    // Once the main window is gone, or where nobody can see a dialog, there
    // is nobody to choose a port: that counts as cancelled.
    hooks.choosePort = [owner = QPointer<QWidget>(mainWindow)] {
        return owner && !common::ui::isUnattendedPlatform() && CommSetupDialog::choosePort(owner);
    };
    hooks.setBusy = [](bool busy) {
        if (busy)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::restoreOverrideCursor();
    };
    return linkRoutineHooksSeam().install(std::move(hooks));
}

} // namespace unitlink::ui
