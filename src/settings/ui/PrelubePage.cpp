#include "PrelubePage.h"

#include "EngineForms.h"
#include "MemberBindings.h"
#include "pagekit/Page.h"
#include "settings/StandbyPageRules.h"

#include "pagekit/Binder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "settings/UnitWords.h"
#include "setup/Setup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

using PrelubeFields = setup::StandbySettings;

constexpr bindings::Object<setup::StandbySettings, setup::StandbySettingsView> kPrelubeObject{
    &setup::Setup::standbySettings, &setup::Setup::standbySettings};

pagekit::NumberBox *prelubeBox()
{
    return forms::numberBox(standby::kPrelubeMinimum, standby::kPrelubeMaximum);
}

} // namespace

PrelubePage::PrelubePage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()),
      m_binder(std::make_unique<pagekit::Binder>(host.state()))
{
    build();
    bindControls();
}

PrelubePage::~PrelubePage() = default;

QWidget *PrelubePage::widget()
{
    return m_widget.get();
}

void PrelubePage::build()
{
    PrelubePageForm &f = m_form;
    QVBoxLayout *layout = pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Prelube"));
    auto *frame = new QGroupBox(QStringLiteral("Prelube"), m_widget.get());
    auto *inside = new QVBoxLayout(frame);

    f.oscillating = new QCheckBox(QStringLiteral("&Oscillating"), frame);
    inside->addWidget(f.oscillating);
    f.interval = new QWidget(frame);
    QFormLayout *form = forms::innerForm(f.interval, true);
    f.onTime = prelubeBox();
    f.offTime = prelubeBox();
    f.onTimeUnit = new QLabel;
    f.offTimeUnit = new QLabel;
    forms::addField(form, QStringLiteral("O&n-Time:"), f.onTime, {f.onTimeUnit});
    forms::addField(form, QStringLiteral("Off-Tim&e:"), f.offTime, {f.offTimeUnit});
    inside->addWidget(f.interval);

    f.preStart = new QCheckBox(QStringLiteral("&Pre-Start"), frame);
    inside->addWidget(f.preStart);
    f.start = new QWidget(frame);
    form = forms::innerForm(f.start, true);
    f.startMode = new QButtonGroup(f.start);
    f.fixedTimeOption = new QRadioButton(QStringLiteral("P&relube"));
    f.untilDoneOption = new QRadioButton(QStringLiteral("&Until Prelube Done"));
    f.startMode->addButton(f.fixedTimeOption, standby::kFixedTime);
    f.startMode->addButton(f.untilDoneOption, standby::kUntilDone);
    f.fixedTime = prelubeBox();
    f.timeout = prelubeBox();
    f.fixedTimeCaption = new QLabel;
    f.timeoutCaption = new QLabel;
    f.fixedTimeSet = forms::fieldRow({f.fixedTime, f.fixedTimeCaption});
    form->addRow(f.fixedTimeOption, f.fixedTimeSet);
    form->addRow(f.untilDoneOption);
    auto *timeoutLabel = new QLabel(QStringLiteral("&Timeout:"));
    timeoutLabel->setBuddy(f.timeout);
    f.untilDoneSet = forms::fieldRow({timeoutLabel, f.timeout, f.timeoutCaption});
    form->addRow(QString(), f.untilDoneSet);
    f.overrideAllowed = new QCheckBox(QStringLiteral("Override &Allowed"));
    form->addRow(f.overrideAllowed);
    inside->addWidget(f.start);

    layout->addWidget(frame);
    layout->addStretch(1);

    const QList<QWidget *> order{f.oscillating,     f.onTime,          f.offTime,
                                 f.preStart,        f.fixedTimeOption, f.fixedTime,
                                 f.untilDoneOption, f.timeout,         f.overrideAllowed};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void PrelubePage::bindControls()
{
    const PrelubePageForm &f = m_form;
    pagekit::Binder &b = *m_binder;
    bindings::check(b, f.oscillating, kPrelubeObject, &PrelubeFields::PrelubeIntervalEnabled,
                    &PrelubeFields::SetPrelubeIntervalEnabled)
        .afterEdit([this] { updateGroups(); });
    bindings::check(b, f.preStart, kPrelubeObject, &PrelubeFields::PrelubeStartEnabled,
                    &PrelubeFields::SetPrelubeStartEnabled)
        .afterEdit([this] { updateGroups(); });
    bindings::number(b, f.onTime, kPrelubeObject, &PrelubeFields::PrelubeOnTime,
                     &PrelubeFields::SetPrelubeOnTime);
    bindings::number(b, f.offTime, kPrelubeObject, &PrelubeFields::PrelubeOffTime,
                     &PrelubeFields::SetPrelubeOffTime);
    bindings::number(b, f.fixedTime, kPrelubeObject, &PrelubeFields::PrelubeStartFixedTime,
                     &PrelubeFields::SetPrelubeStartFixedTime);
    bindings::number(b, f.timeout, kPrelubeObject, &PrelubeFields::PrelubeStartTimeout,
                     &PrelubeFields::SetPrelubeStartTimeout);
    // The caption after the timeout names the override as the setup holds it.
    bindings::check(b, f.overrideAllowed, kPrelubeObject, &PrelubeFields::PrelubeOverride,
                    &PrelubeFields::SetPrelubeOverride)
        .afterEdit([this] { updateCaptions(); });
    for (pagekit::NumberBox *box : {f.onTime, f.offTime, f.fixedTime, f.timeout})
        connect(box, &QLineEdit::textChanged, this, [this] { updateCaptions(); });
    connect(f.startMode, &QButtonGroup::idClicked, this, &PrelubePage::onStartModeChosen);
    forms::reportRefusedStores(b, m_host);
}

void PrelubePage::onStartModeChosen(int mode)
{
    forms::reportRefusal(m_host, m_host.state().setup().standbySettings().SetPrelubeStartMode(mode));
    updateGroups();
}

void PrelubePage::showStartMode()
{
    // A stored mode without its option shows neither.
    const int mode = m_host.state().setup().standbySettings().PrelubeStartMode();
    m_form.startMode->setExclusive(false);
    m_form.fixedTimeOption->setChecked(mode == standby::kFixedTime);
    m_form.untilDoneOption->setChecked(mode == standby::kUntilDone);
    m_form.startMode->setExclusive(true);
}

void PrelubePage::updateGroups()
{
    const PrelubePageForm &f = m_form;
    const standby::PrelubeGroups groups =
        standby::prelubeGroups(f.oscillating->isChecked(), f.preStart->isChecked(), f.startMode->checkedId());
    f.interval->setEnabled(groups.interval);
    f.start->setEnabled(groups.start);
    f.fixedTimeSet->setEnabled(groups.fixedTime);
    f.untilDoneSet->setEnabled(groups.untilDone);
}

void PrelubePage::updateCaptions()
{
    const PrelubePageForm &f = m_form;
    f.onTimeUnit->setText(rules::minutesWord(f.onTime->value()));
    f.offTimeUnit->setText(rules::hoursWord(f.offTime->value()));
    f.fixedTimeCaption->setText(standby::fixedTimeCaption(f.fixedTime->value()));
    f.timeoutCaption->setText(standby::timeoutCaption(
        f.timeout->value(), m_host.state().setup().standbySettings().PrelubeOverride()));
}

common::Status PrelubePage::showSetup(setup::Setup &)
{
    m_binder->showAll();
    showStartMode();
    updateGroups();
    updateCaptions();
    return common::Status::ok();
}

} // namespace settings::ui
