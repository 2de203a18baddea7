#pragma once

// One row of a relay list as the Relays page shows it and the report prints
// it: a view of one relay entry of the setup, keyed "*" and the entry's
// number like the entry itself.

#include "setup/Setup.h"

#include <QString>

namespace relays {

// The two relay cards: the terminal card (entries named "K7", "K9") and
// the optional relay card (entries 1 to 14, shown by number).
enum class Card { TerminalCard, RelayCard };

// The card's entries, fetched anew from the setup (read-only views from a
// const setup).
setup::Relays entriesOf(setup::Setup &project, Card card);
setup::RelaysView entriesOf(const setup::Setup &project, Card card);

// Row tags the report prints beside a marked row.
inline constexpr const char *kNotActiveTag = "NOT ACTIVE";
inline constexpr const char *kNoActionTag = "NO ACTION";

struct RelayRow {
    QString key;      // "*" and the entry's number
    QString text;     // the entry's name (terminal card) or number (relay card)
    QString function; // the function text, with the marks of the full refresh
    int image = 0;    // position in the relay icon list (relays::image), 0 none
    QString tag;      // kNotActiveTag, kNoActionTag or empty
    // The function points at an input or speed relay that is not active,
    // or at an analog input without action: the function text is red.
    bool red = false;
    // Relay-card rows 12 to 14 while the expansion card's analog inputs use
    // their terminals: drawn in the disabled colour, neither editable nor a
    // drop target.
    bool ghosted = false;

    bool operator==(const RelayRow &) const = default;
};

} // namespace relays
