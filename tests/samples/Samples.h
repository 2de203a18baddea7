#pragma once

// A setup whose every member holds a value other than its blank one, made
// from the member descriptions, and a comparison member by member.

#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <functional>

namespace samples {

// A distinct, valid, non-blank value for that member of that item.
setup::Value sampleValue(const setup::GroupDesc &g, int number, const setup::MemberDesc &m, int index);

// Every member of every item set to its sample; the collections without
// fixed entries filled to their capacity (in an order other than their numbers').
setup::SetupData populatedData();

// A setup holding that data, made through the public interface only (Add
// and the member setters).
setup::Setup setupFromData(const setup::SetupData &data);

// Calls `visit` for every member value of every item of `expected` with the
// value `actual` holds for it (blank when `actual` lacks the item).
void forEachMember(
    const setup::SetupData &expected, const setup::SetupData &actual,
    const std::function<void(const setup::GroupDesc &, int number, const setup::MemberDesc &, int index,
                             const setup::Value &expected, const setup::Value &actual)> &visit);

// True for the members whose default lies below the pages' limits on
// purpose: a new setup leaves the two pre-start prelube times unset (0)
// while pre-start is off; their boxes take 1..254 once the user sets one.
bool defaultBelowLimitsOnPurpose(const setup::GroupDesc &g, const setup::MemberDesc &m);

// Readable text of a value for failure messages.
std::string show(const setup::Value &v);

} // namespace samples
