/*
 * Shows and edits the prelube part of the standby settings. The constructor builds the controls
 * into one form struct, then ties the check boxes and number boxes to the setup through the
 * binder; the start mode is handled by hand, because two radio buttons stand for one stored
 * number. Showing a setup fills the controls first and then derives from them which groups are
 * enabled and what the captions say. Later edits repeat just the derived step they affect.
 */
#include "PrelubePage.h"

#include "EngineForms.h"
#include "MemberBindings.h"
#include "pagekit/Page.h"
#include "settings/PrelubeRules.h"

#include "pagekit/Binder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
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

// standbySettings names two overloads; the field types pick the non-const one for edit and the
// const one for read.
constexpr bindings::Object<setup::StandbySettings, setup::StandbySettingsView> kPrelubeObject{
    &setup::Setup::standbySettings, &setup::Setup::standbySettings};

using setup::StandbyMember;

} // namespace

PrelubePage::PrelubePage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()), m_binder(std::make_unique<pagekit::Binder>(host))
{
    // bindControls() uses the pointers that build() puts into m_form, so this order is fixed.
    build();
    bindControls();
}

// Defined here because the header only forward-declares Binder, and destroying its unique_ptr
// needs the complete type.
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
    f.onTime = new pagekit::NumberBox;
    f.offTime = new pagekit::NumberBox;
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
    // The button ids are the stored mode values: a clicked id goes to SetPrelubeStartMode()
    // unchanged, and checkedId() goes straight to the group rules.
    f.startMode->addButton(f.fixedTimeOption, prelube::kFixedTime);
    f.startMode->addButton(f.untilDoneOption, prelube::kUntilDone);
    f.fixedTime = new pagekit::NumberBox;
    f.timeout = new pagekit::NumberBox;
    f.fixedTimeCaption = new QLabel;
    f.timeoutCaption = new QLabel;
    // The box and its caption share one widget that updateGroups() switches. The radio button
    // stays outside it, so it can still be chosen while its own fields are disabled.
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
    // Each step links a control to the one before it, hence the start at 1. This runs last because
    // setTabOrder() needs both widgets in the same window, which those made without a parent join
    // only when laid out.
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
    bindings::member(b, f.onTime, StandbyMember::PrelubeOnTime).unitLabel(f.onTimeUnit);
    bindings::member(b, f.offTime, StandbyMember::PrelubeOffTime).unitLabel(f.offTimeUnit);
    bindings::member(b, f.fixedTime, StandbyMember::PrelubeStartFixedTime);
    bindings::member(b, f.timeout, StandbyMember::PrelubeStartTimeout);
    // The caption after the timeout names the override as the setup holds it.
    bindings::check(b, f.overrideAllowed, kPrelubeObject, &PrelubeFields::PrelubeOverride,
                    &PrelubeFields::SetPrelubeOverride)
        .afterEdit([this] { updateCaptions(); });
    // The captions are worked out from the numbers in the boxes, so they follow each change of
    // text.
    for (pagekit::NumberBox *box : {f.fixedTime, f.timeout})
        connect(box, &QLineEdit::textChanged, this, [this] { updateCaptions(); });
    // idClicked comes from a click and not from setChecked(), so showStartMode() can set the
    // buttons without writing the mode back to the setup.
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
    // An exclusive group does not let its checked button be unchecked, so the old choice would
    // stay when the stored mode matches neither option. Exclusivity is lifted for the two calls
    // and then restored.
    m_form.startMode->setExclusive(false);
    m_form.fixedTimeOption->setChecked(mode == prelube::kFixedTime);
    m_form.untilDoneOption->setChecked(mode == prelube::kUntilDone);
    m_form.startMode->setExclusive(true);
}

void PrelubePage::updateGroups()
{
    const PrelubePageForm &f = m_form;
    // checkedId() is -1 while neither option is checked, so the rules must accept that value too.
    const prelube::PrelubeGroups groups =
        prelube::prelubeGroups(f.oscillating->isChecked(), f.preStart->isChecked(), f.startMode->checkedId());
    f.interval->setEnabled(groups.interval);
    f.start->setEnabled(groups.start);
    f.fixedTimeSet->setEnabled(groups.fixedTime);
    f.untilDoneSet->setEnabled(groups.untilDone);
}

void PrelubePage::updateCaptions()
{
    const PrelubePageForm &f = m_form;
    f.fixedTimeCaption->setText(prelube::fixedTimeCaption(f.fixedTime->value()));
    f.timeoutCaption->setText(prelube::timeoutCaption(
        f.timeout->value(), m_host.state().setup().standbySettings().PrelubeOverride()));
}

common::Status PrelubePage::showSetup(setup::Setup &)
{
    // The binder goes first: updateGroups() and updateCaptions() read the controls, and would
    // otherwise work from the values of the setup shown before. The start mode must also be in
    // place before the groups are worked out.
    m_binder->showAll();
    showStartMode();
    updateGroups();
    updateCaptions();
    return common::Status::ok();
}

bool PrelubePage::validate()
{
    return m_binder->mayLeave();
}

} // namespace settings::ui
