/*
 * Keeps the action, the limit direction and their options in step between the detail controls and
 * the input on view. A handler looks the input up afresh, writes the change at once and then
 * signals what has to be redrawn: a row, the panels or the whole arrangement. show() and clear()
 * go the other way and store nothing in the input. Actions are stored as codes and shown by
 * position, and m_actions translates between the two, so it has to match the entries loaded in the
 * action box and an action list must be filled before an input is shown.
 */
#include "AnalogEventForm.h"

#include "AnalogDetailForm.h"
#include "AnalogLimitsForm.h"
#include "CodedCombo.h"

#include "inputs/AnalogActionLists.h"
#include "inputs/AnalogInputRules.h"
#include "inputs/AnalogPanels.h"
#include "inputs/InputCodes.h"

#include "common/KeyState.h"
#include "common/Messages.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QComboBox>

namespace inputs::ui {

namespace {
constexpr int kEventWarningBox = common::messages::OkOnly | common::messages::Exclamation;
constexpr int kEventQuestionBox = common::messages::YesNo | common::messages::Question;
} // namespace

AnalogEventForm::AnalogEventForm(AnalogDetailForm &form, AnalogPanels &panels, AnalogLimitsForm &limits,
                                 pagekit::PageHost &host, pagekit::ItemBinder &items, QObject *parent)
    : QObject(parent), m_form(form), m_panels(panels), m_limits(limits), m_host(host), m_items(items)
{
    // activated and clicked come from the user's action and not from setCurrentIndex or
    // setChecked, so show() and clear() can fill these controls without running the handlers.
    AnalogDetailForm &f = m_form;
    connect(f.action, &QComboBox::activated, this, &AnalogEventForm::onActionChosen);
    connect(f.direction, &QComboBox::activated, this, &AnalogEventForm::onDirectionChosen);
    connect(f.additionalRunDetection, &QCheckBox::clicked, this, &AnalogEventForm::onRunDetectionClicked);
    connect(f.alarmOnRunOnly, &QCheckBox::clicked, this, &AnalogEventForm::onRunOnlyClicked);
    connect(f.doubleScale, &QCheckBox::clicked, this, &AnalogEventForm::onDoubleScaleClicked);
}

// Empty while no item is selected (0 or less) or no setup is loaded; callers have to test it
// before they touch the input.
std::optional<setup::AnalogInput> AnalogEventForm::input() const
{
    pagekit::ProgramState &state = m_host.state();
    if (m_items.item() <= 0 || !state.hasSetup())
        return std::nullopt;
    return state.setup().analogInputs().item(m_items.item());
}

bool AnalogEventForm::classifiable() const
{
    return m_host.state().setup().mainSettings().Classifiable();
}

void AnalogEventForm::storeResult(const common::Status &stored)
{
    // The controls only offer what the members hold; a refusal means the
    // setup kept its value, which the next show puts back on the page.
    if (!stored)
        m_host.beep();
}

void AnalogEventForm::fillActions(int operationMode)
{
    // The entries and the tag are kept along with the box: the entries give the position of a
    // code, and the tag tells a later type change which list it starts from.
    const ActionListChoice choice = analogActionListForMode(operationMode);
    m_actions = choice.entries;
    m_actionTag = choice.tag;
    fillCodedCombo(m_form.action, m_actions, 0);
}

void AnalogEventForm::fillActionsAfterTypeChange(int newInputType)
{
    const auto in = input();
    if (!in)
        return;
    const auto choice = analogActionListAfterTypeChange(
        m_actionTag, classifiable(), newInputType, m_host.state().setup().mainSettings().OperationMode());
    // No choice means that the loaded list stays, and with it the selection.
    if (!choice)
        return;
    m_actions = choice->entries;
    m_actionTag = choice->tag;
    // The same action may stand at another position in the new list, so it is looked up by its
    // stored code and not carried over by index.
    fillCodedCombo(m_form.action, m_actions, positionOfCode(m_actions, in->Action()));
}

void AnalogEventForm::clear()
{
    AnalogDetailForm &f = m_form;
    if (f.action->count() > 0)
        f.action->setCurrentIndex(0);
    f.direction->setCurrentIndex(kAboveLimit);
    f.alarmOnRunOnly->setChecked(false);
    // setChecked does not run onRunOnlyClicked, so the panels have to be told of the new tick
    // here; show() does the same.
    m_panels.runOnlyChanged(false);
    f.doubleScale->setChecked(false);
    f.additionalRunDetection->setChecked(false);
}

void AnalogEventForm::show(const setup::AnalogInput &in)
{
    AnalogDetailForm &f = m_form;
    // A value the loaded list lacks leaves the list's selection as it was.
    selectAction(in.Action());
    f.direction->setCurrentIndex(in.ActionDirection());
    f.alarmOnRunOnly->setChecked(in.AlarmOnRunOnly());
    m_panels.runOnlyChanged(in.AlarmOnRunOnly());
    f.additionalRunDetection->setChecked(in.AdditionalRunDetection());
    f.doubleScale->setChecked(in.DoubleScale());
}

void AnalogEventForm::selectAction(int action)
{
    if (const int position = positionOfCode(m_actions, action); position >= 0)
        m_form.action->setCurrentIndex(position);
}

// Works in a fixed order: refuse, store, then deal with the consequences. The later steps read the
// action back from the input, so they follow what the setup holds and not what was picked.
void AnalogEventForm::onActionChosen(int position)
{
    auto in = input();
    if (m_host.state().fillingControls() || !in || position < 0) {
        emit arrangementNeeded();
        return;
    }
    // Read before anything is stored: the refusal, the RUN signal comparison and the way back
    // after a No all need the action as it was.
    const int oldAction = in->Action();
    const int chosen = m_form.action->itemData(position).toInt();
    if (classifiableRefusesAnalogAction(classifiable(), in->ActionDirection(), oldAction, chosen)) {
        // While the message is open the controls count as being filled, so a choice that arrives
        // meanwhile stores nothing.
        const pagekit::FillingScope filling(m_host.state());
        m_host.showMessage(kClassifiableNoShutdownBelow, kEventWarningBox);
        selectAction(oldAction);
    }
    // Reads the box again and does not use the code picked above: once a refusal has put the old
    // action back, that is what gets stored.
    if (m_form.action->currentIndex() >= 0)
        storeResult(in->SetAction(m_form.action->currentData().toInt()));
    // For an inactive input the action is stored and nothing more; other inputs and the RUN signal
    // stay untouched.
    if (in->Active()) {
        if (isRpmDependent(in->Action())) {
            // RPM-dependent inputs have their engine speeds in common, so this input's new action
            // can cost others theirs. Their rows are redrawn, and if this input took over existing
            // speeds its boxes are filled again.
            const auto shared = shareRpmPoints(m_host.state().setup(), in->traceChannel());
            if (!shared) {
                m_host.beep();
            } else {
                for (const int lost : shared.value().actionLost)
                    emit rowChanged(lost);
                if (shared.value().taken)
                    m_limits.showTakenSpeeds(*in);
            }
        } else if (actionDropsRunSignal(oldAction, in->Action(), in->AdditionalRunDetection())) {
            // Shift or expert mode counts as a Yes, and the question is not shown.
            const bool skipQuestion = m_host.keysDown({common::vk::Shift}) || m_host.state().expertMode();
            if (skipQuestion ||
                m_host.showMessage(kRunSignalDropQuestion, kEventQuestionBox) == common::messages::Yes) {
                // setChecked emits no clicked, so the handler is called by hand; it stores the
                // change and announces it.
                m_form.additionalRunDetection->setChecked(false);
                onRunDetectionClicked(false);
            } else {
                // The old action goes back into the list and the setup.
                selectAction(oldAction);
                storeResult(in->SetAction(oldAction));
            }
        }
    }
    emit arrangementNeeded();
}

void AnalogEventForm::onDirectionChosen(int position)
{
    auto in = input();
    if (m_host.state().fillingControls() || !in || position < 0)
        return;
    if (classifiableRefusesDirection(classifiable(), in->Active(), in->Action(), position)) {
        const pagekit::FillingScope filling(m_host.state());
        m_host.showMessage(kClassifiableNoShutdownBelow, kEventWarningBox);
        // The stored direction is back in the box before the box is read below, so a refused
        // choice stores the old direction again. The box's position is itself the stored code
        // here, with no list in between.
        m_form.direction->setCurrentIndex(in->ActionDirection());
    }
    if (m_form.direction->currentIndex() >= 0)
        storeResult(in->SetActionDirection(m_form.direction->currentIndex()));
    emit rowChanged(in->traceChannel());
    m_host.notifications().classifiableInputsChanged();
}

void AnalogEventForm::onRunDetectionClicked(bool ticked)
{
    if (auto in = input()) {
        storeResult(in->SetAdditionalRunDetection(ticked));
        emit rowChanged(in->traceChannel());
        m_host.notifications().runSignalsChanged();
    }
}

// The panels follow the tick even when no input is on view; the page puts them on the controls
// when it gets panelsChanged.
void AnalogEventForm::onRunOnlyClicked(bool ticked)
{
    if (auto in = input())
        storeResult(in->SetAlarmOnRunOnly(ticked));
    m_panels.runOnlyChanged(ticked);
    emit panelsChanged();
}

void AnalogEventForm::onDoubleScaleClicked(bool ticked)
{
    if (auto in = input()) {
        storeResult(in->SetDoubleScale(ticked));
        emit rowChanged(in->traceChannel());
    }
}

} // namespace inputs::ui
