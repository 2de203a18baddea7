/*
 * Builds a speed relay's function text, taking the speed's format and unit from the description of
 * the Speed member.
 */
#include "SpeedRelayText.h"

#include "common/CodeWords.h"
#include "setup/MemberTable.h"

namespace relays {

QString speedRelayText(int number, qint64 speed)
{
    const setup::MemberDesc &d = setup::describe(setup::SpeedRelayMember::Speed);
    return common::codewords::speedRelayFunctionText(
        number, setup::shownText(d, double(speed)) + QLatin1Char(' ') + setup::unitWord(d, std::nullopt));
}

} // namespace relays
