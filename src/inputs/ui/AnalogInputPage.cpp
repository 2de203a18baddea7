/*
 * Joins the input list and the detail area into one page and lets three part forms, for limits,
 * signal and event, work on the same controls, panel states and item binder. To show a channel,
 * prepareInput readies the signal form, then showInput fills the controls and ends in arrange().
 * That collects the stored and the shown facts, lets the panel rules set m_panels, and calls
 * renderPanels to put them on the controls. The part forms ask for these steps by signal and do
 * not call the page. Channel 0 stands for no selection throughout.
 */
#include "AnalogInputPage.h"

#include "AnalogDetailForm.h"
#include "AnalogEventForm.h"
#include "AnalogLimitsForm.h"
#include "AnalogSignalForm.h"
#include "InputDialogs.h"
#include "InputList.h"
#include "InputListPanel.h"
#include "PageFrame.h"
#include "RpmGraph.h"

#include "inputs/AnalogInputRules.h"
#include "inputs/ChannelLayout.h"
#include "inputs/InputCodes.h"
#include "inputs/InputLists.h"
#include "inputs/ListEditRules.h"
#include "inputs/RowState.h"

#include "common/KeyState.h"
#include "common/ui/StateIcons.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QComboBox>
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
// Counted in QString's 16-bit units, so a character outside the basic plane takes two of them.
constexpr int kCommentsLength = 512;
} // namespace

AnalogInputPage::AnalogInputPage(pagekit::PageHost &host)
    : InputListAnswers(host, InputListKind::Analog), m_host(host),
      m_dialogs(windowInputDialogs(host.dialogParent())), m_widget(std::make_unique<QWidget>())
{
    m_panel = new InputListPanel(
        InputListKind::Analog, *this,
        {QStringLiteral("Channel"), QStringLiteral("Terminal"), QStringLiteral("Description")});
    m_form = new AnalogDetailForm;
    pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Analog inputs"))
        ->addWidget(listBesideDetails(m_widget.get(), m_panel, m_form), 1);

    pagekit::ItemBinder &items = list()->items();
    // The forms get a function and not the dialogs themselves: it looks at m_dialogs at each call,
    // so dialogs replaced later through setDialogs are used from then on.
    const auto dialogs = [this]() -> InputDialogs & { return *m_dialogs; };
    // The limits form has to exist before the event form, which takes a reference to it for
    // showing shared engine speeds.
    m_limits = new AnalogLimitsForm(*m_form, m_panels, host, items, dialogs, this);
    m_signal = new AnalogSignalForm(*m_form, m_panels, host, items, dialogs, this);
    m_event = new AnalogEventForm(*m_form, m_panels, *m_limits, host, items, this);
    items.setShowFirst([this](int channel) { prepareInput(channel); });
    connect(&items, &pagekit::ItemBinder::storeRefused, this,
            [this](QWidget *, const QString &reason) { m_host.setStatusText(reason); });
    connect(m_signal, &AnalogSignalForm::panelsChanged, this, &AnalogInputPage::renderPanels);
    connect(m_event, &AnalogEventForm::panelsChanged, this, &AnalogInputPage::renderPanels);
    connect(m_signal, &AnalogSignalForm::arrangementNeeded, this, &AnalogInputPage::arrange);
    connect(m_event, &AnalogEventForm::arrangementNeeded, this, &AnalogInputPage::arrange);
    connect(m_signal, &AnalogSignalForm::rowChanged, this, &AnalogInputPage::setRowTexts);
    connect(m_event, &AnalogEventForm::rowChanged, this, &AnalogInputPage::refreshRow);
    // Goes from form to form without the page: another input type can call for another action
    // list.
    connect(m_signal, &AnalogSignalForm::inputTypeChanged, m_event,
            &AnalogEventForm::fillActionsAfterTypeChange);
    connect(m_form->active, &QCheckBox::clicked, this, &AnalogInputPage::activeBoxClicked);
    connect(m_form->comments, &QPlainTextEdit::textChanged, this, &AnalogInputPage::onCommentsChanged);
    m_form->comments->installEventFilter(this);

    pagekit::Notifications &notes = m_host.notifications();
    connect(&notes, &pagekit::Notifications::operationModeChanged, this, &AnalogInputPage::showOperationMode);
    connect(&notes, &pagekit::Notifications::analogRowsChanged, this, &AnalogInputPage::refreshListRows);
    connect(&notes, &pagekit::Notifications::analogRowChanged, this, &AnalogInputPage::refreshRow);
    connect(&notes, &pagekit::Notifications::newSetupComing, this,
            [this] { m_signal->fillInputTypes(NewSetupTypes, true); });
    // Left to the end so that whatever selecting row 0 sets off finds the forms and connections in
    // place.
    clear();
}

// The three forms are children of the page and would outlive the widget, which is destroyed here
// first. Controls can still send signals and events while they go, and these would run handlers on
// a page half taken down.
AnalogInputPage::~AnalogInputPage()
{
    // The controls go before the page: nothing of theirs may reach it or
    // its forms now.
    for (QObject *control : m_widget->findChildren<QObject *>()) {
        // Removing a filter that was never installed does nothing, so the children can be treated
        // alike without knowing who watches which. The event form installs no filter and needs
        // only the disconnect.
        control->removeEventFilter(this);
        control->removeEventFilter(m_limits);
        control->removeEventFilter(m_signal);
        control->disconnect(this);
        control->disconnect(m_limits);
        control->disconnect(m_signal);
        control->disconnect(m_event);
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

void AnalogInputPage::setDialogs(std::unique_ptr<InputDialogs> dialogs)
{
    m_dialogs = std::move(dialogs);
}

// --- the page's routines ---

common::Status AnalogInputPage::setDefaults(setup::Setup &project)
{
    return setDefaultAnalogInputs(project);
}

common::Status AnalogInputPage::showSetup(setup::Setup &)
{
    // The rows have to exist before refreshListRows can give them their look.
    fillList();
    refreshListRows();
    updateCountCaption();
    return common::Status::ok();
}

void AnalogInputPage::clear()
{
    list()->selectRow(0);
}

common::Status AnalogInputPage::refresh(setup::Setup &)
{
    // The input on view is checked also when it is shown again.
    if (const int channel = channelOnView(); channel && validate())
        list()->selectRow(channel);
    updateCountCaption();
    return common::Status::ok();
}

bool AnalogInputPage::validate()
{
    return m_limits->validate(false);
}

bool AnalogInputPage::finishInput(int)
{
    return m_limits->validate(false);
}

bool AnalogInputPage::dragMayStart()
{
    return m_limits->validate(true);
}

void AnalogInputPage::fillList()
{
    InputList *rows = list();
    rows->removeRows();
    // The action and type lists are loaded before an input is shown, because the forms find a
    // stored code by its place in the loaded list.
    m_event->fillActions(m_host.state().setup().mainSettings().OperationMode());
    m_signal->fillInputTypes(ChannelOneTypes, true);
    for (const setup::AnalogInput &in : m_host.state().setup().analogInputs()) {
        auto *row = new QTreeWidgetItem(rows, {QString::number(in.traceChannel())});
        row->setData(0, Qt::UserRole, rowKey(in.traceChannel()));
        row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        // Needs the row to be in the list already: setRowTexts finds it by channel and returns
        // silently if there is none.
        setRowTexts(in.traceChannel());
    }
}

void AnalogInputPage::clearControls()
{
    AnalogDetailForm &f = *m_form;
    {
        // clear() emits textChanged, and onCommentsChanged would store the empty text in whatever
        // input is on view. The scope ends the blocking right after.
        const QSignalBlocker quietComments(f.comments);
        f.comments->clear();
    }
    m_limits->clear();
    m_signal->clear();
    m_event->clear();
    f.active->setChecked(false);
    f.active->setEnabled(false);
    // Without a selected input the detail area takes nothing.
    m_panels.setEnabled(AnalogPanel::Details, false);
    arrange();
}

void AnalogInputPage::prepareInput(int channel)
{
    if (const auto in = input(channel))
        m_signal->prepare(*in);
}

// The controls are filled before arrange() is called, because it reads the action position, the
// chosen type, the tick and the description from them.
void AnalogInputPage::showInput(int channel)
{
    const auto in = input(channel);
    if (!in) {
        clearControls();
        return;
    }
    AnalogDetailForm &f = *m_form;
    f.active->setChecked(in->Active());
    f.active->setEnabled(true);
    {
        // Showing the stored comments must not count as an edit that writes them back.
        const QSignalBlocker quietComments(f.comments);
        f.comments->setPlainText(in->Comments());
    }
    m_signal->show(*in);
    m_event->show(*in);
    m_limits->show(*in);
    arrange();
    // A channel that can only be an engine-bus input counts as one whatever type it has stored.
    const bool engineBus =
        readsEngineBus(in->InputType()) || analogPlace(in->traceChannel()) == AnalogPlace::EngineBusOnly;
    // Set after arrange() so that it has the last word on the signal panel, which is why the
    // panels are rendered a second time. An engine-bus input that is not active gets the panel
    // disabled.
    m_panels.setEnabled(AnalogPanel::Signal, engineBus && f.active->isChecked());
    renderPanels();
}

// Judges both what is stored and what the controls show, as the two can differ. Without an input
// the stored facts keep their initial values and only the shown ones are filled in.
void AnalogInputPage::arrange()
{
    AnalogDetailForm &f = *m_form;
    AnalogArrangeFacts facts;
    const auto in = input(channelOnView());
    if (in) {
        facts.rowSelected = true;
        facts.channel = in->traceChannel();
        facts.active = in->Active();
        facts.action = in->Action();
        facts.inputType = in->InputType();
        facts.description = in->Description();
    }
    facts.actionPosition = f.action->currentIndex();
    // With no type chosen there is no item data to read, and the fact keeps its initial value.
    if (f.inputType->currentIndex() >= 0)
        facts.chosenInputType = f.inputType->currentData().toInt();
    facts.activeTicked = f.active->isChecked();
    facts.shownDescription = f.description->text();

    const AnalogArrangement out = inputs::arrangeAnalogDetailPanels(m_panels, facts);
    // An empty answer means no decision: the sensor boxes stay as they were, read-only or not.
    if (out.sensorRangeReadOnly) {
        f.sensorMin->setReadOnly(*out.sensorRangeReadOnly);
        f.sensorMax->setReadOnly(*out.sensorRangeReadOnly);
    }
    if (in) {
        updateRow(in->traceChannel());
        list()->setRowLook(in->traceChannel(), out.rowFlagged);
        f.inactiveNotice->setVisible(out.inactiveNotice);
        f.longDescriptionNotice->setVisible(out.longDescriptionNotice);
    }
    // Comes after the rules have run; until then their changes exist in m_panels alone.
    renderPanels();
    if (out.redrawRpmGraph)
        f.rpmGraph->update();
    m_host.notifications().classifiableInputsChanged();
}

void AnalogInputPage::renderPanels()
{
    // The order matters: apply() gives the controls the plain state of their panels, so what the
    // limits form keeps for shared speeds has to be put on top afterwards.
    m_form->apply(m_panels);
    m_limits->keepSharedSpeeds();
}

// --- rows ---

void AnalogInputPage::setRowTexts(int channel)
{
    QTreeWidgetItem *row = list()->row(channel);
    const auto in = input(channel);
    if (!row || !in)
        return;
    row->setText(kDescriptionColumn, in->Description());
    updateRow(channel);
}

// Covers the icon and the terminal text, which depend on the input's settings. The description is
// left to setRowTexts and the row's look to refreshRow.
void AnalogInputPage::updateRow(int channel)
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
    setRowTexts(channel);
    if (const auto in = input(channel))
        list()->setRowLook(channel, rowFlagged(in->Active(), in->Description()));
}

void AnalogInputPage::refreshListRows()
{
    for (const setup::AnalogInput &in : m_host.state().setup().analogInputs()) {
        QTreeWidgetItem *row = list()->row(in.traceChannel());
        // The rows were added in this same order, so the first one missing means the list is not
        // filled this far and the pass can end.
        if (!row)
            break;
        list()->setRowLook(in.traceChannel(), rowFlagged(in.Active(), in.Description()));
        // Only inactive inputs get the plain terminal text here; an active one keeps the text that
        // updateRow made with analogTerminalColumn.
        if (!in.Active())
            row->setText(kTerminalColumn, in.Terminal());
    }
}

void AnalogInputPage::updateCountCaption()
{
    m_panel->showActiveCount(countActive(m_host.state().setup().analogInputs()));
}

void AnalogInputPage::showOperationMode()
{
    // Remembered first, because selecting row 0 loses it. The selection is dropped so that no
    // input is on view while the action and type lists are exchanged, and it is taken up again at
    // the end.
    const int remembered = channelOnView();
    list()->selectRow(0);
    for (const setup::AnalogInput &in : m_host.state().setup().analogInputs())
        updateRow(in.traceChannel());
    m_event->fillActions(m_host.state().setup().mainSettings().OperationMode());
    m_signal->fillInputTypes(ChannelOneTypes, true);
    // The row gets its own types again with its input.
    list()->selectRow(remembered);
}

// --- the user's edits the page answers itself ---

void AnalogInputPage::activeBoxClicked(bool ticked)
{
    if (auto in = input(channelOnView())) {
        // Stored before the description changes below, so that the signal form meets the input in
        // its new active state. A refusal beeps and the rest goes on.
        if (!in->SetActive(ticked))
            m_host.beep();
        // Shift with the click names a channel switched on, or empties the
        // description of one switched off.
        if (m_host.keysDown({common::vk::Shift})) {
            // Switching off with Shift empties the description in any case; switching on fills in
            // a name only where there is none, so the user's own text is never replaced.
            if (!ticked)
                m_signal->setDescriptionByUser(QString());
            else if (m_form->description->text().isEmpty())
                m_signal->setDescriptionByUser(defaultAnalogDescription(in->traceChannel()));
        }
        m_host.notifications().expansionInputsChanged();
        m_host.notifications().runSignalsChanged();
    }
    // Runs without an input as well. With one, it comes after a possible new description, which
    // the notices and the row's look depend on.
    arrange();
    updateCountCaption();
}

void AnalogInputPage::onCommentsChanged()
{
    QPlainTextEdit *comments = m_form->comments;
    QString text = comments->toPlainText();
    if (text.size() > kCommentsLength) {
        text.truncate(kCommentsLength);
        // Blocks the textChanged of the shortened text, which would enter this handler a second
        // time. The shortened text is stored below all the same.
        const QSignalBlocker quiet(comments);
        comments->setPlainText(text);
        comments->moveCursor(QTextCursor::End);
    }
    // Without an input on view there is nothing to store and no beep; the beep is for a refusal by
    // the setup.
    if (auto in = input(channelOnView()); in && !in->SetComments(text))
        m_host.beep();
}

bool AnalogInputPage::eventFilter(QObject *watched, QEvent *event)
{
    // Queued, because a mouse click that gives the focus also places the cursor and would undo a
    // selection made right now.
    if (watched == m_form->comments && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_form->comments, &QPlainTextEdit::selectAll, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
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
    // After a refusal the steps below still run, so the page shows what the setup really holds.
    if (!clearAnalogInput(*in))
        m_host.beep();
    list()->items().showAll();
    setRowTexts(channel);
    updateCountCaption();
    m_host.notifications().expansionInputsChanged();
    m_host.notifications().runSignalsChanged();
}

common::Status AnalogInputPage::copyInput(int sourceChannel, int targetChannel, bool move)
{
    const auto source = input(sourceChannel);
    auto target = input(targetChannel);
    // Both channels are looked up before anything is written, so a missing one leaves source and
    // target unchanged.
    if (!source || !target)
        return common::Status::fail(QStringLiteral("no such analog input"));
    return copyAnalogInput(*source, *target, move);
}

void AnalogInputPage::afterDrop()
{
    // The drop can have changed the input on view, so the detail area is arranged again before the
    // count and the notifications follow.
    arrange();
    updateCountCaption();
    m_host.notifications().expansionInputsChanged();
    m_host.notifications().runSignalsChanged();
}

// --- helpers ---

std::optional<setup::AnalogInput> AnalogInputPage::input(int channel) const
{
    // Turns away 0, the channel of an empty selection, and a page without a setup, so callers can
    // pass channelOnView() without a check of their own.
    if (channel <= 0 || !m_host.state().hasSetup())
        return std::nullopt;
    return m_host.state().setup().analogInputs().item(channel);
}

int AnalogInputPage::channelOnView() const
{
    return list()->selectedChannel();
}

} // namespace inputs::ui
