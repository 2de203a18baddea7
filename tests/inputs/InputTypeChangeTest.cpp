// What an input-type change asks besides the controls: the jumper notice's
// kind.
#include "inputs/InputTypeChange.h"
#include "inputs/InputCodes.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace inputs;

namespace {

// The direction matters: from is the type before the change and to the type chosen, and swapping
// them can change the notice.
struct JumperCase {
    const char *name;
    int from;
    int to;
    JumperNoticeKind kind;
};
void PrintTo(const JumperCase &c, std::ostream *os)
{
    *os << c.name;
}
class JumperNotice : public ::testing::TestWithParam<JumperCase> {};
TEST_P(JumperNotice, KindOfTheTypeChange)
{
    EXPECT_EQ(jumperNoticeKind(GetParam().from, GetParam().to), GetParam().kind);
}
// Changing to voltage asks for the voltage jumper, here from a current type and from J1939.
// Changing from voltage to either current type asks for the current jumper. No notice follows when
// the type stays the same, when one current type replaces the other, or when the new type is J1939
// or J1587.
INSTANTIATE_TEST_SUITE_P(
    Cases, JumperNotice,
    ::testing::Values(JumperCase{"CurrentToVoltage", Current4To20mA, Voltage0To10V, VoltageJumper},
                      JumperCase{"J1939ToVoltage", J1939, Voltage0To10V, VoltageJumper},
                      JumperCase{"VoltageToFourToTwenty", Voltage0To10V, Current4To20mA, CurrentJumper},
                      JumperCase{"VoltageToZeroToTwenty", Voltage0To10V, Current0To20mA, CurrentJumper},
                      JumperCase{"VoltageToJ1939", Voltage0To10V, J1939, NoJumperNotice},
                      JumperCase{"VoltageToJ1587", Voltage0To10V, J1587, NoJumperNotice},
                      JumperCase{"SameType", Voltage0To10V, Voltage0To10V, NoJumperNotice},
                      JumperCase{"BetweenCurrents", Current4To20mA, Current0To20mA, NoJumperNotice}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
