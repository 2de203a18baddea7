#pragma once

// A number member of a settings object or a collection item, read and
// written in the unit the pages show it (a member held in tenths shows as
// a decimal of its unit): what the binders tie a number box to.

#include "common/Result.h"
#include "setup/MemberTable.h"

namespace setup {
class Setup;
}

namespace pagekit {

// number: the item's number in its collection; 0 for a settings object.
// An item the setup lacks reads as 0.
double shownNumber(const setup::Setup &project, setup::Group group, int number, int member, int index);
common::Status storeShownNumber(setup::Setup &project, setup::Group group, int number, int member, int index,
                                double shown);

} // namespace pagekit
