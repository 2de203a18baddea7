#pragma once

// What a new setup holds: every member at the default of the member table,
// plus what single items get beyond that (terminal texts, the terminal
// card's two relays, the speed relays), which ItemDefaults.cpp lists. Texts
// come from the message library when the setup is made and stay in it.

#include "SetupData.h"

#include <QString>

#include <functional>
#include <optional>

namespace setup {

// A message text by id; nullopt when the library holds none.
using MessageLookup = std::function<std::optional<QString>(int id)>;

// The message texts library the program has loaded (no texts while none is).
MessageLookup messageLibrary();

// The data of a new setup. A missing terminal text leaves the terminal
// empty; a speed relay whose name the library lacks is left out.
SetupData defaultSetupData(const MessageLookup &texts);

// The items a new setup adds and what single items get (markdown), for
// docs/setup-members.md.
QString itemDefaultsTable();

} // namespace setup
