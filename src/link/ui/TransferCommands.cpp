#include "TransferCommands.h"

#include "common/ui/MessageBoxPresenter.h"

#include "ImageFileCommands.h"
#include "TransferDialog.h"
#include "UnitReachable.h"
#include "common/Catalogue.h"
#include "common/DebugTrace.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/MessageBoxPresenter.h"
#include "link/StopTimeOverride.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/FirmwareTable.h"
#include "setup/Setup.h"

namespace unitlink::ui {

namespace {

constexpr int kStatusReceiving = 220;
constexpr int kStatusReceived = 222;
constexpr int kStatusNotReceived = 224;
constexpr int kSaveImageFileQuestion = 178;
// The setup holds what the unit's firmware has no room for; %1 says what.
constexpr int kSetupNotForUnit = 9384;
// Held as a debug-mode receive starts: the image file is of the older byte
// order and has its words swapped.
constexpr int kSwapImageWordsKey = 'T';

void showStatus(pagekit::CommandHost &host, int id)
{
    host.setStatusText(common::messages::getMessageText(id));
}

bool askYesNo(const QString &question)
{
    using namespace common::messages;
    return showFixedMessage(question, Question | YesNo) == Yes;
}

void reportImageFileFailure(const QString &reason)
{
    common::trace::trace(QStringLiteral("Setup image file: ") + reason);
    common::messages::showFixedMessage(reason, common::messages::Exclamation | common::messages::OkOnly);
}

// Debug mode: the setup from an image file instead of the unit, decoded for
// the catalogue's newest firmware. A cancelled dialog reads nothing; like a
// file that cannot be read or decoded, that is a failed receive.
bool receiveFromImageFile(pagekit::CommandHost &host, bool swap)
{
    const common::Catalogue *catalogue = host.state().catalogue();
    const QString firmware = catalogue ? catalogue->getSupportedFW() : QString::fromLatin1(kNoVersion);
    const common::Result<bool> read =
        readSetupImageFile(host.dialogParent(), swap, host.state().setup(), firmware);
    if (!read) {
        reportImageFileFailure(read.error());
        return false;
    }
    return read.value();
}

// Debug mode: offers to save the setup's image to a file before it goes to
// the unit; after a save the transmit goes on only when asked to.
bool offerImageFileBeforeTransmit(pagekit::CommandHost &host, const setup::Setup &project)
{
    using namespace common::messages;
    const int answer = host.showMessage(kSaveImageFileQuestion, Question | YesNo,
                                        {QString::fromLatin1(common::program::kTitle)});
    if (answer != Yes)
        return true;
    if (const common::Status saved = saveSetupImageFile(host.dialogParent(), project); !saved)
        reportImageFileFailure(saved.error());
    return askYesNo(QStringLiteral("Continue transmit to Control Unit?"));
}

// What a transmit puts into the setup for the unit (the catalogue's
// stop-time override) stays only when the setup went into the unit: a
// transmit that did not leaves the setup as it found it, with nothing new
// to save.
class TransmitEdits {
public:
    explicit TransmitEdits(setup::Setup &project)
        : m_project(project), m_stopTime(project.StopTimeOverride()), m_wasChanged(project.changed())
    {
    }
    ~TransmitEdits()
    {
        if (m_kept)
            return;
        (void)m_project.SetStopTimeOverride(m_stopTime);
        if (!m_wasChanged)
            m_project.clearChanged();
    }
    TransmitEdits(const TransmitEdits &) = delete;
    TransmitEdits &operator=(const TransmitEdits &) = delete;
    void keep() { m_kept = true; }

private:
    setup::Setup &m_project;
    const quint8 m_stopTime;
    const bool m_wasChanged;
    bool m_kept = false;
};

bool runDialog(pagekit::CommandHost &host, const TransferCommandHooks &hooks, int commType, bool noDiagnose)
{
    setup::Setup &project = host.state().setup();
    if (hooks.runDialog)
        return hooks.runDialog(host.dialogParent(), commType, noDiagnose, project);
    TransferDialog::Hooks dialogHooks;
    dialogHooks.catalogue = host.state().catalogue();
    dialogHooks.options.debugMode = host.state().debugInfo();
    dialogHooks.closeWhenEnded = common::ui::isUnattendedPlatform();
    if (host.state().debugInfo())
        dialogHooks.saveImageForDebug = [](QWidget *owner, const setup::SetupImage &image) {
            if (const common::Status saved = saveWordImageFile(owner, image); !saved)
                reportImageFileFailure(saved.error());
        };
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
    bool fromFile = false;
    bool swap = false;
    if (host.state().debugInfo()) {
        // The key counts as the command starts, before the question.
        swap = host.keysDown({kSwapImageWordsKey});
        fromFile = askYesNo(QStringLiteral("Read Log file, not Control Unit?"));
    }
    // From here on the former setup is gone, whatever the unit does.
    host.initApplication();
    if (fromFile)
        return receiveFromImageFile(host, swap);
    if (!unitReachable(host, hooks.choosePort, hooks.findControlUnit))
        return false;
    return runDialog(host, hooks, TransferDialog::Receive, false);
}

bool transmitViaComm(pagekit::CommandHost &host, bool noDiagnose, const TransferCommandHooks &hooks)
{
    pagekit::ProgramState &state = host.state();
    const common::Catalogue *catalogue = state.catalogue();
    const bool debug = state.debugInfo();
    // Whether a unit answers comes first: a missing unit is told as such
    // (message 140), and no firmware is taken from a line with nobody on it.
    // Debug mode may save the image to a file first, without a unit.
    if (!debug && !unitReachable(host, hooks.choosePort, hooks.findControlUnit))
        return false;
    QString target;
    if (debug)
        target = catalogue ? catalogue->getSupportedFW() : QString::fromLatin1(kNoVersion);
    else
        target = hooks.readUnitVersion ? hooks.readUnitVersion() : readTransferFirmwareVersion();
    // A unit that answers but gives no firmware this program can place
    // ("N/A", "0.0"): the image cannot be encoded for it, and nothing is
    // written.
    if (!debug && !setup::firmware::known(target)) {
        host.showMessage(transfermessages::kFirmwareUnknownTransmit,
                         common::messages::Critical | common::messages::OkOnly);
        return false;
    }
    state.setUnitFirmwareVersion(target);

    setup::Setup &project = state.setup();
    TransmitEdits edits(project);
    if (const auto stopTime = stopTimeOverrideValue(catalogue ? catalogue->getStopTimeOverride() : QString()))
        (void)project.SetStopTimeOverride(*stopTime);
    if (const common::Status accepted = project.setTargetFirmware(target); !accepted) {
        common::trace::trace(QStringLiteral("Setup refused firmware ") + target, accepted.error());
        host.showMessage(kSetupNotForUnit, common::messages::Exclamation | common::messages::OkOnly,
                         {accepted.error()});
        return false;
    }
    if (debug && !offerImageFileBeforeTransmit(host, project))
        return false;
    if (debug && !unitReachable(host, hooks.choosePort, hooks.findControlUnit))
        return false;
    const bool written = runDialog(host, hooks, TransferDialog::Transmit, noDiagnose);
    if (written)
        edits.keep();
    return written;
}

} // namespace unitlink::ui
