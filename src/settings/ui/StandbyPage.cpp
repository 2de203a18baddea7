/*
 * Sets up the Standby Operation page and leaves showing, storing and checking its six values to
 * the binder. The constructor builds first and binds second, since the bindings need the boxes and
 * unit labels to exist. After that showSetup fills the boxes, refresh adapts what depends on other
 * settings, and validate asks the binder whether the page may be left. The boxes sit in an array
 * indexed by StandbyBox, so the layout, the tab order and the order of the checks can differ.
 */
#include "StandbyPage.h"

#include "EngineForms.h"
#include "MemberBindings.h"
#include "pagekit/Page.h"

#include "pagekit/Binder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "settings/PreheatRelay.h"
#include "setup/Setup.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace settings::ui {

StandbyPage::StandbyPage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()), m_binder(std::make_unique<pagekit::Binder>(host))
{
    build();
    bindControls();
}

// Defined here because the header only declares Binder, and destroying it needs the full type. The
// binder is the last member, so it goes before the widgets it is bound to.
StandbyPage::~StandbyPage() = default;

QWidget *StandbyPage::widget()
{
    return m_widget.get();
}

void StandbyPage::build()
{
    StandbyPageForm &f = m_form;
    // A reference to the pointer, so that each new box is stored in the array and not in a copy.
    for (pagekit::NumberBox *&each : f.boxes)
        each = new pagekit::NumberBox;
    auto box = [&f](StandbyBox b) { return f.boxes[std::size_t(b)]; };
    f.initialUnit = new QLabel;
    f.genBreakUnit = new QLabel;
    f.coolingUnit = new QLabel;
    f.preheat = new QLabel(QStringLiteral("(Preheat)"));
    // Hidden until refresh finds a preheat relay in the setup.
    f.preheat->setVisible(false);

    QVBoxLayout *layout = pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Standby Operation"));
    auto *starting = new QGroupBox(QStringLiteral("Starting"), m_widget.get());
    QFormLayout *form = forms::formIn(starting);
    forms::addField(form, QStringLiteral("&Initial Start Delay:"), box(StandbyBox::Initial),
                    {f.initialUnit, f.preheat});
    forms::addField(form, QStringLiteral("C&ranking Time:"), box(StandbyBox::Cranking),
                    {new QLabel(QStringLiteral("Seconds"))});
    // This row and the next join one group, so refresh can enable both with a single call.
    forms::addField(form, QStringLiteral("&Delay Between Start Attempts:"), box(StandbyBox::Delay),
                    {new QLabel(QStringLiteral("Seconds"))}, &f.startingBottom);
    forms::addField(form, QStringLiteral("&Number of Start Attempts:"), box(StandbyBox::Attempts), {},
                    &f.startingBottom);
    layout->addWidget(starting);

    auto *stopping = new QGroupBox(QStringLiteral("Stopping"), m_widget.get());
    form = forms::formIn(stopping);
    forms::addField(form, QStringLiteral("Delay Before Disconnecting &Generator Breaker:"),
                    box(StandbyBox::GenBreak), {f.genBreakUnit});
    forms::addField(form, QStringLiteral("C&ooling Time:"), box(StandbyBox::Cooling), {f.coolingUnit});
    layout->addWidget(stopping);
    layout->addStretch(1);

    // Reading order, top to bottom.
    const QList<QWidget *> order{box(StandbyBox::Initial),  box(StandbyBox::Cranking),
                                 box(StandbyBox::Delay),    box(StandbyBox::Attempts),
                                 box(StandbyBox::GenBreak), box(StandbyBox::Cooling)};
    // Follows the layout, not the enum: Initial is fifth in StandbyBox but first here.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Ties each box to its standby member. The binding order matches StandbyBox, with Attempts first
// and GenBreak last, and must stay so for the checks to keep their order. Three members hand over
// a label for their unit; the other boxes have a fixed "Seconds" or, for the attempts, no unit.
void StandbyPage::bindControls()
{
    pagekit::Binder &b = *m_binder;
    auto box = [this](StandbyBox which) { return m_form.boxes[std::size_t(which)]; };
    // In the order of the page's checks.
    bindings::member(b, box(StandbyBox::Attempts), setup::StandbyMember::StartAttempts);
    bindings::member(b, box(StandbyBox::Cooling), setup::StandbyMember::CoolingTime)
        .unitLabel(m_form.coolingUnit);
    bindings::member(b, box(StandbyBox::Cranking), setup::StandbyMember::CrankingTime);
    bindings::member(b, box(StandbyBox::Delay), setup::StandbyMember::StartAttemptDelay);
    bindings::member(b, box(StandbyBox::Initial), setup::StandbyMember::InitialStartDelay)
        .unitLabel(m_form.initialUnit);
    bindings::member(b, box(StandbyBox::GenBreak), setup::StandbyMember::GenBreakerDelay)
        .unitLabel(m_form.genBreakUnit);
    forms::reportRefusedStores(b, m_host);
}

// The argument goes unused; the binder was given the host when it was made and works from that.
common::Status StandbyPage::showSetup(setup::Setup &)
{
    m_binder->showAll();
    return common::Status::ok();
}

// Updates only what surrounds the values: the "(Preheat)" note follows the relay setting, and the
// last two starting rows are enabled whatever the setup holds. The numbers in the boxes are left
// alone.
common::Status StandbyPage::refresh(setup::Setup &project)
{
    m_form.preheat->setVisible(settings::hasPreheatRelay(project));
    m_form.startingBottom.setEnabled(true);
    return common::Status::ok();
}

// False means that the binder does not allow leaving the page.
bool StandbyPage::validate()
{
    return m_binder->mayLeave();
}

} // namespace settings::ui
