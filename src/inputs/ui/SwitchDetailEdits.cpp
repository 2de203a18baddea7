/*
 * Applies the rules that tie a switch input's fields together when the user edits them. The store
 * functions can refuse a value before it reaches the setup; the after functions run on what has
 * been stored and bring dependent fields into line, setting the form's control and the setup
 * member together. Description and signal changes go through the binder's store, which supplies
 * the channel. Several paths read the Shift key through the host to vary their effect, and an
 * event filter handles focus and typed keys in the text and delay boxes.
 */
#include "SwitchDetailEdits.h"

#include "CodedCombo.h"
#include "SwitchDetailForm.h"
#include "SwitchSignalList.h"

#include "inputs/InputCodes.h"
#include "inputs/SignalChoice.h"
#include "inputs/SwitchInputRules.h"

#include "common/KeyState.h"
#include "common/Messages.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace inputs::ui {

namespace {

constexpr int kRuleMessageBox = common::messages::OkOnly | common::messages::Exclamation;

// A signal's name as the switch description takes it: the whole entry
// while it fits.
QString signalName(const QString &entryText)
{
    // The length limit comes from the member table, so a name is fitted to what the Description
    // member can hold.
    return fittedSignalDescription(entryText, setup::describe(setup::SwitchInputMember::Description).length,
                                   SignalBracket::Kept);
}

} // namespace

SwitchDetailEdits::SwitchDetailEdits(pagekit::PageHost &host, SwitchDetailForm &form,
                                     pagekit::ItemBinder &items, SwitchSignalList &signalList)
    : m_host(host), m_form(form), m_items(items), m_signals(signalList)
{
    // activated fires for a choice by the user, not when code sets the index, so refilling the
    // list does not store a signal.
    connect(form.signal, &QComboBox::activated, this, &SwitchDetailEdits::onSignalChosen);
    leaveOutWhatTheUnitCannotShow(form.description, host);
    for (QObject *watched : {static_cast<QObject *>(form.delay), static_cast<QObject *>(form.initialDelay),
                             static_cast<QObject *>(form.description), static_cast<QObject *>(form.comments)})
        watched->installEventFilter(this);
}

bool SwitchDetailEdits::classifiable() const
{
    return m_host.state().setup().mainSettings().Classifiable();
}

bool SwitchDetailEdits::shiftHeld() const
{
    return m_host.keysDown({common::vk::Shift});
}

// A refusal shows its message here and returns a failure with empty text, leaving the setup
// untouched. The channel must exist, as the item is used without a test.
common::Status SwitchDetailEdits::storeAction(setup::Setup &project, int channel, int action)
{
    if (classifiableRefusesAction(classifiable(), channel, action)) {
        m_host.showMessage(kClassifiableNoShutdownAbove, kRuleMessageBox,
                           {QString::number(kLastClassifiableShutdownChannel)});
        return common::Status::fail(QString());
    }
    return project.switchInputs().item(channel)->SetAction(action);
}

common::Status SwitchDetailEdits::storeBrokenWire(setup::Setup &project, int channel, bool ticked)
{
    auto in = *project.switchInputs().item(channel);
    // Unticking is the case that can be refused. The box is then ticked again and the member set
    // to true, so both agree before the failure is returned.
    if (!ticked && classifiableKeepsBrokenWire(classifiable(), in.Active(), in.Action())) {
        m_form.brokenWireDetection->setChecked(true);
        (void)in.SetBrokenWireDetection(true);
        m_host.showMessage(kClassifiableKeepsBrokenWire, kRuleMessageBox,
                           {QString::number(kLastClassifiableShutdownChannel)});
        return common::Status::fail(QString());
    }
    return in.SetBrokenWireDetection(ticked);
}

void SwitchDetailEdits::afterActiveEdit(int channel)
{
    // Shift with the click names a channel switched on, or empties the
    // description of one switched off.
    if (shiftHeld()) {
        // The new Active state is read from the setup, so the edit must already be stored. With
        // Shift, switching on fills in the default name just when the description is empty;
        // switching off clears whatever is there.
        const bool ticked = m_host.state().setup().switchInputs().item(channel)->Active();
        if (ticked && m_form.description->text().isEmpty())
            setDescriptionByUser(defaultSwitchDescription(channel));
        else if (!ticked)
            setDescriptionByUser(QString());
    }
    m_host.notifications().classifiableInputsChanged();
    applyClassifiableBrokenWireRule(channel);
}

void SwitchDetailEdits::afterActionEdit(int channel)
{
    // The contact follows the user's choice of an action, without the
    // contact's own check.
    auto in = *m_host.state().setup().switchInputs().item(channel);
    const int contact = contactForAction(in.Action());
    m_form.switchType->setCurrentIndex(contact);
    if (!in.SetSwitchType(contact))
        m_host.beep();
    // The broken wire rule depends on the action, so it is applied again after an action change,
    // and before the notification so that listeners find the final state.
    applyClassifiableBrokenWireRule(channel);
    m_host.notifications().classifiableInputsChanged();
}

void SwitchDetailEdits::afterSwitchTypeEdit(int channel)
{
    auto in = *m_host.state().setup().switchInputs().item(channel);
    // The action comes from the setup but the contact from the box. The check answers with two
    // independent results: a message number, where 0 means none, and whether to go back to
    // normally open.
    const ContactCheck check =
        checkContactType(channel, in.Action(), m_form.switchType->currentIndex(), shiftHeld());
    if (check.message != 0)
        m_host.showMessage(check.message, kRuleMessageBox);
    if (check.correctToNormallyOpen) {
        m_form.switchType->setCurrentIndex(kNormallyOpen);
        if (!in.SetSwitchType(kNormallyOpen))
            m_host.beep();
    }
}

void SwitchDetailEdits::afterBrokenWireEdit(int channel)
{
    // The notification is left out in one case: detection is off while the setup is classifiable.
    if (m_host.state().setup().switchInputs().item(channel)->BrokenWireDetection() || !classifiable())
        m_host.notifications().classifiableInputsChanged();
}

// This rule can switch detection on but does not switch it off: a channel that no longer needs it
// keeps its tick. It returns early when the channel does not exist, carries no broken wire
// detection, has it on already or is not forced.
void SwitchDetailEdits::applyClassifiableBrokenWireRule(int channel)
{
    auto in = m_host.state().setup().switchInputs().item(channel);
    if (!in || !carriesBrokenWire(channel) || in->BrokenWireDetection() ||
        !classifiableForcesBrokenWire(classifiable(), channel, in->Action()))
        return;
    m_form.brokenWireDetection->setChecked(true);
    if (!in->SetBrokenWireDetection(true))
        m_host.beep();
}

void SwitchDetailEdits::setDescriptionByUser(const QString &text)
{
    // The box keeps as many characters as a description holds; what it
    // shows is what is stored (a longer signal name gives its beginning).
    m_form.description->setText(text);
    const QString shown = m_form.description->text();
    // The lambda holds its own copy of the shown text, and the channel n comes from the binder
    // rather than from the caller.
    m_items.store(m_form.description, [shown](setup::Setup &s, int n) {
        return s.switchInputs().item(n)->SetDescription(shown);
    });
}

void SwitchDetailEdits::onSignalChosen(int position)
{
    const int channel = m_items.item();
    // With no input on view the item number is not positive and the lookup is skipped, which ends
    // the function just below.
    const auto in = channel > 0 ? m_host.state().setup().switchInputs().item(channel) : std::nullopt;
    if (position < 0 || !in)
        return;
    QComboBox *list = m_form.signal;
    const bool hadFocus = list->hasFocus();
    // Shift is read once, so releasing the key during the stores cannot make both description
    // branches run, or neither.
    const bool shift = shiftHeld();
    if (shift)
        setDescriptionByUser(signalName(list->currentText()));
    // Without a record the signal stays as it was, though the description still takes the entry's
    // name. Shift decides the order: description before the signal when held, after it when not.
    if (const auto record = m_signals.chosen(position, in->Signal()))
        m_items.store(
            list, [&record](setup::Setup &s, int n) { return s.switchInputs().item(n)->SetSignal(*record); });
    if (!shift)
        setDescriptionByUser(signalName(list->itemText(position)));
    // The focus was noted before the stores and this refresh, so it can be given back to the list
    // if either moves it.
    m_items.showAll();
    if (hadFocus)
        list->setFocus();
}

bool SwitchDetailEdits::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_form.delay || watched == m_form.initialDelay)
            m_host.setStatusText(QString());
        else if (watched == m_form.description)
            QMetaObject::invokeMethod(m_form.description, &QLineEdit::selectAll, Qt::QueuedConnection);
        else if (watched == m_form.comments)
            QMetaObject::invokeMethod(m_form.comments, &QPlainTextEdit::selectAll, Qt::QueuedConnection);
    }
    // A true result swallows the key before the description box sees it. Focus events go on to the
    // base class, so the boxes still get them.
    if (watched == m_form.description && event->type() == QEvent::KeyPress)
        return filterUnitKey(m_form.description, static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace inputs::ui
