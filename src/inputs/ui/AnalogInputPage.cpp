#include "AnalogInputPage.h"

#include "AnalogDetailForm.h"
#include "CodedCombo.h"
#include "InputDialogs.h"
#include "InputList.h"
#include "InputListPanel.h"
#include "PageFrame.h"
#include "RpmGraph.h"
#include "RpmGraphPanel.h"

#include "inputs/AnalogActionLists.h"
#include "inputs/AnalogInputRules.h"
#include "inputs/ChannelLayout.h"
#include "inputs/InputCodes.h"
#include "inputs/ListEditRules.h"
#include "inputs/RowState.h"
#include "inputs/RpmSetpoints.h"
#include "inputs/SignalOffset.h"
#include "inputs/SwitchInputRules.h"

#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/SignalMap.h"
#include "common/UnitCharset.h"
#include "common/ui/StateIcons.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Page.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace inputs::ui {

namespace {

using setup::AnalogInputMember;

constexpr int kTerminalColumn = 1;

// The box's limits in the shown unit, from the member table.
void setRangeOf(pagekit::NumberBox *box, AnalogInputMember member)
{
    const setup::MemberDesc &d = setup::describe(member);
    box->setRange(setup::shownValue(d, setup::lowerLimit(d)), setup::shownValue(d, setup::upperLimit(d)));
}

double shownOf(AnalogInputMember member, double stored)
{
    return setup::shownValue(setup::describe(member), stored);
}

} // namespace

AnalogInputPage::AnalogInputPage(pagekit::PageHost &host)
    : InputListAnswers(host, InputListKind::Analog), m_host(host),
      m_dialogs(windowInputDialogs(host.dialogParent())), m_widget(std::make_unique<QWidget>())
{
    m_panel = new InputListPanel(
        InputListKind::Analog, *this,
        {QStringLiteral("Channel"), QStringLiteral("Terminal"), QStringLiteral("Description")});
    m_form = new AnalogDetailForm;
    m_form->description->setMaxLength(setup::describe(AnalogInputMember::Description).length);

    pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Analog inputs"))
        ->addWidget(listBesideDetails(m_widget.get(), m_panel, m_form), 1);

    m_rpmPanel = new RpmGraphPanel(
        *m_form, m_host, list()->items(), m_shown, [this]() -> InputDialogs & { return *m_dialogs; }, this);
    connectControls();
    pagekit::Notifications &notes = m_host.notifications();
    connect(&notes, &pagekit::Notifications::operationModeChanged, this, &AnalogInputPage::showOperationMode);
    connect(&notes, &pagekit::Notifications::analogRowsChanged, this,
            &AnalogInputPage::refreshAnalogListRows);
    connect(&notes, &pagekit::Notifications::analogRowChanged, this, &AnalogInputPage::refreshRow);
    connect(&notes, &pagekit::Notifications::newSetupComing, this,
            [this] { fillAnalogInputTypeCombo(NewSetupTypes, true); });
    clear();
}

AnalogInputPage::~AnalogInputPage()
{
    // The controls go before the page: nothing of theirs may reach it now.
    for (QObject *control : m_widget->findChildren<QObject *>()) {
        control->removeEventFilter(this);
        control->disconnect(this);
    }
    m_widget.reset();
}

QWidget *AnalogInputPage::widget()
{
    return m_widget.get();
}

InputList *AnalogInputPage::list() const
{
    return m_panel->list();
}

// --- the page's routines ---

common::Status AnalogInputPage::setDefaults(setup::Setup &project)
{
    return setDefaultAnalogInputs(project);
}

common::Status AnalogInputPage::showSetup(setup::Setup &)
{
    fillAnalogInputList();
    refreshAnalogListRows();
    updateAnalogCountCaption();
    return common::Status::ok();
}

void AnalogInputPage::clear()
{
    list()->selectRow(0);
    m_currentChannel = 0;
    clearAnalogControls();
}

common::Status AnalogInputPage::refresh(setup::Setup &)
{
    if (const int channel = selectedChannel())
        selectAnalogInput(channel);
    updateAnalogCountCaption();
    return common::Status::ok();
}

bool AnalogInputPage::validate()
{
    return validateAnalogInput(false);
}

void AnalogInputPage::fillAnalogInputList()
{
    InputList *rows = list();
    rows->removeRows();
    m_currentChannel = 0;
    clearAnalogControls();
    fillAnalogActionCombo(m_host.state().setup().mainSettings().OperationMode());
    for (const setup::AnalogInput &in : m_host.state().setup().analogInputs()) {
        auto *row = new QTreeWidgetItem(rows, {QString::number(in.traceChannel())});
        row->setData(0, Qt::UserRole, rowKey(in.traceChannel()));
        row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        setAnalogRowTexts(in.traceChannel());
    }
}

void AnalogInputPage::clearAnalogControls()
{
    AnalogDetailForm &f = *m_form;
    const QSignalBlocker quietComments(f.comments);
    for (pagekit::NumberBox *box :
         {static_cast<pagekit::NumberBox *>(f.sensorMin), static_cast<pagekit::NumberBox *>(f.sensorMax)})
        setRangeOf(box, AnalogInputMember::SensorMin);
    setRangeOf(f.alarmDelay, AnalogInputMember::AlarmDelay);
    setRangeOf(f.initialDelay, AnalogInputMember::InitialDelay);
    for (pagekit::NumberBox *box : f.limit)
        setRangeOf(box, AnalogInputMember::Limit);
    for (pagekit::NumberBox *box : f.setpoint)
        setRangeOf(box, AnalogInputMember::RPMLimit);
    for (pagekit::NumberBox *box : f.setpointRpm)
        setRangeOf(box, AnalogInputMember::RPMPoint);
    showBox(f.sensorMin, shownOf(AnalogInputMember::SensorMin, 0));
    showBox(f.sensorMax, shownOf(AnalogInputMember::SensorMax, 1000));
    showBox(f.alarmDelay, 2);
    showBox(f.initialDelay, 0);
    f.alarmOnRunOnly->setChecked(false);
    m_panels.runOnlyChanged(false);
    f.doubleScale->setChecked(false);
    f.description->clear();
    f.comments->clear();
    f.units->setEditText(QString());
    f.setUnitCaptions(QString());
    for (pagekit::NumberBox *box : f.limit)
        showBox(box, 0);
    for (pagekit::NumberBox *box : f.setpoint)
        showBox(box, 0);
    for (int i = 0; i < 2; ++i)
        showBox(f.setpointRpm[i], double(std::get<qint64>(
                                      setup::defaultValue(setup::describe(AnalogInputMember::RPMPoint), i))));
    if (f.action->count() > 0)
        f.action->setCurrentIndex(0);
    f.direction->setCurrentIndex(kAboveLimit);
    if (const int position = positionOfCode(m_types, Current4To20mA); position >= 0)
        f.inputType->setCurrentIndex(position);
    f.active->setChecked(false);
    f.active->setEnabled(false);
    f.additionalRunDetection->setChecked(false);
    f.signal->setCurrentIndex(-1);
    showDelayTexts();
    // Without a selected input the detail area takes nothing.
    m_panels.setEnabled(AnalogPanel::Details, false);
    m_rpmPointsShared = false;
    arrangeAnalogDetailPanels();
}

void AnalogInputPage::fillAnalogActionCombo(int operationMode)
{
    const ActionListChoice choice = analogActionListForMode(operationMode);
    m_actions = choice.entries;
    m_actionTag = choice.tag;
    fillCodedCombo(m_form->action, m_actions, 0);
    fillAnalogInputTypeCombo(ChannelOneTypes, true);
}

void AnalogInputPage::setAnalogActionList(int newInputType)
{
    const auto in = selectedInput();
    if (!in)
        return;
    const auto choice = analogActionListAfterTypeChange(
        m_actionTag, classifiable(), newInputType, m_host.state().setup().mainSettings().OperationMode());
    if (!choice)
        return;
    m_actions = choice->entries;
    m_actionTag = choice->tag;
    fillCodedCombo(m_form->action, m_actions, positionOfCode(m_actions, in->Action()));
}

void AnalogInputPage::fillAnalogInputTypeCombo(int kind, bool selectFirst)
{
    const std::optional<CodedList> types = analogInputTypeList(kind);
    if (!types)
        return;
    const std::optional<int> remembered = m_form->inputType->currentIndex() >= 0
                                              ? std::optional<int>(m_form->inputType->currentData().toInt())
                                              : std::nullopt;
    m_types = *types;
    fillCodedCombo(m_form->inputType, m_types, positionAfterReload(m_types, remembered, selectFirst));
}

void AnalogInputPage::setAnalogInputTypeList(int channel, bool selectFirst)
{
    const pagekit::FillingScope filling(m_host.state());
    if (const std::optional<int> kind = analogTypeListKindOfChannel(channel))
        fillAnalogInputTypeCombo(*kind, selectFirst);
}

void AnalogInputPage::selectAnalogInput(int channel)
{
    if (!input(channel))
        return;
    // The input on view is checked also when it is shown again.
    if (validateAnalogInput(false))
        list()->selectRow(channel);
}

bool AnalogInputPage::finishInput(int)
{
    return validateAnalogInput(false);
}

void AnalogInputPage::showInput(int channel)
{
    if (!input(channel)) {
        m_currentChannel = 0;
        clearAnalogControls();
        return;
    }
    setAnalogInputTypeList(channel, false);
    showAnalogInput(channel);
    m_form->active->setEnabled(true);
    m_currentChannel = channel;
    if (const auto shown = selectedInput()) {
        const bool engineBus = readsEngineBus(shown->InputType()) ||
                               analogPlace(shown->traceChannel()) == AnalogPlace::EngineBusOnly;
        m_panels.setEnabled(AnalogPanel::Signal, engineBus && m_form->active->isChecked());
        renderPanels();
    }
}

void AnalogInputPage::showAnalogInput(int channel)
{
    const auto in = input(channel);
    if (!in)
        return;
    AnalogDetailForm &f = *m_form;
    {
        const QSignalBlocker quietComments(f.comments);
        f.active->setChecked(in->Active());
        f.description->setText(in->Description());
        f.comments->setPlainText(in->Comments());
    }
    showBox(f.sensorMin, shownOf(AnalogInputMember::SensorMin, in->SensorMin()));
    showBox(f.sensorMax, shownOf(AnalogInputMember::SensorMax, in->SensorMax()));
    f.units->setEditText(in->Units().trimmed());
    f.setUnitCaptions(in->Units().trimmed());
    // A value the loaded list lacks leaves the list's selection as it was.
    if (const int position = positionOfCode(m_types, in->InputType()); position >= 0)
        f.inputType->setCurrentIndex(position);
    if (const int position = positionOfCode(m_actions, in->Action()); position >= 0)
        f.action->setCurrentIndex(position);
    f.direction->setCurrentIndex(in->ActionDirection());
    f.alarmOnRunOnly->setChecked(in->AlarmOnRunOnly());
    m_panels.runOnlyChanged(in->AlarmOnRunOnly());
    showBox(f.initialDelay, in->InitialDelay());
    showBox(f.alarmDelay, in->AlarmDelay());
    f.additionalRunDetection->setChecked(in->AdditionalRunDetection());
    f.doubleScale->setChecked(in->DoubleScale());
    m_rpmPanel->show(*in);
    applyInputTypeControls(in->InputType(), in->Action());
    selectAnalogJ1939Parameter(*in);
    showDelayTexts();
    // Another input owns the shared engine speeds: they are its to change,
    // also when this input is shown again.
    const int owner = rpmPointsOwner(m_host.state().setup());
    m_rpmPointsShared = owner != 0 && owner != channel && in->Active() && isRpmDependent(in->Action());
    arrangeAnalogDetailPanels();
    showLimits(*in);
}

void AnalogInputPage::showInputTypeForm(int inputType)
{
    const auto in = selectedInput();
    applyInputTypeControls(inputType, in ? in->Action() : int(NoAction));
}

void AnalogInputPage::showLimits(const setup::AnalogInput &in)
{
    const double offset = limitOffset(in);
    showBox(m_form->limit[1], shownLimit(in.Limit(1), offset));
    // Boxes 0 and 2 are the two places of the first limit; the arrangement
    // shows one of them, and both hold the stored value so that a change of
    // the action shows it in the other.
    showBox(m_form->limit[0], shownLimit(in.Limit(0), offset));
    showBox(m_form->limit[2], shownLimit(in.Limit(0), offset));
}

double AnalogInputPage::limitOffset(const setup::AnalogInput &in) const
{
    return in.InputType() == J1939 ? chosenSignalOffset(in.Units()) : 0;
}

double AnalogInputPage::chosenSignalOffset(const QString &units) const
{
    const int position = m_form->signal->currentIndex();
    if (position < 0)
        return 0;
    pagekit::ProgramState &state = m_host.state();
    return signalOffset(state.catalogue(), state.analogSignals().getJData(position), units);
}

void AnalogInputPage::showBox(pagekit::NumberBox *box, double value)
{
    m_shown.show(box, value);
}

QString AnalogInputPage::takenText(pagekit::NumberBox *box) const
{
    return m_shown.text(box);
}

void AnalogInputPage::showDelayTexts()
{
    AnalogDetailForm &f = *m_form;
    const double delay = f.alarmDelay->value().value_or(0);
    f.alarmDelayUnit->setText(secondsWord(delay));
    f.zeroDelayNotice->setVisible(selectedChannel() != 0 && f.alarmDelay->value() == 0.0);
    f.initialDelayUnit->setText(secondsWord(f.initialDelay->value().value_or(0)));
}

bool AnalogInputPage::validateAnalogInput(bool quiet)
{
    return rpmPointsValid(quiet) && sensorRangeValid(quiet);
}

bool AnalogInputPage::rpmPointsValid(bool quiet)
{
    if (!m_panels.enabled(AnalogPanel::LowerSetpoint))
        return true;
    const int lower = int(m_form->setpointRpm[0]->value().value_or(0));
    const int upper = int(m_form->setpointRpm[1]->value().value_or(0));
    if (rpmPointsInOrder(lower, upper))
        return true;
    if (!quiet) {
        m_host.showMessage(kRpmPointsOrderMessage, kWarningBox,
                           {QString::number(lower), QString::number(m_form->setpointRpm[0]->maximum())});
        m_form->setpointRpm[1]->setFocus();
    }
    return false;
}

bool AnalogInputPage::sensorRangeValid(bool quiet)
{
    const auto in = selectedInput();
    const std::optional<SensorRangeProblem> problem = in ? sensorRangeProblem(*in) : std::nullopt;
    if (!problem)
        return true;
    if (!quiet) {
        m_host.showMessage(problem->message, kWarningBox, problem->args);
        AnalogDetailForm &f = *m_form;
        const auto shown = [this](QWidget *box) {
            return box->isVisibleTo(m_widget.get()) && box->isEnabled();
        };
        QWidget *focus = f.sensorMin;
        if (problem->message == kLimitRangeText)
            for (QWidget *box : {static_cast<QWidget *>(f.limit[1]), static_cast<QWidget *>(f.limit[0]),
                                 static_cast<QWidget *>(f.limit[2])})
                if (shown(box)) {
                    focus = box;
                    break;
                }
        focus->setFocus();
    }
    return false;
}

void AnalogInputPage::arrangeAnalogDetailPanels()
{
    AnalogDetailForm &f = *m_form;
    AnalogArrangeFacts facts;
    const auto in = selectedInput();
    if (in) {
        facts.rowSelected = true;
        facts.channel = in->traceChannel();
        facts.active = in->Active();
        facts.action = in->Action();
        facts.inputType = in->InputType();
        facts.description = in->Description();
    }
    facts.actionPosition = f.action->currentIndex();
    if (f.inputType->currentIndex() >= 0)
        facts.chosenInputType = f.inputType->currentData().toInt();
    facts.activeTicked = f.active->isChecked();
    facts.shownDescription = f.description->text();

    const AnalogArrangement out = inputs::arrangeAnalogDetailPanels(m_panels, facts);
    if (out.sensorRangeReadOnly) {
        f.sensorMin->setReadOnly(*out.sensorRangeReadOnly);
        f.sensorMax->setReadOnly(*out.sensorRangeReadOnly);
    }
    if (in) {
        updateAnalogRow(in->traceChannel());
        list()->setRowLook(in->traceChannel(), out.rowFlagged);
        f.inactiveNotice->setVisible(out.inactiveNotice);
        f.longDescriptionNotice->setVisible(out.longDescriptionNotice);
    }
    renderPanels();
    if (out.redrawRpmGraph)
        f.rpmGraph->update();
    m_host.notifications().classifiableInputsChanged();
}

void AnalogInputPage::renderPanels()
{
    m_form->apply(m_panels);
    // Engine speeds taken from another RPM-dependent input are that input's
    // to change.
    if (m_rpmPointsShared) {
        for (pagekit::NumberBox *box : m_form->setpointRpm)
            box->setEnabled(false);
    }
}

void AnalogInputPage::setAnalogRowTexts(int channel)
{
    QTreeWidgetItem *row = list()->row(channel);
    const auto in = input(channel);
    if (!row || !in)
        return;
    row->setText(kDescriptionColumn, in->Description());
    updateAnalogRow(channel);
}

void AnalogInputPage::updateAnalogRow(int channel)
{
    QTreeWidgetItem *row = list()->row(channel);
    const auto in = input(channel);
    if (!row || !in)
        return;
    row->setIcon(0, common::ui::stateIcons().analog.icon(analogIconIndex(*in)));
    row->setText(kTerminalColumn, analogTerminalColumn(*in));
}

void AnalogInputPage::refreshRow(int channel)
{
    setAnalogRowTexts(channel);
    if (const auto in = input(channel))
        list()->setRowLook(channel, rowFlagged(in->Active(), in->Description()));
}

void AnalogInputPage::refreshAnalogListRows()
{
    for (const setup::AnalogInput &in : m_host.state().setup().analogInputs()) {
        QTreeWidgetItem *row = list()->row(in.traceChannel());
        if (!row)
            break;
        list()->setRowLook(in.traceChannel(), rowFlagged(in.Active(), in.Description()));
        if (!in.Active())
            row->setText(kTerminalColumn, in.Terminal());
    }
}

void AnalogInputPage::updateAnalogCountCaption()
{
    m_panel->showActiveCount(countActive(m_host.state().setup().analogInputs()));
}

void AnalogInputPage::showOperationMode()
{
    const int remembered = selectedChannel();
    list()->selectRow(0);
    for (const setup::AnalogInput &in : m_host.state().setup().analogInputs())
        updateAnalogRow(in.traceChannel());
    fillAnalogActionCombo(m_host.state().setup().mainSettings().OperationMode());
    if (remembered) {
        list()->selectRow(remembered);
        // The refill offered the first channel's types; the row gets its own.
        setAnalogInputTypeList(remembered, false);
        showAnalogInput(remembered);
    } else {
        clearAnalogControls();
    }
}

// --- InputListOwner ---

QAbstractButton *AnalogInputPage::activeBox() const
{
    return m_form->active;
}

void AnalogInputPage::focusAfterActivation(int)
{
    m_form->inputType->setFocus();
}

void AnalogInputPage::clearInput(int channel)
{
    auto in = input(channel);
    if (!in)
        return;
    storeResult(clearAnalogInput(*in));
    showAnalogInput(channel);
    setAnalogRowTexts(channel);
    updateAnalogCountCaption();
    m_host.notifications().expansionInputsChanged();
    m_host.notifications().runSignalsChanged();
}

common::Status AnalogInputPage::copyInput(int sourceChannel, int targetChannel, bool move)
{
    const auto source = input(sourceChannel);
    auto target = input(targetChannel);
    if (!source || !target)
        return common::Status::fail(QStringLiteral("no such analog input"));
    return copyAnalogInput(*source, *target, move);
}

void AnalogInputPage::afterDrop()
{
    arrangeAnalogDetailPanels();
    updateAnalogCountCaption();
    m_host.notifications().expansionInputsChanged();
    m_host.notifications().runSignalsChanged();
}

// --- helpers ---

std::optional<setup::AnalogInput> AnalogInputPage::input(int channel) const
{
    if (channel <= 0 || !m_host.state().hasSetup())
        return std::nullopt;
    return m_host.state().setup().analogInputs().item(channel);
}

std::optional<setup::AnalogInput> AnalogInputPage::selectedInput() const
{
    return input(selectedChannel());
}

int AnalogInputPage::selectedChannel() const
{
    return list()->selectedChannel();
}

bool AnalogInputPage::classifiable() const
{
    return m_host.state().setup().mainSettings().Classifiable();
}

} // namespace inputs::ui
