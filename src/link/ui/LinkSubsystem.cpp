#include "LinkSubsystem.h"

#include "CommunicationTestCommand.h"
#include "LinkWindowHooks.h"
#include "PasswordPrompts.h"
#include "ServiceCommands.h"
#include "TransferCommands.h"
#include "TransmitCommand.h"
#include "link/LinkRoutineHooks.h"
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
        // kTransmit is the same key: "-t" transmits as the menu item does.
        commands.setHandler(QString::fromLatin1(pagekit::keys::kTransmit),
                            [&host](const QString &) { doFileTransmit(host, false); });
        commands.setHandler(QStringLiteral("COMMUNICATIONTRANSMITNODIAGNOSE"),
                            [&host](const QString &) { doFileTransmit(host, true); });
        commands.setHandler(QStringLiteral("COMMUNICATIONPASSWORD"),
                            [&host](const QString &) { showUnitPassword(host); });
        commands.setHandler(QStringLiteral("HELPCOMMTEST"),
                            [&host](const QString &) { runCommunicationTest(host.dialogParent()); });
        serviceCommands(commands, host);
    };
    s.shutdown = [] {
        releaseServiceWindows();
        // Nobody is left to choose a port over the closing window.
        setLinkRoutineHooks({});
    };
    return s;
}

} // namespace unitlink::ui
