/*
 * Runs the communication test as one blocking call: a non-empty firmware version gives a message,
 * an empty one goes to the showNotFound hook or else to a modal CommTestDialog.
 */
#include "CommunicationTestCommand.h"

#include "CommTestDialog.h"
#include "common/Messages.h"
#include "common/ui/HourglassPointer.h"
#include "link/UnitRoutines.h"

namespace unitlink::ui {

void runCommunicationTest(QWidget *owner, CommunicationTestHooks hooks)
{
    QString version;
    {
        // Scoped to the read, so the busy object ends before a window waits for the user.
        common::ui::HourglassPointer busy;
        version = hooks.readFirmware ? hooks.readFirmware() : readUnitFirmwareVersion();
    }
    if (!version.isEmpty()) {
        common::messages::showFixedMessage(QStringLiteral("Communication ok!"),
                                           common::messages::OkOnly | common::messages::Information);
        return;
    }
    if (hooks.showNotFound) {
        hooks.showNotFound(owner);
        return;
    }
    CommTestDialog dialog(owner);
    dialog.exec();
}

} // namespace unitlink::ui
