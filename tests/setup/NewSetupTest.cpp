// A new setup: the defaults it holds before any page exists, the items it
// gets from the message library, and how it comes back from the project
// file and the unit image; values outside the pages' limits are kept.
#include "Samples.h"

#include "common/Messages.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace setup;

namespace {

// A message library holding just these texts.
MessageLookup textsOf(const QMap<int, QString> &texts)
{
    // The map is captured by value because the lookup may be called after the argument is gone, as
    // with the temporary in textsOf({}). A missing id gives nullopt, which is not the same as a
    // text that is present but empty.
    return [texts](int id) -> std::optional<QString> {
        if (!texts.contains(id))
            return std::nullopt;
        return texts.value(id);
    };
}

// The gaps are deliberate. 901 gives the first switch input its terminal while the second finds
// nothing, and 5274 and 5276 name speed relays 1 and 3 but leave out 2.
const QMap<int, QString> kSomeTexts = {
    {901, "7"},          {912, "18"},           {920, "J1939/J1587"}, {925, "27-28"},
    {5274, "Relay one"}, {5276, "Relay three"}, {6000, "K7"},         {6001, "K9"},
};

void expectSameData(const SetupData &want, const SetupData &got, const char *what)
{
    // Compares every member of every item and goes on after a difference, so one run lists all
    // members that were lost. The text in what tells which round trip the failure belongs to.
    samples::forEachMember(want, got,
                           [&](const GroupDesc &g, int n, const MemberDesc &m, int i, const Value &expected,
                               const Value &actual) {
                               EXPECT_EQ(actual, expected)
                                   << what << ": " << memberLabel(g, n, m, i).toStdString() << " "
                                   << samples::show(actual);
                           });
}

} // namespace

TEST(NewSetup, HoldsTheDefaultsThatMatterBeforeAnyPageExists)
{
    const setup::Setup s = setup::Setup::newWithDefaults(textsOf(kSomeTexts));
    // Filling in the defaults must not count as an edit, or a setup nobody touched would already
    // appear to be changed.
    EXPECT_FALSE(s.changed());
    EXPECT_EQ(s.mainSettings().OperationMode(), 0);
    EXPECT_EQ(s.mainSettings().OwnMID(), 171);
    EXPECT_EQ(s.mainSettings().LCDLightDelay(), 63);
    EXPECT_EQ(s.mainSettings().IDNumber(), 1);
    EXPECT_EQ(s.mainSettings().DM1Interval(), 2);
    EXPECT_TRUE(s.mainSettings().Classifiable());
    EXPECT_EQ(s.speedSensorSettings().NominalSpeed(), 1500);
    // A member with one default per index: the first pickup source starts at 1, the second at 0.
    EXPECT_EQ(s.speedSensorSettings().PickupSource(0), 1);
    EXPECT_EQ(s.speedSensorSettings().PickupSource(1), 0);
    // The value is kept as a single, so it is compared with 0.1f and not with the double 0.1.
    EXPECT_FLOAT_EQ(s.speedSensorSettings().OverspeedShutdownDelay(), 0.1f);
    EXPECT_EQ(s.standbySettings().GenBreakerDelay(), 180);
    EXPECT_FLOAT_EQ(s.batterySettings().LowBatteryVoltage(), 25.5f);
    EXPECT_EQ(s.serviceSettings().Interval(3), 20000);
    EXPECT_EQ(s.serviceSettings().NextServiceAt(0), 250);
    EXPECT_DOUBLE_EQ(s.fuelConsumptionSettings().IdleConstant(), 0.005);
    EXPECT_EQ(s.switchInputs().item(4)->Action(), 2);
    EXPECT_EQ(s.switchInputs().item(4)->InitialDelay(), 15);
    EXPECT_EQ(s.analogInputs().item(9)->SensorMax(), 1000);
    EXPECT_EQ(s.analogInputs().item(9)->RPMPoint(1), 1200);
    EXPECT_EQ(s.spnAlarms().item(64)->Action(), 1);
    EXPECT_FALSE(s.spnAlarms().item(64)->InUse());
}

TEST(NewSetup, EveryValueOfEveryItemFitsItsMemberAndThePagesLimits)
{
    const SetupData d = defaultSetupData(textsOf(kSomeTexts));
    // The walk takes two data sets, so the same one is passed twice and the second value ignored.
    // Unlike the check on the member table, this one sees the finished items, including texts
    // taken from the lookup.
    samples::forEachMember(
        d, d, [](const GroupDesc &g, int n, const MemberDesc &m, int i, const Value &v, const Value &) {
            const std::string label = memberLabel(g, n, m, i).toStdString();
            EXPECT_EQ(checkValue(m, v), QString()) << label;
            if (!samples::defaultBelowLimitsOnPurpose(g, m)) {
                EXPECT_TRUE(withinLimits(m, v)) << label << " " << samples::show(v);
            }
        });
}

TEST(NewSetup, SavedUntouchedItComesBackFromTheProjectFileWithItsDefaults)
{
    const setup::Setup made = setup::Setup::newWithDefaults(textsOf(kSomeTexts));
    // Saving works on a const object and needs no file, so the round trip stays in memory.
    const QByteArray bytes = made.saveBytes();
    setup::Setup loaded;
    const common::Status st = loaded.loadBytes(bytes);
    ASSERT_TRUE(st.isOk()) << st.error().toStdString();
    expectSameData(made.data(), loaded.data(), "file");
    EXPECT_EQ(loaded.terminalCardRelays().count(), 2);
    // Saving the loaded setup has to give the same bytes again. This also catches what the
    // comparison of members cannot see, such as a different order of entries in the file.
    EXPECT_EQ(loaded.saveBytes(), bytes);
}

TEST(NewSetup, ItsDefaultsSurviveTheUnitImage)
{
    const setup::Setup made = setup::Setup::newWithDefaults(textsOf(kSomeTexts));
    // Starts from an empty library, so its terminals and relay names differ from those of the
    // setup that was encoded. Where the image carries such a text, it can match only if decoding
    // wrote it.
    setup::Setup decoded = setup::Setup::newWithDefaults(textsOf({}));
    const common::Status st = decoded.decodeImage(made.encodeImage(), QStringLiteral("6.56"));
    ASSERT_TRUE(st.isOk()) << st.error().toStdString();
    samples::forEachMember(
        made.data(), decoded.data(),
        [](const GroupDesc &g, int n, const MemberDesc &m, int i, const Value &expected, const Value &got) {
            // Members that the image does not carry keep what the target held before and would
            // differ for no fault of the decoder. Those in the Fw652 area are left out as well,
            // since the image is decoded as firmware 6.56.
            if (m.inImage() && m.area != Area::Fw652) {
                EXPECT_EQ(got, expected) << memberLabel(g, n, m, i).toStdString();
            }
        });
}

TEST(NewSetup, TakesTerminalTextsAndNamesFromTheRealMessageLibrary)
{
    // Everything below depends on the library, so the test stops here if it cannot be loaded.
    ASSERT_TRUE(common::messages::loadMessageLibrary(QStringLiteral(PARVEL_MESSAGE_LIBRARY)));
    const setup::Setup s = setup::Setup::newWithDefaults();
    // Freed before the first check, so the setup must hold its own copies of the texts and must
    // not go back to the library when it is read.
    common::messages::freeMessageLibrary();

    QStringList switchTerminals;
    for (const auto in : s.switchInputs())
        switchTerminals << in.Terminal();
    EXPECT_EQ(switchTerminals,
              QStringList({"7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18"}));

    struct AnalogCase {
        int channel;
        const char *terminal;
        int inputType;
    };
    // The channels are picked where the pattern changes. From 6 to 11 the terminals advance by two
    // per channel, so 3-4 becomes 13-14 after five steps, and from 12 on the input type is 4
    // instead of 0.
    for (const AnalogCase c : {AnalogCase{1, "19-20", 0}, AnalogCase{5, "27-28 (ZL-2:1-2)", 0},
                               AnalogCase{6, "ZL-2:3-4", 0}, AnalogCase{11, "ZL-2:13-14", 0},
                               AnalogCase{12, "J1939/J1587", 4}, AnalogCase{17, "J1939/J1587", 4}}) {
        EXPECT_EQ(s.analogInputs().item(c.channel)->Terminal(), c.terminal) << c.channel;
        EXPECT_EQ(s.analogInputs().item(c.channel)->InputType(), c.inputType) << c.channel;
    }

    // The terminal card's K7 and K9 in use with their functions.
    ASSERT_EQ(s.terminalCardRelays().count(), 2);
    // The item number is not the relay number: item 1 is K7 and item 2 is K9.
    EXPECT_EQ(s.terminalCardRelays().item(1)->Name(), "K7");
    EXPECT_EQ(s.terminalCardRelays().item(1)->FunctionCode(), 62);
    EXPECT_TRUE(s.terminalCardRelays().item(1)->InUse());
    EXPECT_EQ(s.terminalCardRelays().item(2)->Name(), "K9");
    EXPECT_EQ(s.terminalCardRelays().item(2)->FunctionCode(), 82);
    EXPECT_TRUE(s.terminalCardRelays().item(2)->InUse());
    EXPECT_TRUE(s.terminalCardRelays().item(2)->Text().isEmpty());

    // Four speed relays named by the library, codes 74-77, not in use.
    ASSERT_EQ(s.speedRelays().count(), 4);
    for (int n = 1; n <= 4; ++n) {
        // Positions count from 0 and relay numbers from 1, hence n - 1 here, while the function
        // code is 73 + n, so relay 1 has 74 and relay 4 has 77.
        EXPECT_EQ(s.speedRelays().numberAt(n - 1), n);
        EXPECT_EQ(s.speedRelays().item(n)->Name(), QStringLiteral("Speed Relay %1").arg(n));
        EXPECT_EQ(s.speedRelays().item(n)->FunctionCode(), 73 + n);
        EXPECT_FALSE(s.speedRelays().item(n)->InUse());
    }
    EXPECT_EQ(s.relayCardRelays().count(), 14);
    EXPECT_EQ(s.additionalSwitchInputs().item(1)->Terminal(), 61);
    EXPECT_EQ(s.additionalSwitchInputs().item(2)->Terminal(), 62);
}

TEST(NewSetup, TextsTheLibraryLacksLeaveTerminalsEmptyAndSpeedRelaysOut)
{
    const setup::Setup some = setup::Setup::newWithDefaults(textsOf(kSomeTexts));
    EXPECT_EQ(some.switchInputs().item(1)->Terminal(), "7");
    EXPECT_EQ(some.switchInputs().item(2)->Terminal(), "");
    // A speed relay without a name is not created at all, unlike a switch input, which stays with
    // an empty terminal. The others are not moved up: relay 3 keeps its number and its code 73 + 3
    // = 76.
    ASSERT_EQ(some.speedRelays().count(), 2);
    EXPECT_EQ(some.speedRelays().item(1)->Name(), "Relay one");
    EXPECT_EQ(some.speedRelays().item(3)->Name(), "Relay three");
    EXPECT_EQ(some.speedRelays().item(3)->FunctionCode(), 76);

    const setup::Setup none = setup::Setup::newWithDefaults(textsOf({}));
    EXPECT_EQ(none.speedRelays().count(), 0);
    ASSERT_EQ(none.terminalCardRelays().count(), 2) << "the terminal card's relays need no text";
    EXPECT_EQ(none.terminalCardRelays().item(1)->Name(), "");
    EXPECT_EQ(none.terminalCardRelays().item(1)->FunctionCode(), 62);
    // The input type comes from the channel and not from the terminal text, so it is right even
    // when the library has nothing.
    EXPECT_EQ(none.analogInputs().item(14)->InputType(), 4);
}

TEST(NewSetup, ALibraryNameLongerThanTheMemberIsCutToFit)
{
    const setup::Setup s = setup::Setup::newWithDefaults(textsOf({{6000, "Relay K7 of the card"}}));
    // The text has 20 characters and only the first 8 are kept. A setter would refuse a name that
    // is too long, as add() does, but a new setup has to be made whatever the library says, so it
    // is shortened instead.
    EXPECT_EQ(s.terminalCardRelays().item(1)->Name(), "Relay K7");
    setup::Setup loaded;
    // Loading back shows that the shortened name is one the project file accepts.
    EXPECT_TRUE(loaded.loadBytes(s.saveBytes()).isOk());
}

TEST(NewSetup, ValuesOutsideThePagesLimitsAreKeptBySettersFileAndImage)
{
    setup::Setup s = setup::Setup::newWithDefaults(textsOf(kSomeTexts));
    struct Case {
        const char *what;
        common::Status set;
        const MemberDesc &member;
        Value value;
    };
    // The setters run in order while the array is built, so s already holds all seven values when
    // the loop starts. Each value is repeated as a Value because withinLimits() takes the number
    // itself and not the setup.
    const Case cases[] = {
        {"mode 99", s.mainSettings().SetOperationMode(99), describe(MainMember::OperationMode),
         Value(qint64(99))},
        {"light delay 255", s.mainSettings().SetLCDLightDelay(255), describe(MainMember::LCDLightDelay),
         Value(qint64(255))},
        {"DM1 interval 0", s.mainSettings().SetDM1Interval(0), describe(MainMember::DM1Interval),
         Value(qint64(0))},
        {"pickup source 7", s.speedSensorSettings().SetPickupSource(0, 7),
         describe(SpeedSensorMember::PickupSource), Value(qint64(7))},
        {"overspeed 9000", s.speedSensorSettings().SetOverspeed(9000), describe(SpeedSensorMember::Overspeed),
         Value(qint64(9000))},
        {"alarm 40 V", s.batterySettings().SetLowBatteryVoltage(40),
         describe(BatteryMember::LowBatteryVoltage), Value(40.0)},
        {"switch action 9", s.switchInputs().item(3)->SetAction(9), describe(SwitchInputMember::Action),
         Value(qint64(9))},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(c.set.isOk()) << c.what << ": " << c.set.error().toStdString();
        // Makes sure that the case still tests something: if a limit were widened to include the
        // value, the setter accepting it would prove nothing. Setters check only the range of the
        // member's kind, so mode 99 passes although no page offers it.
        EXPECT_FALSE(withinLimits(c.member, c.value)) << c.what;
    }

    setup::Setup loaded;
    const common::Status st = loaded.loadBytes(s.saveBytes());
    ASSERT_TRUE(st.isOk()) << st.error().toStdString();
    // All members are compared, so a loader that pulled a value back to its limit, or replaced it
    // by a default, would be noticed.
    expectSameData(s.data(), loaded.data(), "file");
    EXPECT_EQ(loaded.mainSettings().OperationMode(), 99);
    EXPECT_EQ(loaded.switchInputs().item(3)->Action(), 9);

    // Decoding starts from a blank setup, so 99, 7 and 9000 can come only from the image.
    setup::Setup decoded;
    ASSERT_TRUE(decoded.decodeImage(s.encodeImage(), QStringLiteral("6.56")).isOk());
    EXPECT_EQ(decoded.mainSettings().OperationMode(), 99);
    EXPECT_EQ(decoded.speedSensorSettings().PickupSource(0), 7);
    EXPECT_EQ(decoded.speedSensorSettings().Overspeed(), 9000);
}
