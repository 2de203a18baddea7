// Relay function codes: what each code stands for, its name and picture.

#include "relays/RelayFunctionCode.h"
#include "RelayTexts.h"
#include "common/CodeWords.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace relays;

namespace {

// One decoding example: a code and the setup's number of speed relays go in, and the kind, number
// and warning flag are expected back.
struct DecodeCase {
    const char *name;
    int code;
    int speedRelays;
    FunctionKind kind;
    int number;
    bool warning;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const DecodeCase &c, std::ostream *os)
{
    *os << c.name;
}

class RelayCodeDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(RelayCodeDecoding, NamesWhatDrivesTheRelay)
{
    const DecodeCase &c = GetParam();
    const DecodedFunction f = decodeFunction(c.code, c.speedRelays);
    EXPECT_EQ(f.kind, c.kind);
    EXPECT_EQ(f.number, c.number);
    EXPECT_EQ(f.warningLevel, c.warning);
}

// In these rows a warning code is the plain code plus 192: switch 12 is 12 and 204, analog input 6
// is 28 and 220. The analog codes are not one run: input 1 has 13, but input 6 has 28, because
// codes such as 18 between them are alarm functions. Speed relay n has 73 + n, and only up to the
// setup's count, so 76 with two relays is an event function. For alarm and event functions the
// number is the code itself.
INSTANTIATE_TEST_SUITE_P(
    Codes, RelayCodeDecoding,
    ::testing::Values(
        DecodeCase{"NoFunction", 0, 4, FunctionKind::None, 0, false},
        DecodeCase{"Switch1", 1, 4, FunctionKind::SwitchInput, 1, false},
        DecodeCase{"Switch12", 12, 4, FunctionKind::SwitchInput, 12, false},
        DecodeCase{"Switch12Warning", 204, 4, FunctionKind::SwitchInput, 12, true},
        DecodeCase{"Analog1", 13, 4, FunctionKind::AnalogInput, 1, false},
        DecodeCase{"Analog6", 28, 4, FunctionKind::AnalogInput, 6, false},
        DecodeCase{"Analog1Warning", 205, 4, FunctionKind::AnalogInput, 1, true},
        DecodeCase{"Analog6Warning", 220, 4, FunctionKind::AnalogInput, 6, true},
        DecodeCase{"Analog11Warning", 225, 4, FunctionKind::AnalogInput, 11, true},
        DecodeCase{"CodeAfterAnalog11IsNoInput", 34, 4, FunctionKind::EventFunction, 34, false},
        DecodeCase{"SpeedRelay1", 74, 4, FunctionKind::SpeedRelay, 1, false},
        DecodeCase{"SpeedRelay4", 77, 4, FunctionKind::SpeedRelay, 4, false},
        DecodeCase{"SpeedRelayBeyondTheSetupsCount", 76, 2, FunctionKind::EventFunction, 76, false},
        DecodeCase{"AlarmFunction", 18, 4, FunctionKind::AlarmFunction, 18, false},
        DecodeCase{"UnassignedCode38CountsAsAlarm", 38, 4, FunctionKind::AlarmFunction, 38, false},
        DecodeCase{"EventFunction", 62, 4, FunctionKind::EventFunction, 62, false},
        DecodeCase{"Unassigned255", 255, 4, FunctionKind::EventFunction, 255, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The way back from an input to its code gives no value when the input has none. Analog input 12
// would continue the run at 34, which the decoding cases above treat as an event function.
TEST(RelayCodeSpace, InputsWithoutACodeHaveNone)
{
    EXPECT_EQ(analogCode(11, false), 33);
    EXPECT_EQ(analogCode(7, true), 221);
    EXPECT_EQ(analogCode(12, false), std::nullopt) << "engine-bus inputs would collide with 35-37";
    EXPECT_EQ(analogCode(17, true), std::nullopt);
    EXPECT_EQ(switchCode(3, true), 195);
    EXPECT_EQ(switchCode(13, false), std::nullopt);
    EXPECT_EQ(speedRelayCode(2), 75);
}

// The expected switch pictures lie six apart between active and inactive (10 and 16). Analog
// pictures come in pairs for above and below the limit, so action 4 gives 19 for its alarm level
// above and 18 for its warning level below.
TEST(RelayCodePictures, FollowContactLevelAndState)
{
    EXPECT_EQ(switchImage(true, 3, false, true), 10);
    EXPECT_EQ(switchImage(true, 3, false, false), 16);
    EXPECT_EQ(switchImage(false, 2, true, true), 5) << "a warning code shows the warning picture";
    EXPECT_EQ(switchImage(true, 2, true, false), 14);
    EXPECT_EQ(analogLevelImage(4, false, false), 19);
    EXPECT_EQ(analogLevelImage(4, true, true), 18);
    EXPECT_EQ(analogLevelImage(5, false, true), 22);
    EXPECT_EQ(analogLevelImage(7, false, false), 23);
    EXPECT_EQ(fixedFunctionImage(38), image::kAlarm);
    EXPECT_EQ(fixedFunctionImage(76), image::kRelay);
    EXPECT_EQ(fixedFunctionImage(99), image::kEvent);
}

using RelayFunctionNames = RelayTestBase;

// The entry's own text wins once trimmed, and a blank one gives way to the library's name. Code 0
// has no name even with text left over.
TEST_F(RelayFunctionNames, FollowTheNameRule)
{
    using common::codewords::relayFunctionName;
    EXPECT_EQ(relayFunctionName(99, ""), "No 99 - Invalid!");
    EXPECT_EQ(relayFunctionName(0, "left over"), "");
    EXPECT_EQ(relayFunctionName(62, "   "), "Standby Mode") << "blanks count as no text";
    EXPECT_EQ(relayFunctionName(62, " Own "), "Own");
}

TEST_F(RelayFunctionNames, LoseOneLeadingMark)
{
    // Replaces the real texts that SetUp loaded; TearDown frees whichever library is loaded, so
    // the next test starts afresh.
    useEdgeCaseTexts();
    using common::codewords::relayFunctionName;
    EXPECT_EQ(relayFunctionName(18, ""), "Overspeed");
    EXPECT_EQ(relayFunctionName(19, ""), "!Start Failure") << "only the first mark goes";
    EXPECT_EQ(common::codewords::offeredFixedFunctionName(54), std::nullopt) << "a name of blanks";
    EXPECT_EQ(common::codewords::offeredFixedFunctionName(55), std::nullopt) << "no name";
}

} // namespace
