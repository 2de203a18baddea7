/*
 * Edits the next-service hours inside a copy of the unit's service block. The constructor builds
 * every row switched off, init() reads the block and enables the rows the unit uses, and accept()
 * puts the ticked values into a copy and writes the whole block back. The block as read is the
 * base of every attempt, so a failed OK can be repeated. init() must run before the dialog is
 * shown, or OK stays disabled.
 */
#include "ServiceHoursDialog.h"

#include "UnitReachable.h"
#include "common/Messages.h"
#include "link/ServiceBlock.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"
#include "pagekit/NumberBox.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace unitlink::ui {

namespace {

constexpr int kExplanation = 402;

// The unit's working copy of the setup's next-service member.
const setup::MemberDesc &nextServiceMember()
{
    return setup::describe(setup::ServiceMember::NextServiceAt);
}

} // namespace

ServiceHoursDialog::ServiceHoursDialog(QWidget *parent, Hooks hooks)
    : QDialog(parent), m_hooks(std::move(hooks))
{
    // Each empty hook is replaced by the link routine, so the rest of the class can call all three
    // without testing them.
    if (!m_hooks.readBlock)
        m_hooks.readBlock = &readServiceBlock;
    if (!m_hooks.writeBlock)
        m_hooks.writeBlock = &writeServiceBlock;
    if (!m_hooks.findControlUnit)
        m_hooks.findControlUnit = &findControlUnit;

    setWindowTitle(QStringLiteral("Set Service Hours"));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("messageLabel"));
    m_message->setWordWrap(true);
    auto *grid = new QGridLayout;
    // All rows are built here, whatever the setup holds, because the number of intervals is known
    // only in init().
    for (int i = 0; i < kServiceRecords; ++i) {
        Row row;
        row.check = new QCheckBox(QStringLiteral("Adjust"), this);
        row.check->setObjectName(QStringLiteral("serviceSetNextAtCheck%1").arg(i));
        // Both parts start off: the check box waits for init(), the panel for a tick.
        row.check->setEnabled(false);
        row.panel = new QWidget(this);
        row.panel->setObjectName(QStringLiteral("conServiceNext%1").arg(i));
        row.panel->setEnabled(false);
        auto *panelLayout = new QHBoxLayout(row.panel);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        panelLayout->addWidget(new QLabel(QStringLiteral("New reading"), row.panel));
        row.number = new pagekit::NumberBox(row.panel);
        row.number->setObjectName(QStringLiteral("serviceNextBox%1").arg(i));
        row.number->setMember(nextServiceMember());
        panelLayout->addWidget(row.number);
        panelLayout->addWidget(new QLabel(QStringLiteral("Hours"), row.panel));
        // The tick alone opens the panel, so a new reading can be typed only for a row that will
        // be written.
        connect(row.check, &QCheckBox::toggled, row.panel, &QWidget::setEnabled);
        grid->addWidget(row.check, i, 0);
        grid->addWidget(row.panel, i, 1);
        m_rows.append(row);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ServiceHoursDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ServiceHoursDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void ServiceHoursDialog::init(setup::Setup &setup)
{
    m_message->setText(common::messages::getMessageText(kExplanation));
    // Emptied before the read, so a failure leaves no older block behind for accept() to write.
    m_block.clear();
    // Keeps the count within the rows that exist: a setup with more intervals than kServiceRecords
    // uses just the first kServiceRecords, and rows past the count stay disabled.
    m_count = qBound(0, setup.serviceSettings().count(), kServiceRecords);
    const auto read = m_hooks.readBlock();
    // A block of the wrong length is treated like a failed read, since a write sends the block
    // back whole.
    if (!read || read.value().size() != size_t(kServiceBlockWords))
        return; // the rows keep their first look and OK stays off
    m_block = read.value();
    const QList<ServiceRecordView> records = serviceRecords(m_block, m_count);
    for (int i = 0; i < records.size(); ++i) {
        const ServiceRecordView &record = records[i];
        const Row &row = m_rows[i];
        // A record that is not enabled still gets its caption and tooltip, but cannot be ticked
        // and its number is not filled in.
        row.check->setEnabled(record.enabled());
        row.check->setText(serviceRecordCaption(record));
        row.number->setToolTip(serviceRecordToolTip(record));
        if (record.enabled())
            row.number->setValue(double(record.next));
    }
    m_ok->setEnabled(true);
}

// Builds the block to write without touching m_block. It stops at the first bad row, and as
// accept() writes only a finished block, one bad value keeps the other ticked rows from being
// written too.
common::Result<SerialLink::Words> ServiceHoursDialog::editedBlock() const
{
    // Starting from the block as read sends the words of unticked rows back unchanged.
    common::Result<SerialLink::Words> block = common::Result<SerialLink::Words>::ok(m_block);
    for (int i = 0; i < m_count; ++i) {
        const Row &row = m_rows[i];
        if (!row.check->isEnabled() || !row.check->isChecked())
            continue;
        const std::optional<double> value = row.number->value();
        // An empty box and a value out of range get the same message. Its limits come from the
        // same member that the box was set up with.
        if (!value || !row.number->inRange())
            return common::Result<SerialLink::Words>::fail(
                QStringLiteral("The new reading must lie between %1 and %2 hours.")
                    .arg(qint64(setup::lowerLimit(nextServiceMember())))
                    .arg(qint64(setup::upperLimit(nextServiceMember()))));
        // The conversion drops a fraction, so 250.7 would be stored as 250. Each row's change goes
        // on top of the ones before it.
        block = withNextService(block.value(), i, std::int64_t(*value));
        if (!block)
            return block;
    }
    return block;
}

void ServiceHoursDialog::accept()
{
    // Guards against a call of accept() that does not come from the OK button, which is disabled
    // until a whole block is there.
    if (m_block.size() != size_t(kServiceBlockWords))
        return;
    // Searched for again, because the unit may have been disconnected while the dialog was open.
    if (!m_hooks.findControlUnit()) {
        common::messages::showMessage(kNoUnitMessage, common::messages::OkOnly | common::messages::Critical);
        return;
    }
    const auto block = editedBlock();
    if (!block) {
        common::messages::showFixedMessage(block.error(),
                                           common::messages::OkOnly | common::messages::Exclamation);
        return;
    }
    // A failure keeps the dialog open, so OK can try again; that also locks
    // a unit that could not be locked after the write.
    const UnitChange written = m_hooks.writeBlock(block.value());
    // Whether the change was made and whether the unit may be unlocked are two separate answers,
    // so a failed write can bring a second message.
    if (!written.change) {
        common::messages::showFixedMessage(QStringLiteral("Settings not changed!"),
                                           common::messages::OkOnly | common::messages::Exclamation);
        if (written.mayBeUnlocked)
            common::messages::showMessage(lockmessages::kMayBeUnlocked,
                                          common::messages::OkOnly | common::messages::Exclamation);
        return;
    }
    // The values are in the unit, but the dialog stays open and m_block keeps the words read
    // earlier. The next OK builds the same block from them and the ticked rows, then writes it
    // again.
    if (written.mayBeUnlocked) {
        common::messages::showMessage(lockmessages::kChangedButUnlocked,
                                      common::messages::OkOnly | common::messages::Exclamation,
                                      QStringLiteral("The service hours were changed"));
        return;
    }
    // Taken over only after a write that also locked the unit, so block() then gives what the unit
    // holds.
    m_block = block.value();
    common::messages::showFixedMessage(QStringLiteral("Settings changed"),
                                       common::messages::OkOnly | common::messages::Information);
    QDialog::accept();
}

void showServiceHours(QWidget *parent, setup::Setup &setup)
{
    // Checked before the dialog is built, so without a unit the user sees just the message and not
    // a window of disabled rows.
    if (!findControlUnit()) {
        common::messages::showMessage(kNoUnitMessage, common::messages::OkOnly | common::messages::Critical);
        return;
    }
    ServiceHoursDialog dialog(parent);
    dialog.init(setup);
    dialog.exec();
}

} // namespace unitlink::ui
