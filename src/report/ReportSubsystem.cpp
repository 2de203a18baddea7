#include "ReportSubsystem.h"

#include "RunReport.h"

#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ui/HourglassPointer.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "settings/LastKnownStatus.h"

namespace report {

namespace {

constexpr int kPreparingReport = 238;

// The report reads the relay rows from the setup as the Relays page shows
// them, so nothing needs refreshing before it is built.
void printProject(pagekit::CommandHost &host, bool atOnce)
{
    if (!host.validateCurrentPage())
        return;
    common::ui::HourglassPointer busy;
    common::messages::showStatusMessage(kPreparingReport);
    const setup::Setup &project = host.state().setup();
    runReport(project, host.state().catalogue(), settings::lastKnownStatusText(project), atOnce,
              host.dialogParent());
}

} // namespace

pagekit::Subsystem reportSubsystem()
{
    pagekit::Subsystem s;
    s.name = QStringLiteral("report");
    s.bindCommands = [](pagekit::CommandRegistry &commands, pagekit::CommandHost &host) {
        // Shift held prints at once, without the print dialog.
        commands.setHandler(QStringLiteral("FILEPRINT"), [&host](const QString &) {
            printProject(host, host.keysDown({common::vk::Shift}));
        });
        commands.setHandler(QString::fromLatin1(pagekit::keys::kPrintAtOnce),
                            [&host](const QString &) { printProject(host, true); });
    };
    return s;
}

} // namespace report
