/*
 * Keeps the combo of engine-bus signals and the program's signal map in step, so that a position
 * in the one finds its signal in the other. showType fills both in one go and has to run before
 * select or chosen, which translate between positions and signals through that map.
 */
#include "SwitchSignalList.h"

#include "inputs/InputCodes.h"
#include "inputs/InputTypeChange.h"
#include "inputs/SignalChoice.h"

#include "common/Catalogue.h"
#include "common/SignalMap.h"
#include "common/ui/ComboBoxSink.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace inputs::ui {

SwitchSignalList::SwitchSignalList(pagekit::ProgramState &state, QComboBox *list, QWidget *row)
    : m_state(state), m_list(list), m_row(row)
{
}

void SwitchSignalList::showType(int inputType)
{
    const bool engineBus = switchReadsEngineBus(inputType);
    // The map is emptied for every type, so no signals of an earlier fill remain in it.
    m_state.switchSignals() = common::SignalMap();
    if (engineBus) {
        // Filling would otherwise be reported as a choice made by the user.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        if (const common::Catalogue *catalogue = m_state.catalogue()) {
            common::ui::ComboBoxSink sink(*m_list);
            catalogue->fillJCombo(sink, m_state.switchSignals(), QStringLiteral("digital"));
        }
        m_list->setCurrentIndex(-1);
    }
    m_row->setVisible(engineBus);
}

void SwitchSignalList::select(const setup::SwitchInputView &input)
{
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentIndex(-1);
    if (input.InputType() != J1939)
        return;
    // A key of 0 means no stored signal and skips the lookup.
    const double key = storedSignalKey(input.Signal());
    const int position = key != 0 ? m_state.switchSignals().getJDataPosition(key) : -1;
    if (position >= 0 && position < m_list->count())
        m_list->setCurrentIndex(position);
}

std::optional<setup::SignalRecord> SwitchSignalList::chosen(int position,
                                                            const setup::SignalRecord &previous) const
{
    const common::Catalogue *catalogue = m_state.catalogue();
    const QString definition =
        catalogue ? catalogue->getJFieldsFromID(m_state.switchSignals().getJData(position)) : QString();
    // Without a catalogue the definition is an empty text, and chosenSwitchSignal decides what
    // comes of it.
    return chosenSwitchSignal(definition, previous);
}

} // namespace inputs::ui
