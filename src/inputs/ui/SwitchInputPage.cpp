/*
 * Connects the list of switch inputs with the detail form and keeps both in step with the setup.
 * The binder moves values between the controls and the input on view, with SwitchDetailEdits in
 * between where a rule applies, and its edited signal leads to showDetailState, which redraws the
 * notices, the row and the count. Channel 0 means that no input is on view. The lists of actions
 * and types depend on the channel, so they are filled before a value is shown in them, and
 * m_actions keeps the current action list for the run-only caption.
 */
#include "SwitchInputPage.h"

#include "CodedCombo.h"
#include "FormParts.h"
#include "InputList.h"
#include "InputListPanel.h"
#include "PageFrame.h"
#include "SwitchDetailEdits.h"
#include "SwitchDetailForm.h"
#include "SwitchSignalList.h"

#include "inputs/InputCodes.h"
#include "inputs/ListEditRules.h"
#include "inputs/RowState.h"
#include "inputs/SwitchInputRules.h"

#include "common/Messages.h"
#include "common/ui/StateIcons.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Page.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include <type_traits>

namespace inputs::ui {

namespace {

constexpr int kTerminalColumn = 1;
constexpr int kDescriptionColumn = 2;
// The message takes the name of the current action and becomes the caption of the run-only box.
constexpr int kRunOnlyCaptionId = 2093;

// The input on view; the binder calls only while the setup holds it.
setup::SwitchInputView viewedSwitch(const setup::Setup &project, int channel)
{
    return *project.switchInputs().item(channel);
}

// The returned object is a handle: setters called on it change the setup, even when the handle
// itself is a temporary. The channel must exist, as the result of item is dereferenced unchecked.
setup::SwitchInput editedSwitch(setup::Setup &project, int channel)
{
    return *project.switchInputs().item(channel);
}

// A member of the input on view by its getter and its setter.
template <typename R> auto switchGet(R (setup::SwitchInputView::*get)() const)
{
    return [get](const setup::Setup &s, int n) { return (viewedSwitch(s, n).*get)(); };
}

// The value parameter is the setter's argument type without reference and const, so a setter
// taking const QString & gives a function that takes a QString by value.
template <typename A> auto switchSet(common::Status (setup::SwitchInput::*set)(A))
{
    return [set](setup::Setup &s, int n, std::decay_t<A> v) { return (editedSwitch(s, n).*set)(v); };
}

} // namespace

// The order matters: the signal list needs the form's combo, and bindDetail needs the panel's
// list, the form and the signal list. The form starts without an input, as no row is selected yet.
SwitchInputPage::SwitchInputPage(pagekit::PageHost &host)
    : InputListAnswers(host, InputListKind::Switch), m_host(host), m_widget(std::make_unique<QWidget>())
{
    m_panel = new InputListPanel(
        InputListKind::Switch, *this,
        {QStringLiteral("Channel"), QStringLiteral("Terminal"), QStringLiteral("Description")});
    m_form = new SwitchDetailForm;
    // The length comes from the member table, so the user cannot type more than the description is
    // described to hold.
    m_form->description->setMaxLength(setup::describe(setup::SwitchInputMember::Description).length);
    m_signals = std::make_unique<SwitchSignalList>(m_host.state(), m_form->signal, m_form->signalContainer);

    pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Switch inputs"))
        ->addWidget(listBesideDetails(m_widget.get(), m_panel, m_form), 1);

    bindDetail();
    connect(&m_host.notifications(), &pagekit::Notifications::operationModeChanged, this,
            &SwitchInputPage::showOperationMode);
    // The type list goes back to the switch-only kind before another setup arrives;
    // fillSwitchInputList and later each channel's own lists fill it again.
    connect(&m_host.notifications(), &pagekit::Notifications::newSetupComing, this,
            [this] { fillSwitchInputTypeCombo(SwitchOnlyTypes); });
    connect(&m_host.notifications(), &pagekit::Notifications::switchRowChanged, this,
            &SwitchInputPage::refreshRow);
    m_form->showNoInput();
}

SwitchInputPage::~SwitchInputPage()
{
    // The controls go before the page: nothing of theirs may reach it now.
    for (QObject *control : m_widget->findChildren<QObject *>()) {
        // Controls can still send signals and events while they are destroyed, for example when
        // the focus moves. Both listeners are alive at this point, but the page is already in its
        // destructor, so filters and connections are cut first. Resetting the widget here also
        // makes the controls go before m_edits and m_signals, which hold pointers or references to
        // them.
        for (QObject *listener : {static_cast<QObject *>(this), static_cast<QObject *>(m_edits.get())}) {
            control->removeEventFilter(listener);
            control->disconnect(listener);
        }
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

void SwitchInputPage::bindDetail()
{
    using setup::Setup;
    using In = setup::SwitchInputView;
    using Edit = setup::SwitchInput;
    SwitchDetailForm &f = *m_form;
    pagekit::ItemBinder &items = list()->items();
    // This is made here and not in the constructor's body because it needs the list's binder; the
    // bindings below call it.
    m_edits = std::make_unique<SwitchDetailEdits>(m_host, f, items, *m_signals);
    // The channel's lists come first: the combos below show their entries.
    items.control(f.detail, [this](int n) { fillChannelLists(n); }).enabledWhen(switchGet(&In::Active));
    // The Active box has to stay usable for an inactive input, or the input could never be
    // activated here; the detail container above follows the Active value instead.
    items.check(f.active, switchGet(&In::Active), switchSet(&Edit::SetActive))
        .afterEdit([this](int n) { m_edits->afterActiveEdit(n); })
        .enabledWhen([](const Setup &, int) { return true; });
    // A new type changes which signals can be chosen, so the signal list is rebuilt or hidden
    // right after the store.
    items.comboData(f.inputType, switchGet(&In::InputType), switchSet(&Edit::SetInputType))
        .afterEdit([this](int n) { m_signals->showType(input(n)->InputType()); });
    // No setter is bound, because a chosen signal is handled by m_edits. showType must run before
    // select: select looks the stored signal up in the map that showType has just filled.
    items.control(f.signal, [this](int n) {
        m_signals->showType(input(n)->InputType());
        m_signals->select(*input(n));
    });
    // Two conditions are needed: the input is of a type beyond the terminal, and its channel
    // offers engine-bus types at all.
    items.control(f.signalContainer, {}).enabledWhen([](const Setup &s, int n) {
        return viewedSwitch(s, n).InputType() > kSwitchTerminal &&
               switchTypeListKindOfChannel(n) == SwitchAndEngineBusTypes;
    });
    items.text(f.description, switchGet(&In::Description), switchSet(&Edit::SetDescription));
    items
        .comboData(f.action, switchGet(&In::Action),
                   [this](Setup &s, int n, int v) { return m_edits->storeAction(s, n, v); })
        .afterEdit([this](int n) { m_edits->afterActionEdit(n); });
    // The initial delay is bound first: the leave check names it first.
    items.bind(f.initialDelay, setup::SwitchInputMember::InitialDelay).unitLabel(f.initialDelayUnit);
    items.bind(f.delay, setup::SwitchInputMember::Delay).unitLabel(f.delayUnit);
    // The stored code is reduced to an entry index: a normally open type shows entry 1, any other
    // value entry 0, Normally Closed.
    items
        .comboIndex(
            f.switchType,
            [](const Setup &s, int n) { return isNormallyOpen(viewedSwitch(s, n).SwitchType()) ? 1 : 0; },
            switchSet(&Edit::SetSwitchType))
        .afterEdit([this](int n) { m_edits->afterSwitchTypeEdit(n); });
    items.check(f.alarmOnRunOnly, switchGet(&In::AlarmOnRunOnly), switchSet(&Edit::SetAlarmOnRunOnly));
    // This depends on the channel number alone, so the box can be greyed while the rest of an
    // active input is usable.
    items.control(f.brokenWireContainer, {}).enabledWhen([](const Setup &, int n) {
        return carriesBrokenWire(n);
    });
    items
        .check(f.brokenWireDetection, switchGet(&In::BrokenWireDetection),
               [this](Setup &s, int n, bool v) { return m_edits->storeBrokenWire(s, n, v); })
        .afterEdit([this](int n) { m_edits->afterBrokenWireEdit(n); });
    items.check(f.additionalRunDetection, switchGet(&In::AdditionalRunDetection),
                switchSet(&Edit::SetAdditionalRunDetection));
    items.plainText(f.comments, switchGet(&In::Comments), switchSet(&Edit::SetComments));

    connect(&items, &pagekit::ItemBinder::edited, this, &SwitchInputPage::showDetailState);
    connect(&items, &pagekit::ItemBinder::storeRefused, this, [this](QWidget *, const QString &reason) {
        // An empty reason: the rule that refused has told the user already.
        if (!reason.isEmpty()) {
            m_host.setStatusText(reason);
            m_host.beep();
        }
    });
}

// --- the page's routines ---

common::Status SwitchInputPage::setDefaults(setup::Setup &project)
{
    return setDefaultSwitchInputs(project);
}

// The rows are built first and filled from the setup; the count is then taken from the setup and
// not from the rows.
common::Status SwitchInputPage::showSetup(setup::Setup &)
{
    fillSwitchInputList();
    updateSwitchCountCaption();
    return common::Status::ok();
}

void SwitchInputPage::clear()
{
    list()->selectRow(0);
}

// The selected channel is selected again only if the setup still has it; without a selection just
// the count is renewed.
common::Status SwitchInputPage::refresh(setup::Setup &)
{
    updateSwitchCountCaption();
    if (const int channel = selectedChannel())
        selectSwitchInput(channel);
    return common::Status::ok();
}

bool SwitchInputPage::validate()
{
    return list()->items().mayLeave();
}

// New rows get only their channel number and key here. refreshRows supplies the other columns and
// the icon, and must come last because refreshRow skips a channel that has no row.
void SwitchInputPage::fillSwitchInputList()
{
    InputList *rows = list();
    rows->removeRows();
    resetSwitchCombos();
    rows->items().changeRows([this, rows] {
        for (const setup::SwitchInput &in : m_host.state().setup().switchInputs()) {
            auto *row = new QTreeWidgetItem(rows, {QString::number(in.traceChannel())});
            row->setData(0, Qt::UserRole, rowKey(in.traceChannel()));
            row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        }
    });
    refreshRows();
}

// Channel 0 has no input, so filling the actions leaves none selected; the first one is then
// chosen if there is any.
void SwitchInputPage::resetSwitchCombos()
{
    fillSwitchActionCombo(0);
    if (m_form->action->count() > 0)
        m_form->action->setCurrentIndex(0);
    fillSwitchInputTypeCombo(SwitchAndEngineBusTypes);
}

void SwitchInputPage::fillSwitchActionCombo(int channel)
{
    const auto mainSettings = m_host.state().setup().mainSettings();
    const int mode = int(mainSettings.OperationMode());
    const bool classifiable = mainSettings.Classifiable();
    m_actions = switchActionList(mode, classifiable, channel);
    // Without an input the position is -1, which leaves the list without a selection.
    const auto in = input(channel);
    fillCodedCombo(m_form->action, m_actions, in ? positionOfCode(m_actions, in->Action()) : -1);
    // Channels offer different actions; "after" and the delay keep their
    // place from channel to channel all the same.
    if (const std::pair<int, bool> lists{mode, classifiable}; m_actionWidthOf != lists) {
        // The width is measured once for each pair of mode and Classifiable flag. Going from
        // channel 3 to channel 4 keeps the pair and skips the scan, while a change of mode repeats
        // it. The member starts empty and so differs from any pair, which makes the first fill
        // measure too.
        m_actionWidthOf = lists;
        QStringList entries;
        for (const setup::SwitchInput &each : m_host.state().setup().switchInputs())
            for (const CodedEntry &entry : switchActionList(mode, classifiable, each.traceChannel()))
                if (!entries.contains(entry.text))
                    entries << entry.text;
        keepWidthOfEntries(m_form->action, entries);
    }
}

void SwitchInputPage::fillSwitchInputTypeCombo(int kind)
{
    // A kind without a type list leaves the combo and m_types as they were. Otherwise the first
    // entry is selected for now, until the binding shows the input's own type.
    if (const std::optional<CodedList> types = switchInputTypeList(kind)) {
        m_types = *types;
        fillCodedCombo(m_form->inputType, m_types, 0);
    }
}

void SwitchInputPage::fillChannelLists(int channel)
{
    fillSwitchActionCombo(channel);
    fillSwitchInputTypeCombo(switchTypeListKindOfChannel(channel));
    // The count is read after the fill above. A single type leaves nothing to choose, so the row
    // is hidden.
    m_form->setInputTypeRowVisible(m_form->inputType->count() != 1);
}

void SwitchInputPage::selectSwitchInput(int channel)
{
    if (input(channel))
        list()->selectRow(channel);
}

void SwitchInputPage::showInput(int channel)
{
    if (!input(channel)) {
        m_form->showNoInput();
        return;
    }
    // The rule may change the stored broken-wire value, so it runs before the state is drawn.
    m_edits->applyClassifiableBrokenWireRule(channel);
    showDetailState(channel);
    // The focus stays in the list, so that the arrow keys can go on to the next row.
    list()->setFocus();
}

void SwitchInputPage::showDetailState(int channel)
{
    SwitchDetailForm &f = *m_form;
    const auto in = input(channel);
    if (!in)
        return;
    // An inactive input with the run-only box ticked still gets the delay disabled, which also
    // hides its notice; the disabled detail container alone would only grey it.
    f.setInitialDelayEnabled(in->Active() && in->AlarmOnRunOnly());
    f.zeroDelayNotice->setVisible(in->Delay() == 0);
    // The name is looked up in the list last filled by fillSwitchActionCombo, which therefore has
    // to belong to this channel.
    const QString actionName = textOfCode(m_actions, in->Action());
    f.alarmOnRunOnly->setText(common::messages::getMessageText(kRunOnlyCaptionId, actionName));
    refreshRow(channel);
    updateSwitchCountCaption();
}

void SwitchInputPage::refreshRow(int channel)
{
    QTreeWidgetItem *row = list()->row(channel);
    const auto in = input(channel);
    if (!row || !in)
        return;
    row->setText(kTerminalColumn, switchTerminalColumn(*in));
    row->setText(kDescriptionColumn, in->Description());
    row->setIcon(0, common::ui::stateIcons().digital.icon(switchIconIndex(*in)));
    const bool flagged = rowFlagged(in->Active(), in->Description());
    list()->setRowLook(channel, flagged);
    // The notice belongs to the input on view. When refreshRows passes over every channel with
    // channel 3 selected, only the pass for 3 touches it.
    if (channel == selectedChannel())
        m_form->inactiveNotice->setVisible(flagged);
}

void SwitchInputPage::refreshRows()
{
    for (const setup::SwitchInput &in : m_host.state().setup().switchInputs())
        refreshRow(in.traceChannel());
}

void SwitchInputPage::updateSwitchCountCaption()
{
    m_panel->showActiveCount(countActive(m_host.state().setup().switchInputs()));
}

void SwitchInputPage::showOperationMode()
{
    // The channel is noted before the selection is dropped. The rows and lists are then renewed
    // with no input on view, and selecting the channel again brings back its own lists.
    const int remembered = selectedChannel();
    list()->selectRow(0);
    refreshRows();
    resetSwitchCombos();
    if (remembered)
        selectSwitchInput(remembered);
    else
        m_form->showNoInput();
}

// --- InputListOwner ---

QAbstractButton *SwitchInputPage::activeBox() const
{
    return m_form->active;
}

void SwitchInputPage::activeBoxClicked(bool ticked)
{
    // The value is stored through the binder in the name of the Active box, not straight into the
    // setup, so the binder knows of the edit.
    list()->items().store(m_form->active,
                          [ticked](setup::Setup &s, int n) { return editedSwitch(s, n).SetActive(ticked); });
}

void SwitchInputPage::focusAfterActivation(int channel)
{
    // A channel with engine-bus types starts at the type box and a switch-only one at the
    // description. If the type box is disabled, the focus stays where it is.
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
    // A refusal is only sounded. The controls are shown afresh and the others notified in either
    // case.
    if (!clearSwitchInput(*in))
        m_host.beep();
    list()->items().showAll();
    m_host.notifications().classifiableInputsChanged();
}

common::Status SwitchInputPage::copyInput(int sourceChannel, int targetChannel, bool move)
{
    const auto source = input(sourceChannel);
    auto target = input(targetChannel);
    if (!source || !target)
        return common::Status::fail(QStringLiteral("no such switch input"));
    // Both channels were checked above, so nothing is changed when one is missing. The
    // notification goes out even if the copy fails, and the caller gets the copy's own status.
    const common::Status s = copySwitchInput(*source, *target, move);
    m_host.notifications().classifiableInputsChanged();
    return s;
}

// --- helpers ---

std::optional<setup::SwitchInput> SwitchInputPage::input(int channel) const
{
    // The setup may be asked for only when there is one. An empty result also covers a channel the
    // setup does not hold, so callers test the result before using it.
    if (channel <= 0 || !m_host.state().hasSetup())
        return std::nullopt;
    return m_host.state().setup().switchInputs().item(channel);
}

int SwitchInputPage::selectedChannel() const
{
    return list()->selectedChannel();
}

} // namespace inputs::ui
