#include "LinkSubsystem.h"

#include "CommunicationTestCommand.h"
#include "LinkWindowHooks.h"
#include "PasswordPrompts.h"
#include "ServiceCommands.h"
#include "TransferCommands.h"
#include "TransmitCommand.h"
#include "link/LinkRoutineHooks.h"
#include "pagekit/PageHost.h"

#include <memory>

namespace unitlink::ui {

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem s;
    s.name = QStringLiteral("link");
    // Held by the window's registration: the window's end ends them too.
    auto windowHooks = std::make_shared<common::SeamGuard>();
    s.bindCommands = [windowHooks](pagekit::CommandRegistry &commands, pagekit::CommandHost &host) {
        // The one-operation routines ask for a port over the main window
        // and show its hourglass.
        *windowHooks = installLinkWindowHooks(host.dialogParent());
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
    s.shutdown = [windowHooks] {
        releaseServiceWindows();
        // Nobody is left to choose a port over the closing window.
        *windowHooks = {};
    };
    return s;
}

} // namespace unitlink::ui
