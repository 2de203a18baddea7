// The rows of the two relay lists: fill, the full refresh with its marks,
// the shared entries, copy and move.

#include "RelayTexts.h"
#include "relays/RelayFunctionCode.h"
#include "relays/RelayRowBuilder.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace relays;

namespace {

// Gives each test the real texts and its own default setup. The rows stay in a member so that a
// test can refresh the same rows twice and see what survives.
class RelayRowsFixture : public RelayTestBase {
protected:
    void SetUp() override
    {
        RelayTestBase::SetUp();
        project = setup::Setup::newWithDefaults();
    }

    // Returns a handle by value, yet what is set through it reaches the setup, as the later reads
    // through new handles show. Entries count from 1, and the number must exist because the result
    // is dereferenced unchecked.
    setup::Relay entry(Card card, int n) { return *entriesOf(project, card).item(n); }
    // Leaves the entry's text alone, so a text found later was stored by a refresh or by the test
    // itself. A failed ASSERT here ends only this helper, not the calling test.
    void give(Card card, int n, int code)
    {
        ASSERT_TRUE(entry(card, n).SetFunctionCode(quint8(code)));
        ASSERT_TRUE(entry(card, n).SetInUse(true));
    }
    // The row after a fill and a full refresh, as the Relays page shows it.
    RelayRow refreshed(Card card, int n)
    {
        // Starting from a new fill means that no mark of an earlier refresh can reach the row that
        // is returned.
        rows = filledRows(project, card);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(refreshRows(rows, project, card));
        return *findRow(rows, QStringLiteral("*%1").arg(n));
    }
    setup::SwitchInput switchInput(int n) { return *project.switchInputs().item(n); }
    setup::AnalogInput analogInput(int n) { return *project.analogInputs().item(n); }

    setup::Setup project;
    QList<RelayRow> rows;
};

using RelayListFill = RelayRowsFixture;

// The fill numbers the keys from 1 in both lists, while the terminal list labels its entries 1 and
// 2 as K7 and K9. Those two already hold functions 62 and 82 in a default setup; the relay card
// starts empty, with picture 0.
TEST_F(RelayListFill, NewSetupShowsFourteenFreeEntriesAndK7K9)
{
    const QList<RelayRow> card = filledRows(project, Card::RelayCard);
    ASSERT_EQ(card.size(), 14);
    EXPECT_EQ(card[0].key, "*1");
    EXPECT_EQ(card[13].text, "14");
    for (const RelayRow &row : card) {
        EXPECT_EQ(row.function, "");
        EXPECT_EQ(row.image, 0);
    }
    const QList<RelayRow> terminal = filledRows(project, Card::TerminalCard);
    ASSERT_EQ(terminal.size(), 2);
    EXPECT_EQ(terminal[0].text, "K7");
    EXPECT_EQ(terminal[0].function, "Standby Mode");
    EXPECT_EQ(terminal[1].text, "K9");
    EXPECT_EQ(terminal[1].function, "Generator Breaker Disconnect");
    EXPECT_EQ(terminal[1].image, image::kEvent);
    EXPECT_TRUE(entry(Card::TerminalCard, 1).InUse());
    EXPECT_EQ(entry(Card::TerminalCard, 2).FunctionCode(), 82);
}

using RelayListRefresh = RelayRowsFixture;

// Runs the same entry through both states of its input. The mark goes into the row's function, tag
// and colour, but the text stored in the entry stays without it, or the mark would outlast its
// cause.
TEST_F(RelayListRefresh, SwitchInputRowAndItsNotActiveMark)
{
    switchInput(3).SetActive(true);
    switchInput(3).SetSwitchType(1);
    switchInput(3).SetAction(3);
    switchInput(3).SetDescription("Oil");
    give(Card::RelayCard, 3, 3);

    RelayRow row = refreshed(Card::RelayCard, 3);
    EXPECT_EQ(row.function, "SW3, Oil");
    EXPECT_EQ(row.image, 10);
    EXPECT_FALSE(row.red);
    EXPECT_EQ(row.tag, "");
    EXPECT_EQ(entry(Card::RelayCard, 3).Text(), "SW3, Oil");

    switchInput(3).SetActive(false);
    row = refreshed(Card::RelayCard, 3);
    EXPECT_EQ(row.function, "SW3, Oil - NOT ACTIVE!");
    EXPECT_TRUE(row.red);
    // The picture follows the state too: 10 for the active input becomes 16.
    EXPECT_EQ(row.image, 16);
    EXPECT_EQ(row.tag, "NOT ACTIVE");
    EXPECT_EQ(entry(Card::RelayCard, 3).Text(), "SW3, Oil") << "the entry keeps the unmarked text";
}

// Code 199 is the warning code of switch 7 (192 + 7). The warning picture takes the place of the
// one for the switch's action: an inactive switch with action 2 shows 12 under its plain code, as
// a later test expects, but 11 here.
TEST_F(RelayListRefresh, WarningCodeOfASwitchShowsTheWarningPicture)
{
    switchInput(7).SetActive(true);
    switchInput(7).SetAction(2);
    give(Card::RelayCard, 1, 199);
    EXPECT_EQ(refreshed(Card::RelayCard, 1).image, 5);
    switchInput(7).SetActive(false);
    EXPECT_EQ(refreshed(Card::RelayCard, 1).image, 11);
}

// One state of analog input 3 and the row it must give. A direction of 1 stands for a limit that
// trips below its value, and an empty tag also means that the row is not red.
struct AnalogCase {
    const char *name;
    Card card;
    int code;
    bool active;
    int action;
    int direction;
    int inputType;
    const char *function;
    int image;
    const char *tag;
};

void PrintTo(const AnalogCase &c, std::ostream *os)
{
    *os << c.name;
}

// Joins the fixture's setup helpers with the parameter interface, since TestWithParam would bring
// in a second ::testing::Test base.
class AnalogRelayRows : public RelayRowsFixture, public ::testing::WithParamInterface<AnalogCase> {};

// The card is a parameter because the same input can show another picture in the other list. Relay
// entry 1 is used since both cards have one.
TEST_P(AnalogRelayRows, ShowLevelMarksAndPicture)
{
    const AnalogCase &c = GetParam();
    setup::AnalogInput input = analogInput(3);
    input.SetActive(c.active);
    input.SetAction(c.action);
    input.SetActionDirection(c.direction);
    input.SetInputType(c.inputType);
    input.SetDescription("Temp");
    give(c.card, 1, c.code);

    const RelayRow row = refreshed(c.card, 1);
    EXPECT_EQ(row.function, c.function);
    EXPECT_EQ(row.image, c.image);
    EXPECT_EQ(row.tag, c.tag);
    // Red and the tag must agree in each case, so neither can be set without the other.
    EXPECT_EQ(row.red, QString(c.tag) != "");
    EXPECT_FALSE(entry(c.card, 1).Text().contains(" - ")) << "marks stay out of the entry";
}

// Code 15 is the plain code of input 3 and 207 its warning code (15 + 192). The level appears in
// the name only for actions with two levels: action 4 gives ALARM or WARNING, action 5 gives
// SHUTDOWN for the plain code. An inactive input loses the level and takes the mark instead.
// Without an action, a wired input (type 1) is marked NO ACTION, while types 3 and 4 are not; type
// 3 shows picture 17 on the relay card but 1 on the terminal card.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AnalogRelayRows,
    ::testing::Values(
        AnalogCase{"AlarmLevel", Card::RelayCard, 15, true, 4, 0, 0, "AI3, (ALARM) Temp", 19, ""},
        AnalogCase{"AlarmLevelBelow", Card::RelayCard, 15, true, 4, 1, 0, "AI3, (ALARM) Temp", 20, ""},
        AnalogCase{"WarningLevel", Card::RelayCard, 207, true, 4, 0, 0, "AI3, (WARNING) Temp", 17, ""},
        AnalogCase{"ShutdownLevelOfTwo", Card::RelayCard, 15, true, 5, 0, 0, "AI3, (SHUTDOWN) Temp", 21, ""},
        AnalogCase{"InactiveShutdown", Card::RelayCard, 15, false, 3, 0, 0, "AI3, Temp - NOT ACTIVE!", 29,
                   "NOT ACTIVE"},
        AnalogCase{"InactiveWithoutAction", Card::RelayCard, 15, false, 0, 0, 0, "AI3, Temp - NOT ACTIVE!",
                   33, "NOT ACTIVE"},
        AnalogCase{"WiredWithoutAction", Card::RelayCard, 15, true, 0, 0, 1, "AI3, Temp - NO ACTION!", 33,
                   "NO ACTION"},
        AnalogCase{"J1939WithoutAction", Card::RelayCard, 15, true, 0, 0, 4, "AI3, Temp   J1939", 34, ""},
        AnalogCase{"J1587WithoutActionOnRelayCard", Card::RelayCard, 15, true, 0, 0, 3, "AI3, Temp", 17, ""},
        AnalogCase{"J1587WithoutActionOnTerminalCard", Card::TerminalCard, 15, true, 0, 0, 3, "AI3, Temp", 1,
                   ""},
        AnalogCase{"RpmDependent", Card::TerminalCard, 15, true, 7, 1, 0, "AI3, Temp", 24, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RelayListRefresh, SpeedRelayRows)
{
    // Code 75 means speed relay 2 only while the setup has at least two of them, so the count is
    // checked before the rows are.
    ASSERT_EQ(project.speedRelays().count(), 4);
    give(Card::RelayCard, 2, 75);
    RelayRow row = refreshed(Card::RelayCard, 2);
    EXPECT_EQ(row.function, "Speed Relay 2 - NOT ACTIVE!");
    EXPECT_TRUE(row.red);
    EXPECT_EQ(row.image, image::kRelayOff);
    // Differs from the inputs, whose stored text never includes the mark.
    EXPECT_EQ(entry(Card::RelayCard, 2).Text(), "Speed Relay 2 - NOT ACTIVE!") << "its mark is its text";

    // The next refresh builds the text anew from the speed relay, so the stored mark disappears
    // without being removed by hand.
    project.speedRelays().item(2)->SetInUse(true);
    project.speedRelays().item(2)->SetSpeed(1450);
    row = refreshed(Card::RelayCard, 2);
    EXPECT_EQ(row.function, "Speed Relay 2, 1450 RPM");
    EXPECT_FALSE(row.red);
    EXPECT_EQ(row.image, image::kRelay);
}

TEST_F(RelayListRefresh, CodesTheSetupCannotBackAreNamedNotFailed)
{
    // Two speed relays, numbered 1 and 3: code 75 asks for a number that is
    // missing, code 76 lies beyond the count.
    project = setup::Setup();
    // With a count of 2, code 75 still decodes as speed relay 2 and the lookup of that number
    // finds nothing. Code 76 is past the count and decodes as a fixed function. Both must end up
    // with the name from the library.
    ASSERT_TRUE(project.speedRelays().add(1, QString()));
    ASSERT_TRUE(project.speedRelays().add(3, QString()));
    give(Card::RelayCard, 1, 75);
    give(Card::RelayCard, 2, 76);
    give(Card::RelayCard, 3, 99);
    rows = filledRows(project, Card::RelayCard);
    // The refresh has to report success here: a code without backing is a matter of naming, not an
    // error.
    ASSERT_TRUE(refreshRows(rows, project, Card::RelayCard));
    EXPECT_EQ(rows[0].function, "Speed Relay 2");
    EXPECT_EQ(rows[1].function, "Speed Relay 3");
    EXPECT_EQ(rows[2].function, "No 99 - Invalid!") << "the refresh names it as the fill does";
    EXPECT_EQ(rows[2].image, image::kEvent);
}

// A full refresh passes over an entry that is not in use apart from emptying the row's tag. The
// text and the picture (12, for an inactive switch with action 2) remain from the refresh before.
TEST_F(RelayListRefresh, EntryNotInUseKeepsItsRowAndLosesItsTag)
{
    switchInput(4).SetDescription("Fuel");
    switchInput(4).SetAction(2);
    give(Card::RelayCard, 5, 4);
    rows = filledRows(project, Card::RelayCard);
    ASSERT_TRUE(refreshRows(rows, project, Card::RelayCard));
    ASSERT_EQ(rows[4].tag, "NOT ACTIVE");
    entry(Card::RelayCard, 5).SetInUse(false);
    // Works on the same rows on purpose; a new fill would hide what the refresh leaves behind.
    ASSERT_TRUE(refreshRows(rows, project, Card::RelayCard));
    EXPECT_EQ(rows[4].tag, "");
    EXPECT_EQ(rows[4].function, "SW4, Fuel - NOT ACTIVE!");
    EXPECT_EQ(rows[4].image, 12);
}

// Gives the marked rows without writing to the setup. A plain refresh would have stored \"SW3,
// Oil\" in the entry.
TEST_F(RelayListRefresh, RowsAsShownStoreNothing)
{
    switchInput(3).SetDescription("Oil");
    give(Card::RelayCard, 3, 3);
    const QList<RelayRow> shown = rowsAsShown(project, Card::RelayCard);
    EXPECT_EQ(shown[2].function, "SW3, Oil - NOT ACTIVE!");
    EXPECT_EQ(entry(Card::RelayCard, 3).Text(), "");
}

using SharedRelayEntries = RelayRowsFixture;

// Three things must hold together before the entries count as taken: the input is active, it is on
// the expansion, and its sensor is wired. Each step below breaks one of them.
TEST_F(SharedRelayEntries, GhostedWhileAnExpansionInputUsesAWiredSensor)
{
    EXPECT_FALSE(sharedEntriesTaken(project));
    analogInput(8).SetActive(true);
    analogInput(8).SetInputType(1);
    EXPECT_TRUE(sharedEntriesTaken(project));
    analogInput(8).SetInputType(4);
    EXPECT_FALSE(sharedEntriesTaken(project)) << "an engine-bus input leaves the terminals free";
    // Input 8 goes back to a type other than the engine bus but is switched off two lines below,
    // which leaves input 5 as the only active one.
    analogInput(8).SetInputType(2);
    analogInput(5).SetActive(true);
    analogInput(8).SetActive(false);
    EXPECT_FALSE(sharedEntriesTaken(project)) << "input 5 is on the base unit";
}

// Rows are indexed from 0, so rows 11 to 13 are the shared entries 12 to 14 and row 10 is entry
// 11, the last one outside the group. Ghosting is held apart from the red mark, so lifting it
// needs no new refresh.
TEST_F(SharedRelayEntries, ShownAgainWithTheirOwnMark)
{
    switchInput(2).SetDescription("Level");
    give(Card::RelayCard, 12, 2);
    rows = filledRows(project, Card::RelayCard);
    ASSERT_TRUE(refreshRows(rows, project, Card::RelayCard));
    ghostSharedRows(rows, true);
    EXPECT_TRUE(rows[11].ghosted);
    EXPECT_TRUE(rows[13].ghosted);
    EXPECT_FALSE(rows[10].ghosted);
    ghostSharedRows(rows, false);
    EXPECT_FALSE(rows[11].ghosted);
    EXPECT_TRUE(rows[11].red) << "showing a row again keeps the mark of its inactive input";
}

using RelayEntryCopy = RelayRowsFixture;

// The last argument of copyEntry chooses a move. Either way the target's former function is
// overwritten, here 82 on K9, and the function, text and in-use flag travel together. A move then
// resets all three in the source.
TEST_F(RelayEntryCopy, MoveClearsTheSourceCopyKeepsIt)
{
    give(Card::RelayCard, 3, 62);
    // Needed because give() stores no text, and the text must be seen to travel along.
    entry(Card::RelayCard, 3).SetText("Standby Mode");
    ASSERT_TRUE(copyEntry(entry(Card::RelayCard, 3), entry(Card::TerminalCard, 2), false));
    EXPECT_EQ(entry(Card::TerminalCard, 2).FunctionCode(), 62);
    EXPECT_EQ(entry(Card::RelayCard, 3).FunctionCode(), 62);

    ASSERT_TRUE(copyEntry(entry(Card::RelayCard, 3), entry(Card::RelayCard, 7), true));
    EXPECT_EQ(entry(Card::RelayCard, 7).Text(), "Standby Mode");
    EXPECT_TRUE(entry(Card::RelayCard, 7).InUse());
    EXPECT_FALSE(entry(Card::RelayCard, 3).InUse());
    EXPECT_EQ(entry(Card::RelayCard, 3).FunctionCode(), 0);
    EXPECT_EQ(entry(Card::RelayCard, 3).Text(), "");
}

// The single-row refresh must reset a row whose entry is now free. It cannot behave like the full
// refresh, which leaves such a row's text in place.
TEST_F(RelayEntryCopy, ARowNeverKeepsTheMarkOfItsFormerFunction)
{
    analogInput(2).SetAction(2);
    give(Card::RelayCard, 4, 14);
    rows = filledRows(project, Card::RelayCard);
    ASSERT_TRUE(rows[3].red) << "an analog input that is not active";
    // The entry is cleared first, because the row is rebuilt from the entry's present state.
    ASSERT_TRUE(clearEntry(entry(Card::RelayCard, 4)));
    refreshSelectedRow(rows[3], project, entry(Card::RelayCard, 4));
    EXPECT_FALSE(rows[3].red);
    EXPECT_EQ(rows[3].image, 0);
    EXPECT_EQ(rows[3].function, "");
}

} // namespace
