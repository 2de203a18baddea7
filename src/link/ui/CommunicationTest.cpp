/*
 * Reads the firmware version and takes any non-empty answer as a working line; an empty one leads
 * to the showNotFound hook or, without it, to the connection dialog.
 */
#include "CommunicationTest.h"

#include "CommTestDialog.h"
#include "common/Messages.h"
#include "common/ui/HourglassPointer.h"
#include "link/UnitRoutines.h"

namespace unitlink::ui {

void runCommunicationTest(QWidget *owner, CommunicationTestHooks hooks)
{
    QString version;
    {
        // Lives just for the read, so it is gone before a message or dialog opens.
        HourglassPointer busy;
        version = hooks.readFirmware ? hooks.readFirmware() : readUnitFirmwareVersion();
    }
    if (!version.isEmpty()) {
        messages::ShowFixedMessage(QStringLiteral("Communication ok!"),
                                   messages::OkOnly | messages::Information);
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
