/*
 * Lets the user enter a new engine-hour reading and writes it to the unit. The constructor reads
 * the current hours and the firmware version, and the version picks the note shown under the box.
 * OK runs accept, which closes the dialog if storeEngineHours reports full success. The firmware
 * string read at opening is kept and used again for the write and for the success message, so the
 * note, the write and the message rest on the same version.
 */
#include "CountersDialog.h"

#include "common/Messages.h"
#include "link/EngineHours.h"
#include "link/UnitRoutines.h"
#include "pagekit/NumberBox.h"
#include "setup/FirmwareTable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace unitlink::ui {

namespace {

constexpr int kOlderFirmwareNote = 401;
constexpr int kNewerFirmwareNote = 402;
constexpr int kHoursNotSet = 176;
constexpr int kHoursSetAfterPowerOn = 177;
constexpr int kHoursSetAtOnce = 477;
// Decides between the two message pairs: true gives note 402 and success message 477, false gives
// note 401 and success message 177.
bool immediateFirmware(const QString &firmware)
{
    return setup::firmware::has(setup::firmware::Feature::EngineHoursAtOnce, firmware);
}

} // namespace

CountersDialog::CountersDialog(QWidget *parent, Hooks hooks) : QDialog(parent), m_hooks(std::move(hooks))
{
    if (!m_hooks.readEngineHours)
        m_hooks.readEngineHours = &unitlink::readEngineHours;
    if (!m_hooks.readFirmware)
        m_hooks.readFirmware = [] { return unitlink::readUnitVersion(true); };
    if (!m_hooks.writeEngineHours)
        m_hooks.writeEngineHours = &unitlink::writeEngineHours;

    setWindowTitle(QStringLiteral("Counters"));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    m_hours = new pagekit::NumberBox(this);
    m_hours->setObjectName(QStringLiteral("hoursBox"));
    m_hours->setRange(0, double(kMaxEngineHours));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("messageLabel"));
    m_message->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("New engine hour reading"), m_hours);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CountersDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CountersDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(buttons);

    // Both reads run inside the constructor, after the widgets exist, so the caller waits for them
    // before the dialog can be shown.
    m_hours->setValue(double(m_hooks.readEngineHours()));
    m_firmware = m_hooks.readFirmware();
    m_message->setText(common::messages::getMessageText(immediateFirmware(m_firmware) ? kNewerFirmwareNote
                                                                                      : kOlderFirmwareNote));
}

bool CountersDialog::storeEngineHours()
{
    const std::optional<double> shown = m_hours->value();
    // The checks run in order: an empty box has no value, and inRange stops a -1 left from a
    // failed read before anything is split. The cast drops a fraction, so 1234.7 is stored as
    // 1234. A reading of 123456 splits into 12 ten-thousands and a remainder of 3456.
    const auto hours = shown && m_hours->inRange() ? splitEngineHours(std::int64_t(*shown)) : std::nullopt;
    if (!hours) {
        common::messages::showFixedMessage(
            QStringLiteral("The engine hour reading must lie between 0 and %1.").arg(kMaxEngineHours),
            common::messages::OkOnly | common::messages::Exclamation);
        m_hours->setFocus();
        m_hours->selectAll();
        return false;
    }
    // The dialog stays open after a failure, so OK can try again; that also
    // locks a unit that could not be locked after the write.
    constexpr std::uint32_t kWarning =
        common::messages::OkOnly | common::messages::Exclamation | common::messages::Foreground;
    const UnitChange written = m_hooks.writeEngineHours(*hours, m_firmware);
    // The lock state is reported separately from the change, so a failed write can bring two
    // messages in a row: the hours were not set, and the unit may be unlocked.
    if (!written.change) {
        common::messages::showMessage(kHoursNotSet, kWarning);
        if (written.mayBeUnlocked)
            common::messages::showMessage(lockmessages::kMayBeUnlocked, kWarning);
        return false;
    }
    // The hours are already changed here, yet the result is false: the dialog stays open, and
    // another OK repeats the whole write with the reading then in the box.
    if (written.mayBeUnlocked) {
        common::messages::showMessage(lockmessages::kChangedButUnlocked, kWarning,
                                      QStringLiteral("The Engine Hours were set"));
        return false;
    }
    common::messages::showMessage(immediateFirmware(m_firmware) ? kHoursSetAtOnce : kHoursSetAfterPowerOn,
                                  common::messages::OkOnly | common::messages::Information |
                                      common::messages::Foreground);
    return true;
}

// Overrides the slot the OK button reaches, so a refused reading or a failed write leaves the
// dialog on screen with its input.
void CountersDialog::accept()
{
    if (storeEngineHours())
        QDialog::accept();
}

} // namespace unitlink::ui
