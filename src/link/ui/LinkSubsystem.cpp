#include "LinkSubsystem.h"

#include "CommunicationTest.h"
#include "LinkWindowHooks.h"
#include "PasswordPrompts.h"
#include "TransferCommands.h"
#include "pagekit/PageHost.h"

namespace unitlink::ui {

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem s;
    s.name = QStringLiteral("link");
    s.bindCommands = [](pagekit::CommandRegistry &commands, pagekit::CommandHost &host) {
        // The one-operation routines ask for a port over the main window
        // and show its hourglass.
        installLinkWindowHooks(host.dialogParent());
        commands.setHandler(QStringLiteral("COMMUNICATIONRECEIVE"),
                            [&host](const QString &) { receiveSetup(host); });
        commands.setHandler(QStringLiteral("COMMUNICATIONPASSWORD"),
                            [&host](const QString &) { showUnitPassword(host); });
        commands.setHandler(QStringLiteral("HELPCOMMTEST"),
                            [&host](const QString &) { runCommunicationTest(host.dialogParent()); });
    };
    return s;
}

} // namespace unitlink::ui
