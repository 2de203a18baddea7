#include "ReportSubsystem.h"

#include "PrintPlatform.h"
#include "PrintWindow.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ui/HourglassPointer.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "report/ReportSources.h"
#include "settings/LastKnownStatus.h"

namespace report::ui {

namespace {

// Prints the project on view: in the print window with its preview, or at
// once on the default printer (quick).
void printProject(pagekit::CommandHost &host, bool quick)
{
    if (!host.validateCurrentPage())
        return;
    // At once needs a printer: without one nothing is built, however long
    // the report would take.
    if (quick && !printPlatform().hasPrinter()) {
        PrintWindow::sayNoPrinter();
        return;
    }
    common::ui::HourglassPointer busy;
    host.setStatusText(common::messages::getMessageText(238));
    // The report prints the relay lists' display texts, so they must match
    // the setup first.
    emit host.notifications().relayListsRefreshRequested();
    // The last-known-status text is the one the Main page shows; without one
    // the report prints no last-transfer row.
    PrintWindow window(printPlatform(), host.dialogParent());
    window.setReport(programSources(host.state().setup(), host.state().catalogue(),
                                    settings::lastKnownStatusText(host.state().setup())));
    if (window.run(quick))
        host.commandDone();
}

} // namespace

pagekit::Subsystem subsystem()
{
    pagekit::Subsystem s;
    s.name = QStringLiteral("report");
    s.bindCommands = [](pagekit::CommandRegistry &commands, pagekit::CommandHost &host) {
        commands.setHandler(QStringLiteral("FilePrint"), [&host](const QString &) {
            printProject(host, host.keysDown({common::vk::Shift}));
        });
        commands.setHandler(QString::fromLatin1(pagekit::keys::kPrintAtOnce),
                            [&host](const QString &) { printProject(host, true); });
    };
    return s;
}

} // namespace report::ui
