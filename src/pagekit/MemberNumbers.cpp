/*
 * Reading widens the stored value to a double and then converts it to the shown unit; writing
 * converts back first, then picks the type the member's kind needs.
 */
#include "MemberNumbers.h"

#include "setup/Setup.h"

#include <cmath>

namespace pagekit {

namespace {

double numberOfValue(const setup::Value &v)
{
    if (const auto *whole = std::get_if<qint64>(&v))
        return double(*whole);
    if (const auto *real = std::get_if<double>(&v))
        return *real;
    if (const auto *flag = std::get_if<bool>(&v))
        return *flag ? 1 : 0;
    // A value of any other type reads as 0, the same as a missing item.
    return 0;
}

setup::Value valueOfNumber(const setup::MemberDesc &m, double stored)
{
    if (m.kind == setup::Kind::Single || m.kind == setup::Kind::Double)
        return setup::Value(stored);
    // Rounds, since scaling can land just beside a whole number: 122.9999 must be stored as 123,
    // not cut to 122.
    return setup::Value(qint64(std::llround(stored)));
}

} // namespace

double shownNumber(const setup::Setup &project, setup::Group group, int number, int member, int index)
{
    const setup::GroupDesc &g = setup::groupDesc(group);
    const setup::MemberDesc &m = g.members[std::size_t(member)];
    const int position = g.isCollection() ? g.positionOf(project.data(), number) : 0;
    // A negative position means no such item, so this returns before a record is fetched with it.
    if (position < 0)
        return 0;
    return setup::shownValue(m, numberOfValue(m.get(g.record(project.data(), position), index)));
}

common::Status storeShownNumber(setup::Setup &project, setup::Group group, int number, int member, int index,
                                double shown)
{
    const setup::MemberDesc &m = setup::groupDesc(group).members[std::size_t(member)];
    // Takes the item's number, not its position, and leaves the outcome to the returned status.
    return project.setMember(group, number, member, index, valueOfNumber(m, setup::storedValue(m, shown)));
}

} // namespace pagekit
