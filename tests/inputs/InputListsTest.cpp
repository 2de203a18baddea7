// The coded lists, the channel layout and the row keys of the input editors.
#include "inputs/InputLists.h"
#include "inputs/AnalogActionLists.h"
#include "inputs/ChannelLayout.h"
#include "inputs/InputCodes.h"
#include "inputs/OperationModeActions.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace inputs;

namespace {

// One operation mode with the action codes its list must hold; the order of the codes counts.
struct ModeList {
    const char *name;
    int mode;
    QList<int> codes;
};

void PrintTo(const ModeList &c, std::ostream *os)
{
    *os << c.name;
}

class AnalogActionListByMode : public ::testing::TestWithParam<ModeList> {};

// QList equality compares element by element, so a list with the right codes in another order
// fails.
TEST_P(AnalogActionListByMode, HoldsTheModesCodesInCatalogueOrder)
{
    EXPECT_EQ(codesOf(analogActionList(GetParam().mode)), GetParam().codes);
}

// The catalogue order is not numeric: 4 comes before 3, and 7 before 6. Sorting these values would
// break every case that uses them.
const QList<int> kNineActions = {0, 1, 2, 4, 3, 5, 7, 6, 8};

// Mode 3 is the full list without 3, 5 and 8, the codes that emergencyAnalogAction converts, which
// leaves 0, 1, 2, 4, 7, 6. An unknown mode such as 99 falls back to all nine.
INSTANTIATE_TEST_SUITE_P(Modes, AnalogActionListByMode,
                         ::testing::Values(ModeList{"Auxiliary", 0, kNineActions},
                                           ModeList{"Combined", 1, kNineActions},
                                           ModeList{"Propulsion", 2, kNineActions},
                                           ModeList{"Emergency", 3, {0, 1, 2, 4, 7, 6}},
                                           ModeList{"UnknownMode", 99, kNineActions}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AnalogActionLists, ClassifiableJ1939InputGetsTheRestrictedList)
{
    // The first argument is the tag of the list now loaded; an empty one means a mode list. Mode 0
    // would offer nine codes, but the restricted list for J1939 has only four.
    const auto loaded = analogActionListAfterTypeChange(QString(), true, J1939, 0);
    // Has to be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(codesOf(loaded->entries), (QList<int>{0, 1, 2, 4}));
    EXPECT_EQ(loaded->tag, QStringLiteral("CAN"));
    // A shutdown action is not in it: the input then shows no action.
    EXPECT_EQ(positionAfterReload(loaded->entries, Shutdown, false), -1);
}

TEST(AnalogActionLists, ReloadsOnlyWhenTheKindOfListChanges)
{
    // Three ways to need no reload: the restricted list is already loaded for J1939, the new type
    // is a terminal one and a mode list is loaded, or the input is not classifiable.
    EXPECT_FALSE(analogActionListAfterTypeChange(QStringLiteral("CAN"), true, J1939, 0));
    EXPECT_FALSE(analogActionListAfterTypeChange(QString(), true, Current4To20mA, 0));
    EXPECT_FALSE(analogActionListAfterTypeChange(QString(), false, J1939, 0));
    // Leaving J1939 with the restricted list loaded brings the mode's list back. Mode 3 is used,
    // so the six Emergency codes must appear and not the full nine.
    const auto back = analogActionListAfterTypeChange(QStringLiteral("CAN"), true, J1587, 3);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tag, QString());
    EXPECT_EQ(codesOf(back->entries), (QList<int>{0, 1, 2, 4, 7, 6}));
}

TEST(AnalogActionLists, ModeListClearsTheTagSoTheRestrictedListLoadsAgain)
{
    const ActionListChoice modeList = analogActionListForMode(0);
    EXPECT_TRUE(modeList.tag.isEmpty());
    // Feeds the tag of the mode list into the next type change. Had it stayed "CAN", the call
    // would take the restricted list as loaded already and return nothing, leaving the mode's list
    // in place for a J1939 input.
    EXPECT_TRUE(analogActionListAfterTypeChange(modeList.tag, true, J1939, 0));
}

// An empty kind means that the channel has no type list; codes is not looked at then.
struct TypeKind {
    int channel;
    std::optional<int> kind;
    QList<int> codes;
};

void PrintTo(const TypeKind &c, std::ostream *os)
{
    *os << "channel " << c.channel;
}

class AnalogTypeListByChannel : public ::testing::TestWithParam<TypeKind> {};

TEST_P(AnalogTypeListByChannel, ChannelPicksItsList)
{
    const auto kind = analogTypeListKindOfChannel(GetParam().channel);
    // The kinds are compared as optionals, so an expected empty kind is checked as well. The
    // ASSERT stops before a wrong kind is used to fetch a list.
    ASSERT_EQ(kind, GetParam().kind);
    if (kind) {
        EXPECT_EQ(codesOf(*analogInputTypeList(*kind)), GetParam().codes);
    }
}

// The channels sit at the edges of the ranges: 1 has a list of its own, 2 and 11 share one, 12 and
// 17 share another, and 0 has none.
INSTANTIATE_TEST_SUITE_P(Channels, AnalogTypeListByChannel,
                         ::testing::Values(TypeKind{0, std::nullopt, {}}, TypeKind{1, 1, {0, 1, 2, 4, 3}},
                                           TypeKind{2, 3, {0, 1, 4, 3}}, TypeKind{11, 3, {0, 1, 4, 3}},
                                           TypeKind{12, 4, {4, 3}}, TypeKind{17, 4, {4, 3}}),
                         [](const auto &info) { return "Channel" + std::to_string(info.param.channel); });

TEST(AnalogTypeLists, NewSetupKindAndUnknownKinds)
{
    EXPECT_EQ(codesOf(*analogInputTypeList(NewSetupTypes)), (QList<int>{0, 1, 2}));
    // Kind 2 is unknown although 1 and 3 exist, so the kinds are not a gapless range to loop over.
    EXPECT_FALSE(analogInputTypeList(2));
    EXPECT_FALSE(analogInputTypeList(-1));
}

TEST(AnalogTypeLists, EngineBusListReselectingATerminalTypeSelectsNothing)
{
    // The engine bus list holds 4 and 3 only. The old terminal type is not found, and -1 means no
    // selection rather than a fall back to the first entry.
    EXPECT_EQ(positionAfterReload(*analogInputTypeList(EngineBusTypes), Current4To20mA, false), -1);
    EXPECT_EQ(positionAfterReload(*analogInputTypeList(EngineBusTypes), J1587, false), 1);
    // With no code to look for and the last argument true, the first entry is selected.
    EXPECT_EQ(positionAfterReload(*analogInputTypeList(EngineBusTypes), std::nullopt, true), 0);
}

// The mode, the classifiable flag and the channel together decide whether code 3 is offered.
struct SwitchActions {
    const char *name;
    int mode;
    bool classifiable;
    int channel;
    QList<int> codes;
};

void PrintTo(const SwitchActions &c, std::ostream *os)
{
    *os << c.name;
}

class SwitchActionList : public ::testing::TestWithParam<SwitchActions> {};

TEST_P(SwitchActionList, OffersShutdownWhereTheRulesAllowIt)
{
    const SwitchActions &p = GetParam();
    EXPECT_EQ(codesOf(switchActionList(p.mode, p.classifiable, p.channel)), p.codes);
}

// Code 3 is missing in mode 3, and for a classifiable setup at channel 7 but not at channel 6.
// Channel 0 stands for no channel and keeps it even when classifiable.
INSTANTIATE_TEST_SUITE_P(Cases, SwitchActionList,
                         ::testing::Values(SwitchActions{"Auxiliary", 0, false, 9, {1, 2, 3}},
                                           SwitchActions{"Emergency", 3, false, 2, {1, 2}},
                                           SwitchActions{"ClassifiableChannel6", 0, true, 6, {1, 2, 3}},
                                           SwitchActions{"ClassifiableChannel7", 0, true, 7, {1, 2}},
                                           SwitchActions{"ClassifiableNoChannel", 1, true, 0, {1, 2, 3}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SwitchTypeLists, ChannelsTenToTwelveOfferTheEngineBus)
{
    // Channels 9 and 10 are the two sides of the boundary where the list gains the engine bus
    // types.
    EXPECT_EQ(switchTypeListKindOfChannel(9), SwitchOnlyTypes);
    EXPECT_EQ(switchTypeListKindOfChannel(10), SwitchAndEngineBusTypes);
    EXPECT_EQ(codesOf(*switchInputTypeList(SwitchOnlyTypes)), (QList<int>{0}));
    EXPECT_EQ(codesOf(*switchInputTypeList(SwitchAndEngineBusTypes)), (QList<int>{0, 4, 3}));
    EXPECT_FALSE(switchInputTypeList(2));
}

TEST(AdditionalFunctions, FiveFunctionsWithThePrelubeDoneInput)
{
    const CodedList list = additionalFunctionList();
    EXPECT_EQ(codesOf(list), (QList<int>{1, 2, 3, 4, 5}));
    // The lookup goes by code, not by position: code 3 is the third entry, at index 2.
    EXPECT_EQ(textOfCode(list, 3), QStringLiteral("Start Disabled"));
    EXPECT_EQ(textOfCode(list, kPrelubeDoneFunction), QStringLiteral("Prelube Done"));
}

TEST(ChannelLayout, TerminalTextsAndTypesOfANewSetup)
{
    // Switch terminals run six ahead of the channel number: 1 gives 7 and 12 gives 18.
    EXPECT_EQ(switchTerminalText(1), QStringLiteral("7"));
    EXPECT_EQ(switchTerminalText(12), QStringLiteral("18"));
    EXPECT_EQ(analogTerminalText(1), QStringLiteral("19-20"));
    // This channel can be wired at two places, so its text names both terminal pairs.
    EXPECT_EQ(analogTerminalText(kSharedTerminalChannel), QStringLiteral("27-28 (ZL-2:1-2)"));
    EXPECT_EQ(analogTerminalText(11), QStringLiteral("ZL-2:13-14"));
    EXPECT_EQ(analogTerminalText(12), QStringLiteral("J1939/J1587"));
    EXPECT_EQ(analogTerminalText(17), QStringLiteral("J1939/J1587"));
    // Channels 11 and 12 are neighbours on either side of the change from terminal inputs to
    // engine bus inputs.
    EXPECT_EQ(analogDefaultInputType(11), Current4To20mA);
    EXPECT_EQ(analogDefaultInputType(12), J1939);
    EXPECT_EQ(analogPlace(6), AnalogPlace::ExpansionCard);
}

TEST(RowKeys, KeyAndChannelBothWays)
{
    EXPECT_EQ(rowKey(7), QStringLiteral("*7"));
    EXPECT_EQ(channelOfKey(QStringLiteral("*12")), 12);
    // A malformed key gives 0, which is therefore not usable as a channel number. Parsing is
    // strict: a missing or doubled star, a leading zero, a trailing space and a non-digit are all
    // refused.
    for (const char *bad : {"7", "*", "*07", "*x", "*1 ", "", "**3"})
        EXPECT_EQ(channelOfKey(QString::fromLatin1(bad)), 0) << bad;
}

TEST(ActionCodes, TheShutdownKindsStopTheEngine)
{
    for (int action : {Shutdown, WarningAndShutdown, RpmDependentShutdown})
        EXPECT_TRUE(isAnalogShutdown(action)) << action;
    // The RPM-dependent kinds are split: only the shutdown one counts as a shutdown, the alarm and
    // warning ones do not.
    for (int action : {NoAction, Alarm, WarningAndAlarm, RpmDependentAlarm, RpmDependentWarning})
        EXPECT_FALSE(isAnalogShutdown(action)) << action;
}

} // namespace
