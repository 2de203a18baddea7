// The setup model: the blank setup that files are read into, collections and keys,
// member ranges, change tracking.
#include "Samples.h"
#include "common/UnitCharset.h"
#include "common/Windows1252.h"

#include "setup/MemberTable.h"
#include "setup/UnitText.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace setup;

TEST(SetupModel, ConstructedSetupIsBlankWithFixedEntries)
{
    // The qualified name is needed despite the using directive: inside a test body plain Setup
    // would find a member of that name in testing::Test, which googletest declares to catch
    // misspelled SetUp functions.
    setup::Setup s;
    EXPECT_FALSE(s.changed());
    EXPECT_FALSE(s.hasFile());
    EXPECT_EQ(s.switchInputs().count(), 12);
    EXPECT_EQ(s.analogInputs().count(), 17);
    EXPECT_EQ(s.additionalSwitchInputs().count(), 2);
    EXPECT_EQ(s.relayCardRelays().count(), 14);
    EXPECT_EQ(s.spnAlarms().count(), 64);
    // These two collections have no fixed entries; items exist only after add().
    EXPECT_EQ(s.speedRelays().count(), 0);
    EXPECT_EQ(s.terminalCardRelays().count(), 0);
    EXPECT_EQ(s.additionalSwitchInputs().item(2)->Terminal(), 62);
    EXPECT_EQ(s.mainSettings().OperationMode(), 0);
    EXPECT_EQ(s.infoText().Text(), QString());
    EXPECT_EQ(s.serviceSettings().count(), 4);

    // Every member of every item is blank.
    const SetupData blank = blankSetupData();
    // The walk needs two data sets of the same shape. The second value is ignored here, since each
    // member is compared with the blank value of its kind.
    samples::forEachMember(
        s.data(), blank,
        [](const GroupDesc &g, int n, const MemberDesc &m, int i, const Value &got, const Value &) {
            // The terminal numbers of these two inputs are fixed, as the 62 above shows, so they
            // are the one member that is not blank in a new object.
            if (g.id == Group::AdditionalSwitchInput && QLatin1String(m.name) == QLatin1String("Terminal"))
                return;
            EXPECT_EQ(got, blankValue(m.kind)) << memberLabel(g, n, m, i).toStdString();
        });
}

TEST(SetupModel, ItemsAreFoundByStarKeyNumberTextOrNumberAndEnumeratedInOrder)
{
    setup::Setup s;
    // Writes through one key form and reads through the other two, which shows that all three
    // reach the same item.
    ASSERT_TRUE(s.analogInputs().item("*7")->SetDescription("Lube oil"));
    EXPECT_EQ(s.analogInputs().item("7")->Description(), "Lube oil");
    EXPECT_EQ(s.analogInputs().item(7)->Description(), "Lube oil");
    EXPECT_EQ(s.analogInputs().item(7)->traceChannel(), 7);
    // With 17 inputs both 0 and 18 are out of range. The others fail as text: nothing after the
    // star, letters before or after the digits, or a sign, which a plain number conversion would
    // have accepted in "+7".
    for (const QString key : {"*0", "*18", "", "*", "x7", "*7x", "*+7", "0"})
        EXPECT_FALSE(s.analogInputs().item(key).has_value()) << key.toStdString();

    int expected = 1;
    for (const SwitchInput in : s.switchInputs())
        EXPECT_EQ(in.traceChannel(), expected++);
    // The counter ends one past the last channel, so 13 proves that exactly 12 inputs were
    // visited.
    EXPECT_EQ(expected, 13);

    // A collection without fixed entries keeps the order of its Adds.
    ASSERT_TRUE(s.terminalCardRelays().add(2, "", "K9"));
    ASSERT_TRUE(s.terminalCardRelays().add(1, "", "K7"));
    QStringList names;
    for (const Relay r : s.terminalCardRelays())
        names << r.Name();
    EXPECT_EQ(names, QStringList({"K9", "K7"}));
}

TEST(SetupModel, AddReturnsTheNewItemAndMakesAnExistingOneAnew)
{
    setup::Setup s;
    // Gives the existing item a value that add() has to wipe. Input 3 then has the new terminal
    // and a delay of 0, and the count stays at 12 because the number was already taken.
    ASSERT_TRUE(s.switchInputs().item(3)->SetDelay(9));
    auto added = s.switchInputs().add(3, "9");
    ASSERT_TRUE(added);
    EXPECT_EQ(added.value().Terminal(), "9");
    EXPECT_EQ(added.value().Delay(), 0);
    EXPECT_EQ(s.switchInputs().count(), 12);

    auto relay = s.speedRelays().add(1, "Speed Relay 1");
    ASSERT_TRUE(relay);
    // The returned item is a handle into the setup and not a copy: the code set through it is read
    // back through the collection on the next line.
    ASSERT_TRUE(relay.value().SetFunctionCode(74));
    EXPECT_EQ(s.speedRelays().item("*1")->FunctionCode(), 74);
    EXPECT_TRUE(s.changed());

    struct Refused {
        const char *what;
        bool ok;
    };
    // Each add() runs while the array is built, and the loop below only looks at the results.
    const Refused refused[] = {
        {"number 0", bool(s.switchInputs().add(0, "x"))},
        {"number past the capacity", bool(s.switchInputs().add(13, "x"))},
        {"speed relay 5", bool(s.speedRelays().add(5, "x"))},
        {"name too long for the unit", bool(s.terminalCardRelays().add(1, "", "K123456789"))},
    };
    for (const Refused &r : refused)
        EXPECT_FALSE(r.ok) << r.what;
    // The name was refused after a valid number, so this makes sure that no half-made item was
    // left behind.
    EXPECT_FALSE(s.terminalCardRelays().item(1).has_value());
}

TEST(SetupModel, RefusedValuesNameTheMemberAndChangeNothing)
{
    setup::Setup s;
    auto main = s.mainSettings();
    auto analog = *s.analogInputs().item(4);
    auto service = s.serviceSettings();
    struct Case {
        const char *member;
        common::Status status;
    };
    // A record is refused as a whole when one of its fields cannot be stored, here an infinite
    // resolution.
    SignalRecord badSignal;
    badSignal.Resolution = std::numeric_limits<float>::infinity();
    // All setters have run by the time the array is complete, so the checks after the loop see the
    // sum of their effects. Most cases lie just past an edge: 256 for a byte, 65536 for an
    // unsigned word, 31 characters where 30 fit. 1e39 is finite as a double but exceeds the
    // largest single, about 3.4e38.
    const Case cases[] = {
        {"MainSettings.Language", main.SetLanguage(256)},
        {"MainSettings.Language", main.SetLanguage(-1)},
        {"MainSettings.OwnMID", main.SetOwnMID(40000)},
        {"MainSettings.HiddenWord1", main.SetHiddenWord1(65536)},
        {"MainSettings.OperationMode", main.SetOperationMode(-3)},
        {"MainSettings.Password", main.SetPassword("123456789")},
        {"MainSettings.Password", main.SetPassword(QString(QChar(0x3A9)))},
        {"MainSettings.ProjectName", main.SetProjectName(QString("a") + QChar(0) + "b")},
        {"AnalogInput 4 Description", analog.SetDescription(QString(31, 'x'))},
        {"AnalogInput 4 Description", analog.SetDescription(QStringLiteral("Ω sensor"))},
        {"AnalogInput 4 Limit(2)", analog.SetLimit(2, 5)},
        {"AnalogInput 4 Limit(-1)", analog.SetLimit(-1, 5)},
        {"AnalogInput 4 Signal", analog.SetSignal(badSignal)},
        {"ServiceSettings.NextServiceAt(1)", service.SetNextServiceAt(1, 2560000)},
        {"ServiceSettings.Text(0)", service.SetText(0, QString(39, 'x'))},
        {"SpeedSensorSettings.OverspeedShutdownDelay",
         s.speedSensorSettings().SetOverspeedShutdownDelay(1e39)},
        {"SpeedSensorSettings.OverspeedShutdownDelay",
         s.speedSensorSettings().SetOverspeedShutdownDelay(std::nan(""))},
        {"InfoText.Text", s.infoText().SetText(QString(39, 'h'))},
        {"InfoText.Text",
         s.infoText().SetText(QStringLiteral("h\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9"))},
        {"Setup.StopTimeOverride", s.SetStopTimeOverride(300)},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(c.status.isOk()) << c.member;
        // The message has to begin with the label of the member, including the item number and the
        // index where there is one, so that a user can find the field.
        EXPECT_TRUE(c.status.error().startsWith(QLatin1String(c.member))) << c.status.error().toStdString();
    }
    EXPECT_FALSE(s.changed());
    // Compares the data itself as well, since changed() alone would not reveal a value written
    // without setting the flag.
    samples::forEachMember(
        s.data(), blankSetupData(),
        [](const GroupDesc &g, int n, const MemberDesc &m, int i, const Value &got, const Value &blank) {
            EXPECT_EQ(got, blank) << memberLabel(g, n, m, i).toStdString();
        });

    // The edges of the ranges are taken.
    EXPECT_TRUE(main.SetLanguage(255));
    EXPECT_TRUE(main.SetOwnMID(-32768));
    EXPECT_TRUE(main.SetHiddenWord4(65535));
    EXPECT_TRUE(service.SetNextServiceAt(3, 2559999));
    // Thirty accented letters fit, so the length counts characters and not UTF-8 bytes, of which
    // there would be 60.
    EXPECT_TRUE(analog.SetDescription(QString(30, u'é')));
    // The largest text taken has 38 characters in a line and 9 lines. The refused ones above have
    // 39 characters and 10 lines.
    EXPECT_TRUE(
        s.infoText().SetText(QString(38, 'h') + QStringLiteral("\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8")));
}

TEST(SetupModel, ChangedFollowsRealChangesOnly)
{
    setup::Setup s;
    ASSERT_TRUE(s.mainSettings().SetOperationMode(0)); // the value it holds
    EXPECT_FALSE(s.changed());
    ASSERT_TRUE(s.batterySettings().SetLowBatteryVoltage(25.5));
    EXPECT_TRUE(s.changed());
    s.clearChanged();
    ASSERT_TRUE(s.batterySettings().SetLowBatteryVoltage(25.5)); // a Single compares as stored
    ASSERT_TRUE(s.speedSensorSettings().SetOverspeedShutdownDelay(0.1));
    s.clearChanged();
    // 0.1 has no exact single. Comparing the given double with the stored 0.1f would find a
    // difference and mark the setup as changed, so the value must be narrowed before it is
    // compared.
    ASSERT_TRUE(s.speedSensorSettings().SetOverspeedShutdownDelay(0.1));
    EXPECT_FALSE(s.changed());
    EXPECT_FLOAT_EQ(s.speedSensorSettings().OverspeedShutdownDelay(), 0.1f);
}

TEST(SetupModel, SwapSPNAlarmsExchangesContentsButNotNumbers)
{
    setup::Setup s;
    ASSERT_TRUE(s.spnAlarms().item(3)->SetSPN(190));
    ASSERT_TRUE(s.spnAlarms().item(3)->SetText("Overspeed"));
    ASSERT_TRUE(s.spnAlarms().item(60)->SetSPN(100));
    ASSERT_TRUE(s.swapSPNAlarms(3, 60));
    EXPECT_EQ(s.spnAlarms().item(3)->SPN(), 100);
    EXPECT_EQ(s.spnAlarms().item(60)->SPN(), 190);
    EXPECT_EQ(s.spnAlarms().item(60)->Text(), "Overspeed");
    // Only the contents move. The number belongs to the place, so item 60 still says 60 after it
    // has taken over SPN 190 and its text.
    EXPECT_EQ(s.spnAlarms().item(60)->Number(), 60);
    // numberAt() takes a position counted from 0, so position 2 is alarm 3.
    EXPECT_EQ(s.spnAlarms().numberAt(2), 3);
    // With 64 alarms 0 and 65 are the first numbers outside, tried once in each argument.
    EXPECT_FALSE(s.swapSPNAlarms(0, 3));
    EXPECT_FALSE(s.swapSPNAlarms(3, 65));
}

TEST(SetupModel, EveryMemberCanBeSetThroughTheInterface)
{
    // setupFromData() writes the sample through the setters, and the walk compares what arrived. A
    // setter that stores into the wrong member shows up as a difference here.
    const SetupData want = samples::populatedData();
    const setup::Setup s = samples::setupFromData(want);
    samples::forEachMember(
        want, s.data(),
        [](const GroupDesc &g, int n, const MemberDesc &m, int i, const Value &expected, const Value &got) {
            EXPECT_EQ(got, expected) << memberLabel(g, n, m, i).toStdString() << " " << samples::show(got);
            // Guards the sample itself: a blank value would match an untouched member, and a
            // setter that does nothing would pass.
            EXPECT_NE(expected, blankValue(m.kind))
                << memberLabel(g, n, m, i).toStdString() << " sample is blank";
        });
}

TEST(SetupModel, LastTransferIsRecorded)
{
    setup::Setup s;
    // A fixed time is handed in, so the result does not depend on the clock.
    const QDateTime when(QDate(2025, 1, 2), QTime(3, 4, 5));
    s.recordTransfer("6.52", true, when);
    EXPECT_EQ(s.mainSettings().LastFirmwareVersion(), "6.52");
    EXPECT_TRUE(s.mainSettings().LastTransferReceived()); // True: transmitted to the unit
    EXPECT_EQ(s.mainSettings().LastTransferTime(), when);
    EXPECT_TRUE(s.changed());
}

TEST(SetupModel, EveryKeyTheUnitTextFilterPassesIsStored)
{
    setup::Setup s;
    auto analog = *s.analogInputs().item(4);
    for (int code = 32; code < 256; ++code) {
        // A result of 0 means that the filter drops the key. Any other result is the code to
        // store, which may differ from the one typed, so the character is made from passed and not
        // from code.
        const int passed = common::unitTextKey(code);
        if (passed == 0)
            continue;
        const QString typed(common::windows1252ToChar(std::uint8_t(passed)));
        EXPECT_TRUE(analog.SetDescription(typed)) << "code " << code;
    }
    EXPECT_EQ(common::unitTextKey(159), 0) << "the unit shows ƒ at 159, not Ÿ";
}
TEST(UnitText, TextsTheUnitCanShow)
{
    // Long texts, so that a character past the first blocks of a text decides too.
    const QString ascii = QStringLiteral("Engine Coolant Filter Differential Pressure ~\x7f");
    struct Case {
        QString text;
        bool shown;
    };
    // The text has 46 characters, so the last case puts U+0100 at index 93, behind an accented
    // letter that is allowed. A check that stops at the first block, or at the first character
    // beyond ASCII, would miss it.
    const Case cases[] = {
        {QString(), true},
        {ascii, true},
        {ascii + QStringLiteral("\u00c5"), true},  // Å has a code in the unit's set
        {ascii + QStringLiteral("\u20ac"), false}, // the euro sign has none
        {QStringLiteral("\u20ac") + ascii, false},
        {ascii + QStringLiteral("\u00c5") + ascii + QStringLiteral("\u0100"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(setup::unittext::encodable(c.text), c.shown) << c.text.toStdString();
}

TEST(MemberTable, EveryGroupHasOneDescriptionFoundByItsId)
{
    // Stops here on a wrong size. With the right size and no id seen twice, the loop over Group(i)
    // then proves that the ids fill 0 to kGroupCount - 1 without a gap.
    ASSERT_EQ(allGroups().size(), kGroupCount);
    std::set<int> seen;
    for (const GroupDesc &d : allGroups())
        EXPECT_TRUE(seen.insert(int(d.id)).second) << d.name << " is described twice";
    for (std::size_t i = 0; i < kGroupCount; ++i)
        EXPECT_EQ(groupDesc(Group(i)).id, Group(i)) << i;
    EXPECT_STREQ(groupDesc(Group::TerminalCardRelay).collection, "TerminalCardRelays");
    EXPECT_STREQ(groupDesc(Group::General).name, "Setup");
}

// Through a const Setup nothing can be changed: its settings objects and
// collection items come without setters and its collections without add.
template <typename H>
concept CanSetOperationMode = requires(H h)
{
    // An expression that does not compile makes the concept false instead of stopping the build,
    // which is what lets a missing setter be tested at all.
    h.SetOperationMode(1);
};
template <typename C>
concept CanSetSensorMax = requires(C c)
{
    c.item(1)->SetSensorMax(1000);
};
template <typename C>
concept CanAddSpeedRelay = requires(C c)
{
    c.add(1, QString());
};
// Each refusal is paired with the same question on a changeable Setup. If a setter were renamed,
// the negative assertion alone would still hold for the wrong reason, but the positive one would
// fail to compile.
static_assert(CanSetOperationMode<decltype(std::declval<setup::Setup &>().mainSettings())>);
static_assert(!CanSetOperationMode<decltype(std::declval<const setup::Setup &>().mainSettings())>);
static_assert(CanSetSensorMax<decltype(std::declval<setup::Setup &>().analogInputs())>);
static_assert(!CanSetSensorMax<decltype(std::declval<const setup::Setup &>().analogInputs())>);
static_assert(CanAddSpeedRelay<decltype(std::declval<setup::Setup &>().speedRelays())>);
static_assert(!CanAddSpeedRelay<decltype(std::declval<const setup::Setup &>().speedRelays())>);

TEST(SetupModel, AConstSetupReadsTheSameValuesThroughItsViews)
{
    setup::Setup s;
    ASSERT_TRUE(s.mainSettings().SetOperationMode(3));
    ASSERT_TRUE(s.analogInputs().item(4)->SetSensorMax(1000));
    ASSERT_TRUE(s.terminalCardRelays().add(2, "T2", "Horn"));
    // Reading through a const reference selects the const overloads, whose view types differ from
    // those used for writing above.
    const setup::Setup &read = s;
    EXPECT_EQ(read.mainSettings().OperationMode(), 3);
    EXPECT_EQ(read.analogInputs().item("*4")->SensorMax(), 1000);
    ASSERT_EQ(read.terminalCardRelays().count(), 1);
    EXPECT_EQ((*read.terminalCardRelays().begin()).Name(), "Horn");
    EXPECT_EQ(read.terminalCardRelays().item(2)->Number(), 2);
}
