#include "SwitchInputPage.h"

#include "CodedCombo.h"
#include "InputList.h"
#include "InputListPanel.h"
#include "PageFrame.h"
#include "SwitchDetailForm.h"

#include "inputs/InputCodes.h"
#include "inputs/InputTypeChange.h"
#include "inputs/ListEditRules.h"
#include "inputs/RowState.h"
#include "inputs/SignalChoice.h"
#include "inputs/SwitchInputRules.h"

#include "common/Catalogue.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/SignalMap.h"
#include "common/UnitCharset.h"
#include "common/ui/ComboBoxSink.h"
#include "common/ui/StateIcons.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Page.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace inputs::ui {

namespace {

constexpr int kTerminalColumn = 1;
constexpr int kDescriptionColumn = 2;
constexpr int kRunOnlyCaptionId = 2093;
constexpr int kWarningBox = common::messages::OkOnly | common::messages::Exclamation;

int memberLength(const char *name)
{
    const setup::MemberDesc *member =
        setup::groupDesc(setup::Group::SwitchInput).member(QString::fromLatin1(name));
    return member ? member->length : 0;
}

} // namespace

SwitchInputPage::SwitchInputPage(pagekit::PageHost &host)
    : InputListAnswers(host, InputListKind::Switch), m_host(host), m_widget(std::make_unique<QWidget>())
{
    m_panel = new InputListPanel(
        InputListKind::Switch, *this,
        {QStringLiteral("Channel"), QStringLiteral("Terminal"), QStringLiteral("Description")});
    m_form = new SwitchDetailForm;
    m_form->description->setMaxLength(memberLength("Description"));

    pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Switch inputs"))
        ->addWidget(listBesideDetails(m_widget.get(), m_panel, m_form), 1);

    connectControls();
    connect(&m_host.notifications(), &pagekit::Notifications::operationModeChanged, this,
            &SwitchInputPage::showOperationMode);
    connect(&m_host.notifications(), &pagekit::Notifications::newSetupComing, this,
            [this] { fillSwitchInputTypeCombo(SwitchOnlyTypes, true); });
    connect(&m_host.notifications(), &pagekit::Notifications::switchRowChanged, this,
            &SwitchInputPage::refreshRow);
    resetSwitchDetailControls();
}

SwitchInputPage::~SwitchInputPage()
{
    // The controls go before the page: nothing of theirs may reach it now.
    for (QObject *control : m_widget->findChildren<QObject *>()) {
        control->removeEventFilter(this);
        control->disconnect(this);
    }
    m_widget.reset();
}

QWidget *SwitchInputPage::widget()
{
    return m_widget.get();
}

InputList *SwitchInputPage::list() const
{
    return m_panel->list();
}

void SwitchInputPage::connectControls()
{
    SwitchDetailForm &f = *m_form;
    connect(f.active, &QCheckBox::clicked, this, &SwitchInputPage::onActiveClicked);
    connect(f.action, &QComboBox::activated, this, &SwitchInputPage::onActionChosen);
    connect(f.switchType, &QComboBox::activated, this, &SwitchInputPage::onSwitchTypeChosen);
    connect(f.inputType, &QComboBox::activated, this, &SwitchInputPage::onInputTypeChosen);
    connect(f.signal, &QComboBox::activated, this, &SwitchInputPage::onSignalChosen);
    connect(f.alarmOnRunOnly, &QCheckBox::clicked, this, &SwitchInputPage::onAlarmOnRunOnlyClicked);
    connect(f.delay, &pagekit::NumberBox::valueEdited, this, &SwitchInputPage::onDelayEdited);
    connect(f.initialDelay, &pagekit::NumberBox::valueEdited, this, &SwitchInputPage::onInitialDelayEdited);
    connect(f.delay, &pagekit::NumberBox::outOfRange, this, [this](double minimum, double maximum) {
        m_host.setStatusText(common::messages::getMessageText(kDelayRangeMessage, minimum, maximum));
    });
    connect(f.initialDelay, &pagekit::NumberBox::outOfRange, this, [this](double minimum, double maximum) {
        m_host.setStatusText(common::messages::getMessageText(kInitialDelayRangeMessage, minimum, maximum));
    });
    connect(f.brokenWireDetection, &QCheckBox::clicked, this, &SwitchInputPage::onBrokenWireClicked);
    connect(f.additionalRunDetection, &QCheckBox::clicked, this, &SwitchInputPage::onRunDetectionClicked);
    connect(f.description, &QLineEdit::textEdited, this, &SwitchInputPage::onDescriptionEdited);
    connect(f.comments, &QPlainTextEdit::textChanged, this, &SwitchInputPage::onCommentsChanged);
    for (QObject *watched : {static_cast<QObject *>(f.delay), static_cast<QObject *>(f.initialDelay),
                             static_cast<QObject *>(f.description), static_cast<QObject *>(f.comments)})
        watched->installEventFilter(this);
}

// --- the page's routines ---

common::Status SwitchInputPage::setDefaults(setup::Setup &project)
{
    return setDefaultSwitchInputs(project);
}

common::Status SwitchInputPage::showSetup(setup::Setup &)
{
    fillSwitchInputList();
    refreshSwitchListRows();
    updateSwitchCountCaption();
    return common::Status::ok();
}

void SwitchInputPage::clear()
{
    list()->selectRow(0);
    resetSwitchDetailControls();
}

common::Status SwitchInputPage::refresh(setup::Setup &)
{
    updateSwitchCountCaption();
    if (const int channel = selectedChannel())
        selectSwitchInput(channel);
    return common::Status::ok();
}

bool SwitchInputPage::validate()
{
    return validateSwitchInputDelays();
}

void SwitchInputPage::fillSwitchInputList()
{
    InputList *rows = list();
    rows->removeRows();
    resetSwitchDetailControls();
    resetSwitchCombos();
    for (const setup::SwitchInput &in : m_host.state().setup().switchInputs()) {
        auto *row = new QTreeWidgetItem(rows, {QString::number(in.traceChannel())});
        row->setData(0, Qt::UserRole, rowKey(in.traceChannel()));
        row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        setSwitchListItemTexts(in.traceChannel());
    }
}

void SwitchInputPage::resetSwitchDetailControls()
{
    SwitchDetailForm &f = *m_form;
    const QSignalBlocker quietComments(f.comments);
    f.delay->setValue(kDefaultSwitchDelay);
    f.initialDelay->setValue(kDefaultSwitchInitialDelay);
    f.alarmOnRunOnly->setChecked(false);
    f.brokenWireDetection->setChecked(false);
    f.additionalRunDetection->setChecked(false);
    f.description->clear();
    f.comments->clear();
    f.switchType->setCurrentIndex(kNormallyClosed);
    if (f.action->count() > 0)
        f.action->setCurrentIndex(0);
    f.inputType->setCurrentIndex(positionOfCode(m_types, kSwitchTerminal));
    f.signal->setCurrentIndex(-1);
    f.active->setChecked(false);
    showDetailState();
}

void SwitchInputPage::resetSwitchCombos()
{
    fillSwitchActionCombo(0);
    if (m_form->action->count() > 0)
        m_form->action->setCurrentIndex(0);
    fillSwitchInputTypeCombo(SwitchAndEngineBusTypes, true);
}

void SwitchInputPage::fillSwitchActionCombo(int channel)
{
    const auto mainSettings = m_host.state().setup().mainSettings();
    m_actions = switchActionList(mainSettings.OperationMode(), mainSettings.Classifiable(), channel);
    const auto in = input(channel);
    fillCodedCombo(m_form->action, m_actions, in ? positionOfCode(m_actions, in->Action()) : -1);
}

void SwitchInputPage::fillSwitchInputTypeCombo(int kind, bool reset)
{
    const std::optional<CodedList> types = switchInputTypeList(kind);
    if (!types)
        return;
    const int remembered =
        m_form->inputType->currentIndex() >= 0 ? m_form->inputType->currentData().toInt() : -1;
    m_types = *types;
    fillCodedCombo(m_form->inputType, m_types, reset ? 0 : positionOfCode(m_types, remembered));
}

void SwitchInputPage::selectSwitchInput(int channel)
{
    if (input(channel))
        list()->selectRow(channel);
}

void SwitchInputPage::showInput(int channel)
{
    const auto in = input(channel);
    if (!in) {
        resetSwitchDetailControls();
        return;
    }
    {
        pagekit::FillingScope filling(m_host.state());
        fillSwitchActionCombo(channel);
        fillSwitchInputTypeCombo(switchTypeListKindOfChannel(in->traceChannel()), true);
        arrangeSwitchDetailControls(m_form->inputType->count() == 1);
    }
    showSwitchInput(channel);
    applyClassifiableBrokenWireRule();
    showDetailState();
    list()->setFocus();
}

void SwitchInputPage::showSwitchInput(int channel)
{
    const auto in = input(channel);
    if (!in)
        return;
    SwitchDetailForm &f = *m_form;
    const QSignalBlocker quietComments(f.comments);
    f.active->setChecked(in->Active());
    f.description->setText(in->Description());
    f.comments->setPlainText(in->Comments());
    selectCode(f.inputType, m_types, in->InputType());
    applySwitchTypeControls(in->InputType());
    selectSwitchJ1939Parameter(*in);
    selectCode(f.action, m_actions, in->Action());
    f.switchType->setCurrentIndex(isNormallyOpen(in->SwitchType()) ? kNormallyOpen : kNormallyClosed);
    f.delay->setValue(in->Delay());
    f.initialDelay->setValue(in->InitialDelay());
    f.alarmOnRunOnly->setChecked(in->AlarmOnRunOnly());
    f.brokenWireDetection->setChecked(in->BrokenWireDetection());
    f.additionalRunDetection->setChecked(in->AdditionalRunDetection());
    showDetailState();
}

// What the detail area and the selected row show besides the values: which
// containers are usable, the notices, the units and the row's look.
void SwitchInputPage::showDetailState()
{
    SwitchDetailForm &f = *m_form;
    const auto in = selectedInput();
    f.active->setEnabled(in.has_value());
    if (!in) {
        f.detail->setEnabled(false);
        f.inactiveNotice->hide();
        f.zeroDelayNotice->hide();
        f.setInitialDelayEnabled(false);
        return;
    }
    const bool active = in->Active();
    const int channel = in->traceChannel();
    f.detail->setEnabled(active);
    f.setInitialDelayEnabled(active && in->AlarmOnRunOnly());
    f.signalContainer->setEnabled(active && in->InputType() > kSwitchTerminal &&
                                  switchTypeListKindOfChannel(channel) == SwitchAndEngineBusTypes);
    f.brokenWireContainer->setEnabled(active && carriesBrokenWire(channel));
    f.delayUnit->setText(secondsWord(in->Delay()));
    f.initialDelayUnit->setText(secondsWord(in->InitialDelay()));
    f.zeroDelayNotice->setVisible(in->Delay() == 0);
    const QString actionName = textOfCode(m_actions, in->Action());
    f.alarmOnRunOnly->setText(common::messages::getMessageText(kRunOnlyCaptionId, actionName));
    refreshRow(channel);
}

void SwitchInputPage::setSwitchListItemTexts(int channel)
{
    QTreeWidgetItem *row = list()->row(channel);
    const auto in = input(channel);
    if (!row || !in)
        return;
    row->setText(kTerminalColumn, switchTerminalColumn(*in));
    row->setText(kDescriptionColumn, in->Description());
    row->setIcon(0, common::ui::stateIcons().digital.icon(switchIconIndex(*in)));
}

void SwitchInputPage::refreshRow(int channel)
{
    setSwitchListItemTexts(channel);
    const auto in = input(channel);
    if (!in)
        return;
    const bool flagged = rowFlagged(in->Active(), in->Description());
    list()->setRowLook(channel, flagged);
    if (channel == selectedChannel())
        m_form->inactiveNotice->setVisible(flagged);
}

void SwitchInputPage::refreshSwitchListRows()
{
    for (const setup::SwitchInput &in : m_host.state().setup().switchInputs())
        list()->setRowLook(in.traceChannel(), rowFlagged(in.Active(), in.Description()));
}

void SwitchInputPage::updateSwitchCountCaption()
{
    m_panel->showActiveCount(countActive(m_host.state().setup().switchInputs()));
}

void SwitchInputPage::arrangeSwitchDetailControls(bool oneInputType)
{
    m_form->setInputTypeRowVisible(!oneInputType);
}

void SwitchInputPage::applyClassifiableBrokenWireRule()
{
    auto in = selectedInput();
    if (!in || !carriesBrokenWire(in->traceChannel()))
        return;
    if (classifiableForcesBrokenWire(classifiable(), in->traceChannel(), in->Action()) &&
        !in->BrokenWireDetection()) {
        m_form->brokenWireDetection->setChecked(true);
        storeResult(in->SetBrokenWireDetection(true));
    }
}

bool SwitchInputPage::validateSwitchInputDelays()
{
    SwitchDetailForm &f = *m_form;
    const bool initialInUse = f.initialDelayContainer->isEnabled() && f.detail->isEnabled();
    const std::optional<int> problem =
        switchDelayProblem(initialInUse, f.initialDelay->value(), f.delay->value());
    if (!problem)
        return true;
    m_host.showMessage(*problem, kWarningBox, {QString::number(kMinDelay), QString::number(kMaxDelay)});
    (*problem == kInitialDelayRangeMessage ? f.initialDelay : f.delay)->setFocus();
    return false;
}

void SwitchInputPage::showOperationMode()
{
    const int remembered = selectedChannel();
    list()->selectRow(0);
    for (const setup::SwitchInput &in : m_host.state().setup().switchInputs())
        setSwitchListItemTexts(in.traceChannel());
    resetSwitchCombos();
    if (remembered)
        selectSwitchInput(remembered);
    else
        resetSwitchDetailControls();
}

// --- InputListOwner ---

QAbstractButton *SwitchInputPage::activeBox() const
{
    return m_form->active;
}

void SwitchInputPage::focusAfterActivation(int channel)
{
    if (switchTypeListKindOfChannel(channel) == SwitchAndEngineBusTypes && m_form->inputType->isEnabled())
        m_form->inputType->setFocus();
    else if (switchTypeListKindOfChannel(channel) == SwitchOnlyTypes)
        m_form->description->setFocus();
}

void SwitchInputPage::clearInput(int channel)
{
    auto in = input(channel);
    if (!in)
        return;
    storeResult(clearSwitchInput(*in));
    showSwitchInput(channel);
    updateSwitchCountCaption();
    m_host.notifications().classifiableInputsChanged();
}

common::Status SwitchInputPage::copyInput(int sourceChannel, int targetChannel, bool move)
{
    const auto source = input(sourceChannel);
    auto target = input(targetChannel);
    if (!source || !target)
        return common::Status::fail(QStringLiteral("no such switch input"));
    const common::Status s = copySwitchInput(*source, *target, move);
    m_host.notifications().classifiableInputsChanged();
    return s;
}

// --- the user's edits ---

void SwitchInputPage::onActiveClicked(bool ticked)
{
    if (auto in = selectedInput()) {
        storeResult(in->SetActive(ticked));
        // Shift with the click names a channel switched on, or empties the
        // description of one switched off.
        if (m_host.keysDown({common::vk::Shift})) {
            if (ticked && m_form->description->text().isEmpty())
                setDescriptionByUser(defaultSwitchDescription(in->traceChannel()));
            else if (!ticked)
                setDescriptionByUser(QString());
        }
    }
    m_host.notifications().classifiableInputsChanged();
    applyClassifiableBrokenWireRule();
    showDetailState();
    updateSwitchCountCaption();
}

void SwitchInputPage::setDescriptionByUser(const QString &text)
{
    // The box keeps as many characters as a description holds; what it
    // shows is what is stored (a longer signal name gives its beginning).
    m_form->description->setText(text);
    onDescriptionEdited(m_form->description->text());
}

void SwitchInputPage::onActionChosen(int position)
{
    auto in = selectedInput();
    if (!in || position < 0)
        return;
    const int chosen = m_form->action->itemData(position).toInt();
    if (classifiableRefusesAction(classifiable(), in->traceChannel(), chosen)) {
        m_host.showMessage(kClassifiableNoShutdownAbove, kWarningBox,
                           {QString::number(kLastClassifiableShutdownChannel)});
        pagekit::FillingScope filling(m_host.state());
        selectCode(m_form->action, m_actions, in->Action());
        return;
    }
    m_form->switchType->setCurrentIndex(contactForAction(chosen));
    storeSwitchType(contactForAction(chosen));
    storeResult(in->SetAction(chosen));
    applyClassifiableBrokenWireRule();
    m_host.notifications().classifiableInputsChanged();
    showDetailState();
}

void SwitchInputPage::onSwitchTypeChosen(int position)
{
    auto in = selectedInput();
    if (!in || position < 0)
        return;
    storeSwitchType(position);
    const int action =
        m_form->action->currentIndex() >= 0 ? m_form->action->currentData().toInt() : in->Action();
    const ContactCheck check =
        checkContactType(in->traceChannel(), action, position, m_host.keysDown({common::vk::Shift}));
    if (check.message != 0)
        m_host.showMessage(check.message, kWarningBox);
    if (check.correctToNormallyOpen) {
        m_form->switchType->setCurrentIndex(kNormallyOpen);
        storeSwitchType(kNormallyOpen);
    }
}

void SwitchInputPage::storeSwitchType(int switchType)
{
    if (auto in = selectedInput()) {
        storeResult(in->SetSwitchType(switchType));
        refreshRow(in->traceChannel());
    }
}

void SwitchInputPage::onInputTypeChosen(int position)
{
    auto in = selectedInput();
    if (!in || position < 0)
        return;
    const int type = m_form->inputType->itemData(position).toInt();
    applySwitchTypeControls(type);
    if (!m_host.state().fillingControls())
        storeResult(in->SetInputType(type));
    showDetailState();
}

void SwitchInputPage::applySwitchTypeControls(int inputType)
{
    SwitchDetailForm &f = *m_form;
    const bool engineBus = switchReadsEngineBus(inputType);
    if (engineBus)
        fillSwitchJ1939Combo();
    else
        m_host.state().switchSignals() = common::SignalMap();
    f.signalContainer->setVisible(engineBus);
    f.signalContainer->setEnabled(engineBus);
}

void SwitchInputPage::fillSwitchJ1939Combo()
{
    QComboBox *list = m_form->signal;
    const QSignalBlocker quiet(list);
    list->clear();
    pagekit::ProgramState &state = m_host.state();
    state.switchSignals() = common::SignalMap();
    if (const common::Catalogue *catalogue = state.catalogue()) {
        common::ui::ComboBoxSink sink(*list);
        catalogue->fillJCombo(sink, state.switchSignals(), QStringLiteral("digital"));
    }
    list->setCurrentIndex(-1);
}

void SwitchInputPage::selectSwitchJ1939Parameter(const setup::SwitchInput &in)
{
    const pagekit::FillingScope filling(m_host.state());
    QComboBox *list = m_form->signal;
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
    }
    if (in.InputType() != J1939)
        return;
    const double key = storedSignalKey(in.Signal());
    const int position = key != 0 ? m_host.state().switchSignals().getJDataPosition(key) : -1;
    if (position >= 0 && position < list->count())
        list->setCurrentIndex(position);
}

void SwitchInputPage::onSignalChosen(int position)
{
    if (position < 0)
        return;
    SwitchDetailForm &f = *m_form;
    const bool hadFocus = f.signal->hasFocus();
    auto in = selectedInput();
    if (!in)
        return;
    const bool shift = m_host.keysDown({common::vk::Shift});
    // The switch description takes the entry's whole text.
    if (shift)
        setDescriptionByUser(f.signal->currentText());
    const pagekit::ProgramState &state = m_host.state();
    const QString definition =
        state.catalogue()
            ? state.catalogue()->getJFieldsFromID(m_host.state().switchSignals().getJData(position))
            : QString();
    if (const auto record = chosenSwitchSignal(definition, in->Signal()))
        storeResult(in->SetSignal(*record));
    if (!shift)
        setDescriptionByUser(f.signal->itemText(position));
    showSwitchInput(in->traceChannel());
    if (hadFocus)
        f.signal->setFocus();
}

void SwitchInputPage::onAlarmOnRunOnlyClicked(bool ticked)
{
    if (auto in = selectedInput())
        storeResult(in->SetAlarmOnRunOnly(ticked));
    showDetailState();
}

void SwitchInputPage::onDelayEdited(double value)
{
    if (auto in = selectedInput())
        storeResult(in->SetDelay(static_cast<quint8>(value)));
    showDetailState();
}

void SwitchInputPage::onInitialDelayEdited(double value)
{
    if (auto in = selectedInput())
        storeResult(in->SetInitialDelay(static_cast<quint8>(value)));
    showDetailState();
}

void SwitchInputPage::onBrokenWireClicked(bool ticked)
{
    auto in = selectedInput();
    if (!in)
        return;
    if (!ticked && classifiableKeepsBrokenWire(classifiable(), in->Active(), in->Action())) {
        m_form->brokenWireDetection->setChecked(true);
        storeResult(in->SetBrokenWireDetection(true));
        m_host.showMessage(kClassifiableKeepsBrokenWire, kWarningBox,
                           {QString::number(kLastClassifiableShutdownChannel)});
        return;
    }
    storeResult(in->SetBrokenWireDetection(ticked));
    if (ticked || !classifiable())
        m_host.notifications().classifiableInputsChanged();
}

void SwitchInputPage::onRunDetectionClicked(bool ticked)
{
    if (auto in = selectedInput()) {
        storeResult(in->SetAdditionalRunDetection(ticked));
        refreshRow(in->traceChannel());
    }
}

void SwitchInputPage::onDescriptionEdited(const QString &text)
{
    if (auto in = selectedInput()) {
        storeResult(in->SetDescription(text));
        refreshRow(in->traceChannel());
    }
}

void SwitchInputPage::onCommentsChanged()
{
    if (auto in = selectedInput())
        storeResult(in->SetComments(m_form->comments->toPlainText()));
}

void SwitchInputPage::storeResult(const common::Status &status)
{
    // The controls only offer what the members hold; a refusal means the
    // setup kept its value, which the next show puts back on the page.
    if (!status)
        m_host.beep();
}

bool SwitchInputPage::eventFilter(QObject *watched, QEvent *event)
{
    SwitchDetailForm &f = *m_form;
    if (event->type() == QEvent::FocusIn) {
        if (watched == f.delay || watched == f.initialDelay)
            m_host.setStatusText(QString());
        else if (watched == f.description)
            QMetaObject::invokeMethod(f.description, &QLineEdit::selectAll, Qt::QueuedConnection);
        else if (watched == f.comments)
            QMetaObject::invokeMethod(f.comments, &QPlainTextEdit::selectAll, Qt::QueuedConnection);
    }
    if (watched == f.description && event->type() == QEvent::KeyPress)
        return filterUnitKey(f.description, static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

// --- helpers ---

std::optional<setup::SwitchInput> SwitchInputPage::input(int channel) const
{
    if (channel <= 0 || !m_host.state().hasSetup())
        return std::nullopt;
    return m_host.state().setup().switchInputs().item(channel);
}

std::optional<setup::SwitchInput> SwitchInputPage::selectedInput() const
{
    return input(selectedChannel());
}

int SwitchInputPage::selectedChannel() const
{
    return list()->selectedChannel();
}

bool SwitchInputPage::classifiable() const
{
    return m_host.state().setup().mainSettings().Classifiable();
}

} // namespace inputs::ui
