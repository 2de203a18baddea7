// What the relay function picker offers and which entry it preselects.

#include "relays/PickerEntries.h"
#include "RelayTexts.h"

#include <gtest/gtest.h>

using namespace relays;

namespace {

// Works on a setup of its own. Each query builds the entries afresh from it, so a change made
// between two queries shows in the second.
class RelayPickerEntries : public RelayTestBase {
protected:
    QStringList keys() const
    {
        // Keeps the order of the offer. A key is a mark for the kind of entry followed by its
        // code: "*" for a fixed function, D for a switch input, A for an analog input and S for a
        // speed relay.
        QStringList out;
        for (const PickerEntry &e : pickerEntries(project))
            out << e.key;
        return out;
    }
    PickerEntry entryWithKey(const QString &key) const
    {
        for (const PickerEntry &e : pickerEntries(project)) {
            if (e.key == key)
                return e;
        }
        // A key that is not on offer gives an entry with default members instead of failing the
        // test.
        return {};
    }
    // Returned by value, yet its setters write to the project: the entries built afterwards follow
    // them.
    setup::AnalogInput analog(int n) { return *project.analogInputs().item(n); }
    setup::SwitchInput switchInput(int n) { return *project.switchInputs().item(n); }

    setup::Setup project;
};

TEST_F(RelayPickerEntries, OnlyNamedFixedFunctionsSortedByName)
{
    // Has to run before the first query, since the expected names and order belong to these texts.
    useEdgeCaseTexts();
    EXPECT_EQ(keys(), (QStringList{"*19", "*61", "*63", "*82", "*18", "*62", "*20", "*60"}))
        << "by character codes: the second mark first, equal names by code, lower case last";
    EXPECT_EQ(entryWithKey("*18").text, "Overspeed");
    EXPECT_EQ(entryWithKey("*18").image, 2);
    EXPECT_EQ(entryWithKey("*62").image, 1);
}

TEST_F(RelayPickerEntries, SwitchInputsByTheirLevel)
{
    switchInput(3).SetActive(true);
    switchInput(3).SetAction(1);
    switchInput(3).SetDescription("Oil pressure");
    switchInput(4).SetActive(true);
    switchInput(4).SetAction(3);
    switchInput(4).SetSwitchType(1);
    switchInput(5).SetAction(2); // not active

    // Switch inputs stand before the fixed functions, and 195 comes before 4, so they are not in
    // numeric order of their codes.
    EXPECT_EQ(keys().mid(0, 2), (QStringList{"D195", "D4"}));
    EXPECT_EQ(entryWithKey("D195").text, "SW3, Oil pressure");
    EXPECT_EQ(entryWithKey("D195").image, 5);
    EXPECT_EQ(entryWithKey("D4").image, 10);
}

TEST_F(RelayPickerEntries, TwoLevelAnalogInputIsOfferedTwiceWarningFirst)
{
    analog(2).SetActive(true);
    analog(2).SetAction(5);
    analog(2).SetActionDirection(1);
    analog(2).SetDescription("Coolant");
    analog(7).SetActive(true);
    analog(7).SetAction(1);

    // Action 5 gives input 2 two entries, 206 for the warning and 14 for the shutdown, which stay
    // together ahead of input 7 with its single entry.
    EXPECT_EQ(keys().mid(0, 3), (QStringList{"A206", "A14", "A221"}));
    EXPECT_EQ(entryWithKey("A206").text, "AI2, (WARNING) Coolant");
    EXPECT_EQ(entryWithKey("A206").image, 18);
    EXPECT_EQ(entryWithKey("A14").text, "AI2, (SHUTDOWN) Coolant");
    EXPECT_EQ(entryWithKey("A14").image, 22);
}

TEST_F(RelayPickerEntries, J1939InputWithoutActionKeepsItsSuffix)
{
    analog(4).SetActive(true);
    // Type 4 is J1939. It alone puts the input on offer, since no action is set here.
    analog(4).SetInputType(4);
    analog(4).SetDescription("Boost");
    analog(5).SetActive(true); // no action, wired: nothing to offer
    EXPECT_EQ(entryWithKey("A16").text, "AI4, Boost   J1939");
    EXPECT_EQ(entryWithKey("A16").image, 34);
    EXPECT_FALSE(keys().contains("A17"));
}

TEST_F(RelayPickerEntries, EngineBusInputsAreNeverOffered)
{
    // Active, with an action and of type J1939: input 4 was offered above with less, so only the
    // input numbers can keep these out.
    for (int n = 12; n <= 17; ++n) {
        analog(n).SetActive(true);
        analog(n).SetAction(4);
        analog(n).SetInputType(4);
    }
    for (const QString &key : keys())
        EXPECT_FALSE(key.startsWith('A')) << key.toStdString();
    EXPECT_EQ(keys().count("*35"), 1) << "the fixed function 35 stays the only entry with its code";
}

TEST_F(RelayPickerEntries, SpeedRelaysInUse)
{
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(project.speedRelays().add(n, QString()));
        // Relays 1 to 4 get the codes 74 to 77. Only relay 2 is put in use below, so S75 is the
        // entry expected.
        project.speedRelays().item(n)->SetFunctionCode(quint8(73 + n));
    }
    project.speedRelays().item(2)->SetInUse(true);
    project.speedRelays().item(2)->SetSpeed(1450);
    EXPECT_EQ(keys().first(), "S75");
    EXPECT_EQ(entryWithKey("S75").text, "Speed Relay 2, 1450 RPM");
    EXPECT_EQ(entryWithKey("S75").image, 3);
    EXPECT_TRUE(entryWithKey("S75").warning.isEmpty());
}

// A speed the unit cannot take (as a file may bring it) stays on offer,
// with the range it must lie in; the transmit refuses it.
TEST_F(RelayPickerEntries, ASpeedRelayOutsideTheSpeedLimitsIsOfferedWithItsRange)
{
    ASSERT_TRUE(project.speedRelays().add(1, QString()));
    auto relay = *project.speedRelays().item(1);
    ASSERT_TRUE(relay.SetFunctionCode(74) && relay.SetInUse(true));
    // One value just above the upper limit and one below zero. The setter accepts both, so the
    // range is judged when the entry is built.
    for (const int speed : {6001, -50}) {
        ASSERT_TRUE(relay.SetSpeed(qint16(speed)));
        const PickerEntry entry = entryWithKey("S74");
        EXPECT_EQ(entry.text, QStringLiteral("Speed Relay 1, %1 RPM").arg(speed));
        EXPECT_EQ(entry.warning, "Relay Activate Speed must be between 0 and 6000 RPM!") << speed;
    }
    // The limit itself is still allowed, so the warning goes away.
    ASSERT_TRUE(relay.SetSpeed(6000));
    EXPECT_TRUE(entryWithKey("S74").warning.isEmpty());
}

TEST_F(RelayPickerEntries, PreselectionByTheCodesKind)
{
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(project.speedRelays().add(n, QString()));
    // Code 0 preselects nothing.
    EXPECT_EQ(pickerKeyOf(0, project), std::nullopt);
    EXPECT_EQ(pickerKeyOf(195, project), "D195");
    // With four relays the codes used above end at 77, so 78 stays a fixed function while 76
    // belongs to a speed relay.
    EXPECT_EQ(pickerKeyOf(78, project), "*78") << "also with four speed relays";
    EXPECT_EQ(pickerKeyOf(76, project), "S76");
    EXPECT_EQ(pickerKeyOf(225, project), "A225");
    EXPECT_EQ(pickerKeyOf(38, project), std::nullopt) << "a code no entry carries";
    // The way back drops the mark and keeps the number.
    EXPECT_EQ(codeOfPickerKey("D195"), 195);
    EXPECT_EQ(codeOfPickerKey("*62"), 62);
}

} // namespace
