#pragma once

// The two additional switch inputs (terminals 61 and 62): each has one
// fixed function or none. A list offers the empty entry first and then the
// functions; position 0 is "no function".

#include "InputLists.h"

#include "common/Result.h"

namespace setup {
class Setup;
}

namespace inputs {

// Entry 1 on terminal 61 and entry 2 on terminal 62, as the setup makes them.
common::Status setDefaultAdditionalSwitchInputs(setup::Setup &project);
inline constexpr int kFirstAdditionalTerminal = 61;

// The user's choice in the list of entry `number` (1 or 2): `position` 0 is
// the empty entry; otherwise the function's code and name.
common::Status storeAdditionalChoice(setup::Setup &project, int number, int position, int code,
                                     const QString &text);

// The list position that shows the entry: 0 when it is not enabled, the
// function's position + 1 when the list offers it, -1 (no selection) when
// it does not.
int additionalShownPosition(const setup::Setup &project, int number, const CodedList &functions);

// Showing the page writes the shown choice back: an entry not enabled gets
// function 0 and no text, an enabled one the list's current name; an
// enabled entry whose function the list lacks is left as it is.
common::Status writeBackShownChoice(setup::Setup &project, int number, const CodedList &functions);

} // namespace inputs
