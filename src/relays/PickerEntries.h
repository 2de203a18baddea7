#pragma once

// The entries the relay function picker offers for the current setup, in
// the order it lists them: the active switch inputs, the active analog
// inputs (a two-level action twice, warning first), the speed relays in
// use, then the unit's fixed functions sorted by name. An entry's key is a
// letter for its kind ("D" switch, "A" analog, "S" speed relay, "*" fixed
// function) followed by the relay function code: "D193", "A28", "S74".

#include "setup/Setup.h"

#include <QList>
#include <QString>

#include <optional>

namespace relays {

struct PickerEntry {
    QString key;
    QString text;
    int image = 0; // position in the relay icon list
    // What is wrong with the function, for the picker to show with the
    // entry; empty for most. A speed relay whose speed lies outside the
    // member's limits (as a file may bring it) names the range: the transmit
    // refuses it until the Speed Relays page mends it.
    QString warning = {};
    bool operator==(const PickerEntry &) const = default;
};

QList<PickerEntry> pickerEntries(const setup::Setup &project);

// The relay function code in an entry's key: the number after its letter.
int codeOfPickerKey(const QString &key);

// The key of the entry that stands for a relay's current code; none for
// code 0 and for a code no kind of entry carries.
std::optional<QString> pickerKeyOf(int code, const setup::Setup &project);

} // namespace relays
