#pragma once

// The engine-bus signal list of the switch page's detail area: filled from
// the catalogue while the input on view reads the engine bus, together with
// the program's map of the switch signals, and empty otherwise.

#include "setup/SignalRecord.h"

#include <optional>

class QComboBox;
class QWidget;

namespace pagekit {
class ProgramState;
}
namespace setup {
class SwitchInputView;
}

namespace inputs::ui {

class SwitchSignalList {
public:
    // The list and the row it stands in, which is shown only for an
    // engine-bus type.
    SwitchSignalList(pagekit::ProgramState &state, QComboBox *list, QWidget *row);

    // Fills the list for an engine-bus type (none chosen), empties the map
    // for another type.
    void showType(int inputType);
    // Selects the input's stored signal: none for another type than J1939,
    // for no signal or one the list lacks.
    void select(const setup::SwitchInputView &input);
    // The signal record of the entry at that position, built on the
    // previous record; none when the catalogue gives no definition.
    std::optional<setup::SignalRecord> chosen(int position, const setup::SignalRecord &previous) const;

private:
    pagekit::ProgramState &m_state;
    QComboBox *m_list;
    QWidget *m_row;
};

} // namespace inputs::ui
