#include "TransferCommands.h"

#include "TransferDialog.h"
#include "UnitReachable.h"
#include "common/Catalogue.h"
#include "common/DebugTrace.h"
#include "common/Messages.h"
#include "link/StopTimeOverride.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

namespace unitlink::ui {

namespace {

constexpr int kStatusReceiving = 220;
constexpr int kStatusReceived = 222;
constexpr int kStatusNotReceived = 224;

void showStatus(pagekit::CommandHost &host, int id)
{
    host.setStatusText(common::messages::getMessageText(id));
}

bool runDialog(pagekit::CommandHost &host, const TransferCommandHooks &hooks, int commType, bool noDiagnose)
{
    setup::Setup &project = host.state().setup();
    if (hooks.runDialog)
        return hooks.runDialog(host.dialogParent(), commType, noDiagnose, project);
    TransferDialog::Hooks dialogHooks;
    dialogHooks.catalogue = host.state().catalogue();
    TransferDialog dialog(host.dialogParent(), dialogHooks);
    dialog.setNoDiagnose(noDiagnose);
    dialog.setCommType(commType);
    dialog.setSkvObject(&project);
    dialog.exec();
    return dialog.success();
}

} // namespace

void receiveSetup(pagekit::CommandHost &host, const TransferCommandHooks &hooks)
{
    if (!host.querySave())
        return;
    showStatus(host, kStatusReceiving);
    if (!receiveViaComm(host, hooks)) {
        showStatus(host, kStatusNotReceived);
        return;
    }
    host.updateWindowCaption(QString());
    host.refreshAllTabs();
    host.notifications().transferRecorded();
    showStatus(host, kStatusReceived);
}

bool receiveViaComm(pagekit::CommandHost &host, const TransferCommandHooks &hooks)
{
    // From here on the former setup is gone, whatever the unit does.
    host.initApplication();
    if (!unitReachable(host, hooks.choosePort, hooks.findControlUnit))
        return false;
    return runDialog(host, hooks, TransferDialog::Receive, false);
}

bool transmitViaComm(pagekit::CommandHost &host, bool noDiagnose, const TransferCommandHooks &hooks)
{
    pagekit::ProgramState &state = host.state();
    const common::Catalogue *catalogue = state.catalogue();
    QString target;
    if (state.debugInfo())
        target = catalogue ? catalogue->getSupportedFW() : QString::fromLatin1(kNoVersion);
    else
        target = hooks.readUnitVersion ? hooks.readUnitVersion() : readUnitVersion(true);
    state.setUnitFirmwareVersion(target);

    setup::Setup &project = state.setup();
    if (const auto stopTime = stopTimeOverrideValue(catalogue ? catalogue->getStopTimeOverride() : QString()))
        (void)project.SetStopTimeOverride(*stopTime);
    if (const common::Status accepted = project.setTargetFirmware(target); !accepted) {
        common::trace::trace(QStringLiteral("Setup refused firmware ") + target, accepted.error());
        return false;
    }
    if (!unitReachable(host, hooks.choosePort, hooks.findControlUnit))
        return false;
    return runDialog(host, hooks, TransferDialog::Transmit, noDiagnose);
}

} // namespace unitlink::ui
