#include "StandbyPage.h"

#include "EngineForms.h"
#include "MemberBindings.h"
#include "pagekit/Page.h"
#include "settings/StandbyPageRules.h"

#include "pagekit/Binder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "settings/PreheatRelay.h"
#include "settings/UnitWords.h"
#include "setup/Setup.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

using standby::Box;
using StandbyFields = setup::StandbySettings;

constexpr bindings::Object<setup::StandbySettings, setup::StandbySettingsView> kStandbyObject{
    &setup::Setup::standbySettings, &setup::Setup::standbySettings};

pagekit::NumberBox *boxFor(Box box)
{
    const standby::BoxLimits limits = standby::limitsOf(box);
    return forms::numberBox(limits.minimum, limits.maximum);
}

} // namespace

StandbyPage::StandbyPage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()),
      m_binder(std::make_unique<pagekit::Binder>(host.state()))
{
    build();
    bindControls();
}

StandbyPage::~StandbyPage() = default;

QWidget *StandbyPage::widget()
{
    return m_widget.get();
}

void StandbyPage::build()
{
    StandbyPageForm &f = m_form;
    for (int i = 0; i < standby::kBoxCount; ++i)
        f.boxes[std::size_t(i)] = boxFor(Box(i));
    auto box = [&f](Box b) { return f.boxes[std::size_t(b)]; };
    f.initialUnit = new QLabel;
    f.genBreakUnit = new QLabel;
    f.coolingUnit = new QLabel;
    f.preheat = new QLabel(QStringLiteral("(Preheat)"));
    f.preheat->setVisible(false);

    QVBoxLayout *layout = pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Standby Operation"));
    auto *starting = new QGroupBox(QStringLiteral("Starting"), m_widget.get());
    QFormLayout *form = forms::formIn(starting);
    forms::addField(form, QStringLiteral("&Initial Start Delay:"), box(Box::Initial),
                    {f.initialUnit, f.preheat});
    forms::addField(form, QStringLiteral("C&ranking Time:"), box(Box::Cranking),
                    {new QLabel(QStringLiteral("Seconds"))});
    forms::addField(form, QStringLiteral("&Delay Between Start Attempts:"), box(Box::Delay),
                    {new QLabel(QStringLiteral("Seconds"))}, &f.startingBottom);
    forms::addField(form, QStringLiteral("&Number of Start Attempts:"), box(Box::Attempts), {},
                    &f.startingBottom);
    layout->addWidget(starting);

    auto *stopping = new QGroupBox(QStringLiteral("Stopping"), m_widget.get());
    form = forms::formIn(stopping);
    forms::addField(form, QStringLiteral("Delay Before Disconnecting &Generator Breaker:"),
                    box(Box::GenBreak), {f.genBreakUnit});
    forms::addField(form, QStringLiteral("C&ooling Time:"), box(Box::Cooling), {f.coolingUnit});
    layout->addWidget(stopping);
    layout->addStretch(1);

    // Reading order, top to bottom.
    const QList<QWidget *> order{box(Box::Initial),  box(Box::Cranking), box(Box::Delay),
                                 box(Box::Attempts), box(Box::GenBreak), box(Box::Cooling)};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void StandbyPage::bindControls()
{
    pagekit::Binder &b = *m_binder;
    auto box = [this](Box which) { return m_form.boxes[std::size_t(which)]; };
    bindings::number(b, box(Box::Attempts), kStandbyObject, &StandbyFields::StartAttempts,
                     &StandbyFields::SetStartAttempts);
    bindings::number(b, box(Box::Cooling), kStandbyObject, &StandbyFields::CoolingTime,
                     &StandbyFields::SetCoolingTime);
    bindings::number(b, box(Box::Cranking), kStandbyObject, &StandbyFields::CrankingTime,
                     &StandbyFields::SetCrankingTime);
    bindings::number(b, box(Box::Delay), kStandbyObject, &StandbyFields::StartAttemptDelay,
                     &StandbyFields::SetStartAttemptDelay);
    bindings::number(b, box(Box::Initial), kStandbyObject, &StandbyFields::InitialStartDelay,
                     &StandbyFields::SetInitialStartDelay);
    bindings::number(b, box(Box::GenBreak), kStandbyObject, &StandbyFields::GenBreakerDelay,
                     &StandbyFields::SetGenBreakerDelay);
    for (pagekit::NumberBox *each : m_form.boxes)
        connect(each, &QLineEdit::textChanged, this, [this] { updateUnits(); });
    connect(&b, &pagekit::Binder::outOfRange, this, [this](pagekit::NumberBox *box, double min, double max) {
        const auto at = std::find(m_form.boxes.begin(), m_form.boxes.end(), box);
        forms::showRangeStatus(m_host, standby::limitsOf(Box(at - m_form.boxes.begin())).messageId, min, max);
    });
    forms::reportRefusedStores(b, m_host);
}

void StandbyPage::updateUnits()
{
    auto value = [this](Box which) { return m_form.boxes[std::size_t(which)]->value(); };
    m_form.initialUnit->setText(rules::secondsWord(value(Box::Initial)));
    m_form.genBreakUnit->setText(rules::secondsWord(value(Box::GenBreak)));
    m_form.coolingUnit->setText(rules::minutesWord(value(Box::Cooling)));
}

common::Status StandbyPage::showSetup(setup::Setup &)
{
    m_binder->showAll();
    updateUnits();
    return common::Status::ok();
}

common::Status StandbyPage::refresh(setup::Setup &project)
{
    m_form.preheat->setVisible(rules::hasPreheatRelay(project));
    m_form.startingBottom.setEnabled(true);
    return common::Status::ok();
}

bool StandbyPage::validate()
{
    std::array<std::optional<double>, standby::kBoxCount> values;
    for (int i = 0; i < standby::kBoxCount; ++i)
        values[std::size_t(i)] = m_form.boxes[std::size_t(i)]->value();
    const QList<QWidget *> fields(m_form.boxes.begin(), m_form.boxes.end());
    return forms::reportCheck(m_host, rules::firstFailure(standby::checks(values)), fields);
}

} // namespace settings::ui
