/*
 * Carries the user's choice of input type, engine-bus signal and unit into the setup, and loads
 * the lists those choices are made from. The type decides which panels are visible; a signal leads
 * through the signal map to its catalogue definition, which gives the units and the sensor range.
 * List and map are filled together, because a list position is also the index into the map. The
 * program state's filling flag separates showing from choosing: while it is set, the type and
 * signal handlers update controls but store nothing. After a signal or unit choice the input is
 * shown again from what was stored.
 */
#include "AnalogInputPage.h"

#include "AnalogDetailForm.h"
#include "InputDialogs.h"
#include "RpmGraph.h"
#include "SetpointsWindow.h"

#include "inputs/AnalogInputRules.h"
#include "inputs/InputCodes.h"
#include "inputs/InputTypeChange.h"
#include "inputs/RpmSetpoints.h"
#include "inputs/SignalChoice.h"

#include "common/Catalogue.h"
#include "common/J1939Scaling.h"
#include "common/KeyState.h"
#include "common/SignalMap.h"
#include "common/ui/ComboBoxSink.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

// The engine-bus signal and its unit, the input-type change and the
// RPM-dependent setpoints of the analog page.

namespace inputs::ui {

void AnalogInputPage::setDialogs(std::unique_ptr<InputDialogs> dialogs)
{
    // The page owns the windows, and the former object is destroyed here, so a reference to it
    // must not be kept across this call.
    m_dialogs = std::move(dialogs);
}

// --- input type ---

void AnalogInputPage::onInputTypeChosen(int position)
{
    // Without an input or a chosen type there is nothing to read the signal for, so its panel is
    // disabled and the rest is merely arranged.
    auto in = selectedInput();
    if (!in || position < 0) {
        m_panels.setEnabled(AnalogPanel::Signal, false);
        arrangeAnalogDetailPanels();
        return;
    }
    pagekit::ProgramState &state = m_host.state();
    // The type code is kept as the item's data, so the order of the list's entries does not
    // matter.
    const int type = m_form->inputType->itemData(position).toInt();
    // The controls follow the newly chosen type while the input still holds the old one; it is
    // stored further down.
    applyInputTypeControls(type, in->Action());
    {
        // The action list's rebuild leaves the filling flag as it found it.
        const bool filling = state.fillingControls();
        setAnalogActionList(type);
        state.setFillingControls(filling);
    }
    if (!state.fillingControls()) {
        const bool skipNotice = m_host.keysDown({common::vk::Shift}) || state.expertMode();
        // Compares the stored type with the new one, so it must run before SetInputType();
        // afterwards both would be the same. Shift or expert mode skips the notice but not the
        // change.
        if (const JumperNoticeKind kind = jumperNoticeKind(in->InputType(), type); kind && !skipNotice)
            m_dialogs->showJumperNotice(kind);
        storeResult(in->SetInputType(type));
        // Sent after the type is stored, so that a listener reading the setup finds the new one.
        m_host.notifications().expansionInputsChanged();
    }
    arrangeAnalogDetailPanels();
}

void AnalogInputPage::applyInputTypeControls(int inputType, int action)
{
    AnalogDetailForm &f = *m_form;
    // The signal list is filled before the panels change. The panel calls below set states, and
    // renderPanels() at the end brings them to the controls.
    const bool engineBus = readsEngineBus(inputType);
    if (engineBus)
        fillAnalogJ1939Combo();
    // A terminal input takes typed units and its own range; an engine-bus
    // input takes both from its signal.
    m_panels.setVisible(AnalogPanel::Signal, engineBus);
    // The two unit panels take turns: exactly one of them is visible and enabled, depending on the
    // kind of input.
    m_panels.setEnabled(AnalogPanel::Signal, engineBus);
    m_panels.setVisible(AnalogPanel::EngineBusUnits, engineBus);
    m_panels.setEnabled(AnalogPanel::EngineBusUnits, engineBus);
    m_panels.setVisible(AnalogPanel::Units, !engineBus);
    m_panels.setEnabled(AnalogPanel::Units, !engineBus);
    // Read-only and not disabled, so the range that comes from the signal can still be read in the
    // boxes.
    f.sensorMin->setReadOnly(engineBus);
    f.sensorMax->setReadOnly(engineBus);
    m_panels.setVisible(AnalogPanel::LowerSetpoint, false);
    m_panels.setVisible(AnalogPanel::UpperSetpoint, false);
    m_panels.setVisible(AnalogPanel::RpmGraph, !engineBus && isRpmDependent(action));
    // A terminal input has no signal, so the keys of an earlier list are dropped.
    if (!engineBus)
        m_host.state().analogSignals() = common::SignalMap();
    renderPanels();
}

// --- signal and unit ---

void AnalogInputPage::fillAnalogJ1939Combo()
{
    QComboBox *list = m_form->signal;
    // Clearing and refilling would report changes of selection, which must not pass for the user's
    // choices.
    const QSignalBlocker quiet(list);
    list->clear();
    pagekit::ProgramState &state = m_host.state();
    // Emptied together with the list, so that without a catalogue no old key is left behind an
    // empty list.
    state.analogSignals() = common::SignalMap();
    if (const common::Catalogue *catalogue = state.catalogue()) {
        common::ui::ComboBoxSink sink(*list);
        catalogue->fillJCombo(sink, state.analogSignals(), QStringLiteral("analog"));
    }
    // A combo box selects the first entry added to it when it was empty. Undoing that leaves the
    // list without a signal until one is really selected.
    list->setCurrentIndex(-1);
}

QString AnalogInputPage::signalDefinition(int position) const
{
    pagekit::ProgramState &state = m_host.state();
    const common::Catalogue *catalogue = state.catalogue();
    // No catalogue or no selection gives an empty definition instead of a lookup with an invalid
    // position.
    if (!catalogue || position < 0)
        return QString();
    return catalogue->getJFieldsFromID(state.analogSignals().getJData(position));
}

void AnalogInputPage::selectAnalogJ1939Parameter(const setup::AnalogInput &in)
{
    // Selecting below counts as filling for as long as this scope lives, so the signal handler
    // loads the units and returns before it stores anything.
    const pagekit::FillingScope filling(m_host.state());
    AnalogDetailForm &f = *m_form;
    {
        // Every showing selects anew, so the units list is always loaded.
        const QSignalBlocker quiet(f.signal);
        f.signal->setCurrentIndex(-1);
    }
    if (in.InputType() != J1939)
        return;
    // A key of 0 means that the input has no signal, so the map is not asked. The check against
    // the list's count also turns away a position the list does not have.
    const double key = storedSignalKey(in.Signal());
    const int position = key != 0 ? m_host.state().analogSignals().getJDataPosition(key) : -1;
    if (position < 0 || position >= f.signal->count()) {
        // No signal, no units to offer: the list shows the input's own
        // unit, never the one of the input shown before.
        const QSignalBlocker quiet(f.engineBusUnits);
        f.engineBusUnits->clear();
        if (const QString units = in.Units().trimmed(); !units.isEmpty())
            f.engineBusUnits->addItem(units);
        return;
    }
    // Not blocked, since the handler has to load the units. A combo box reports nothing when its
    // index stays the same; with position 4 shown before and wanted again, the step through -1
    // makes it a change.
    f.signal->setCurrentIndex(position);
    const QString definition = signalDefinition(position);
    // Relies on the units list loaded by the selection above: its current text picks the unit in
    // which the range is shown. Done earlier, it would use the unit of the input shown before.
    const QString alternative =
        common::Catalogue::getAlternativeNode(definition, f.engineBusUnits->currentText());
    const SignalRange range = shownSignalRange(definition, alternative);
    showBox(f.sensorMin, range.offset);
    showBox(f.sensorMax, range.maximum);
}

void AnalogInputPage::loadEngineBusUnits(const QString &definition, setup::AnalogInput &in)
{
    QComboBox *units = m_form->engineBusUnits;
    {
        // The rebuild is silent, and the index ends at -1, so that selecting entry 0 afterwards is
        // a real change even for a list with one unit.
        const QSignalBlocker quiet(units);
        units->clear();
        common::ui::ComboBoxSink sink(*units);
        common::Catalogue::unitsToCombo(definition, sink);
        units->setCurrentIndex(-1);
    }
    if (units->count() == 0)
        return;
    // The main unit first: on the user's choice it stores the new signal's
    // main unit, which the input's unit then names.
    units->setCurrentIndex(0);
    // With the units kPa, psi and bar and a stored psi, the selection goes from 0 to 1. A stored
    // unit the signal does not offer is not found, and the main unit stays.
    if (const QString stored = in.Units(); !stored.isEmpty()) {
        if (const int position = units->findText(stored, Qt::MatchExactly); position >= 0)
            units->setCurrentIndex(position);
    }
}

void AnalogInputPage::onSignalChosen(int position)
{
    auto in = selectedInput();
    if (!in || position < 0)
        return;
    AnalogDetailForm &f = *m_form;
    const bool shift = m_host.keysDown({common::vk::Shift});
    // With Shift the description is set at once, before the signal is looked up; without it, the
    // description waits until the choice has been stored.
    if (shift)
        setDescriptionByUser(analogSignalDescription(f.signal->currentText()));
    const QString definition = signalDefinition(position);
    // While controls are being filled the input already holds this signal, so loading its units is
    // all that is needed.
    if (m_host.state().fillingControls()) {
        loadEngineBusUnits(definition, *in);
        return;
    }
    // The signal's main unit is stored below with its scaling; the units
    // list takes only the user's choice, so loading it stores nothing.
    loadEngineBusUnits(definition, *in);
    // An empty alternative asks for the signal's main unit, so a unit chosen for the former signal
    // is not carried over.
    storeSignalChoice(*in, definition, QString());
    if (!shift)
        setDescriptionByUser(analogSignalDescription(f.signal->itemText(position)));
    // Showing the input again brings the stored unit and range into the boxes.
    showAnalogInput(in->traceChannel());
}

void AnalogInputPage::onEngineBusUnitsChosen(int position)
{
    // A list that is emptied or deselected reports -1, which is not a choice.
    if (position < 0)
        return;
    auto in = selectedInput();
    if (!in)
        return;
    // A unit has a meaning only together with a chosen signal. Without one nothing is stored, and
    // showing the input again puts the list back to what the input holds.
    if (in->InputType() == J1939 && m_form->signal->currentIndex() >= 0) {
        const QString definition = signalDefinition(m_form->signal->currentIndex());
        storeSignalChoice(
            *in, definition,
            common::Catalogue::getAlternativeNode(definition, m_form->engineBusUnits->currentText()));
    }
    showAnalogInput(in->traceChannel());
}

void AnalogInputPage::storeSignalChoice(setup::AnalogInput &in, const QString &definition,
                                        const QString &alternative)
{
    // A definition the catalogue lacks or cannot give numbers for stores
    // nothing.
    const auto choice = chosenAnalogSignal(definition, alternative, in.Signal());
    if (!choice)
        return;
    storeResult(in.SetUnits(choice->units));
    // A refused scaling is told but does not stop the storing: range and signal are still written
    // with the values the choice carries.
    if (choice->refusal)
        m_dialogs->showWarningText(common::j1939::scalingRefusalText(*choice->refusal));
    storeResult(in.SetSensorMin(choice->sensorMin));
    storeResult(in.SetSensorMax(choice->sensorMax));
    storeResult(in.SetSignal(choice->record));
}

} // namespace inputs::ui
