/*
 * Shows one row of controls for each service interval in the member table, and a button that opens
 * the service hours of a connected control unit. The rows are built first and kept in a list; each
 * is then bound to the setup under its list index, so row and interval number must agree. The
 * enable box of a row switches the rest of that row, both when a setup is shown and after an edit.
 * Leaving the page checks the enabled rows from top to bottom and stops at the first problem.
 */
#include "ServicePage.h"

#include "EngineForms.h"
#include "MemberBindings.h"
#include "UnitTextInput.h"
#include "pagekit/Page.h"
#include "pagekit/UnitTextValidator.h"

#include "common/Messages.h"
#include "common/TextFields.h"
#include "pagekit/Binder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

using setup::ServiceMember;

// Shown when no control unit is found, or when the functions for reaching one are not set.
constexpr int kNoUnit = 140;
// An enabled interval without a notification text.
constexpr int kMissingTextMessage = 853;

// Building and binding both take the number of rows from the member table, so they cannot
// disagree.
int intervalCount()
{
    return setup::describe(ServiceMember::Interval).count;
}

} // namespace

ServicePage::ServicePage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()), m_binder(std::make_unique<pagekit::Binder>(host)),
      m_unit(serviceHoursLinkSeam().get())
{
    // bindInterval() looks up its row in m_intervals, which buildForm() fills, so the form has to
    // come first.
    buildForm();
    for (int i = 0; i < intervalCount(); ++i)
        bindInterval(i);
    forms::reportRefusedStores(*m_binder, m_host);
    connect(m_serviceHours, &QPushButton::clicked, this, &ServicePage::adjustServiceHours);
}

ServicePage::~ServicePage() = default;

QWidget *ServicePage::widget()
{
    return m_widget.get();
}

void ServicePage::buildForm()
{
    QWidget *page = m_widget.get();
    QVBoxLayout *layout = pagekit::titledPageLayout(page, QStringLiteral("Service"));
    auto *frame = new QGroupBox(QStringLiteral("Service"), page);
    auto *grid = new QGridLayout(frame);
    QWidget *previous = nullptr;
    const int textWidth = setup::describe(ServiceMember::Text).length;
    for (int i = 0; i < intervalCount(); ++i) {
        Interval in;
        in.enable = new QCheckBox(QStringLiteral("Enable"), frame);
        // All the boxes read "Enable", so the accessible name adds the number that tells them
        // apart; i = 0 gives "Enable service interval 1".
        in.enable->setAccessibleName(QStringLiteral("Enable service interval %1").arg(i + 1));
        // Everything but the enable box lives in this widget. Disabling it greys out the whole row
        // at once and still leaves the box free to switch the row on again.
        in.details = new QWidget(frame);
        auto *row = new QHBoxLayout(in.details);
        row->setContentsMargins(0, 0, 0, 0);
        in.hours = new pagekit::NumberBox(in.details);
        auto *every = new QLabel(QStringLiteral("Service every"), in.details);
        every->setBuddy(in.hours);
        in.hoursUnit = new QLabel(QStringLiteral("Hours"), in.details);
        // Keeps a narrow row from squeezing the label below the width that "Hours" needs.
        in.hoursUnit->setMinimumWidth(in.hoursUnit->sizeHint().width());
        in.text = new QLineEdit(in.details);
        in.text->setMaxLength(textWidth);
        // Room for a text of average letters as long as the unit shows; the
        // hours beside it must stay whole too at the smallest window.
        in.text->setMinimumWidth(in.text->fontMetrics().averageCharWidth() * textWidth);
        in.text->setValidator(new pagekit::UnitTextValidator(in.text));
        selectAllOnFocus(in.text);
        auto *textLabel = new QLabel(QStringLiteral("Service notification text"), in.details);
        textLabel->setBuddy(in.text);
        in.preWarning = new QCheckBox(QStringLiteral("Pre-Warning"), in.details);
        in.preWarning->setToolTip(QStringLiteral("Warning 6.5% hours before Service Interval"));
        row->addWidget(every);
        row->addWidget(in.hours);
        row->addWidget(in.hoursUnit);
        row->addSpacing(12);
        row->addWidget(textLabel);
        row->addWidget(in.text, 1);
        row->addWidget(in.preWarning);
        grid->addWidget(in.enable, i, 0);
        grid->addWidget(in.details, i, 1);
        // Sounds when a typed character is refused, be it by the validator or by the maximum
        // length.
        connect(in.text, &QLineEdit::inputRejected, this, [this] { m_host.beep(); });
        for (QWidget *w : {static_cast<QWidget *>(in.enable), static_cast<QWidget *>(in.hours),
                           static_cast<QWidget *>(in.text), static_cast<QWidget *>(in.preWarning)}) {
            // Only the very first control has none before it. As previous lives outside the row
            // loop, the Pre-Warning box of one row leads on to the enable box of the next.
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
        m_intervals.append(in);
    }
    m_serviceHours = new QPushButton(QStringLiteral("&Adjust Service Hours"), frame);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_serviceHours);
    // Rows count from 0, so with three intervals they fill grid rows 0 to 2 and the button goes
    // into row 3, across both columns.
    grid->addLayout(buttonRow, intervalCount(), 0, 1, 2);
    QWidget::setTabOrder(previous, m_serviceHours);
    layout->addWidget(frame);
    layout->addStretch(1);
}

void ServicePage::bindInterval(int i)
{
    // The lambdas below capture i by value because the binder calls them after this method has
    // returned.
    const Interval &in = m_intervals.at(i);
    pagekit::Binder &b = *m_binder;
    b.check(
         in.enable, [i](const setup::Setup &s) { return s.serviceSettings().Enabled(i); },
         [i](setup::Setup &s, bool v) { return s.serviceSettings().SetEnabled(i, v); })
        .afterEdit([this] { showDetailsEnabled(); });
    bindings::member(b, in.hours, ServiceMember::Interval, i).unitLabel(in.hoursUnit);
    // Text is cut at a NUL and trimmed both when read and when written, so a typed " Oil " is
    // stored as "Oil" and padding in the setup never reaches the box.
    b.text(
        in.text,
        [i](const setup::Setup &s) {
            return common::stripAtNul(s.serviceSettings().Text(i), false).trimmed();
        },
        [i](setup::Setup &s, const QString &v) {
            return s.serviceSettings().SetText(i, common::stripAtNul(v, false).trimmed());
        });
    b.check(
        in.preWarning, [i](const setup::Setup &s) { return s.serviceSettings().PreWarning(i); },
        [i](setup::Setup &s, bool v) { return s.serviceSettings().SetPreWarning(i, v); });
}

common::Status ServicePage::showSetup(setup::Setup &)
{
    // The check boxes must hold the new setup's values before showDetailsEnabled() reads them.
    m_binder->showAll();
    showDetailsEnabled();
    return common::Status::ok();
}

void ServicePage::showDetailsEnabled()
{
    for (const Interval &in : std::as_const(m_intervals))
        in.details->setEnabled(in.enable->isChecked());
}

bool ServicePage::validate()
{
    // Interval by interval: its text, then its hours. A disabled interval is
    // not checked (its hours box is disabled with it).
    m_binder->settle();
    for (const Interval &in : std::as_const(m_intervals)) {
        if (!in.enable->isChecked())
            continue;
        // A text of spaces alone counts as missing, in line with the trimming done when it is
        // stored.
        if (in.text->text().trimmed().isEmpty()) {
            m_host.showMessage(kMissingTextMessage, common::messages::OkOnly | common::messages::Exclamation);
            in.text->setFocus();
            return false;
        }
        // Asks about this one box only, so a problem in a disabled interval does not hold the user
        // on the page.
        if (!m_binder->mayLeave(in.hours))
            return false;
    }
    return true;
}

void ServicePage::adjustServiceHours()
{
    // The order matters: both functions are tested for being set before the first is called, and
    // the search for a unit runs only if its result could be used.
    const bool found = m_unit.findControlUnit && m_unit.showServiceHours && m_unit.findControlUnit();
    if (!found) {
        m_host.showMessage(kNoUnit, common::messages::OkOnly | common::messages::Critical);
        return;
    }
    m_unit.showServiceHours(m_host.dialogParent(), m_host.state().setup());
}

common::Seam<ServicePage::UnitServiceHours> &serviceHoursLinkSeam()
{
    // Created on the first call and kept until the program ends, so every caller gets the same
    // seam and the reference stays valid.
    static common::Seam<ServicePage::UnitServiceHours> seam;
    return seam;
}

} // namespace settings::ui
