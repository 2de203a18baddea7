/*
 * Checks the two relay tables of the report, one for the terminal card and one for the relay card.
 * Each test first takes every relay out of use, then puts back just the ones it needs, builds the
 * report and looks up rows by their table's heading.
 */
#include "SectionFixture.h"

using namespace report;

using RelaysSectionReport = report::testing::DefaultSetupFixture;

namespace {

// The entries are copies but write through to the project. A failed ASSERT leaves only this
// helper, not the test that called it.
void clearAllRelays(setup::Setup &project)
{
    for (auto entry : project.terminalCardRelays())
        ASSERT_TRUE(entry.SetInUse(false));
    for (auto entry : project.relayCardRelays())
        ASSERT_TRUE(entry.SetInUse(false));
}

// The number may have no entry, so the result is checked before it is used.
void useRelay(setup::Relays relays, int number, int code)
{
    auto entry = relays.item(number);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->SetInUse(true));
    ASSERT_TRUE(entry->SetFunctionCode(code));
}

} // namespace

TEST_F(RelaysSectionReport, NoRelayInUsePrintsNeitherHeading)
{
    clearAllRelays(setup);
    const QStringList printed = headings(build());
    EXPECT_FALSE(printed.contains("Relays - Terminal Card QT-33|"));
    EXPECT_FALSE(printed.contains("Relays - Optional Relay Card XR-4, XR-9|"));
}

TEST_F(RelaysSectionReport, OnlyRelayCardEntriesLeaveTheTerminalTableEmpty)
{
    clearAllRelays(setup);
    useRelay(setup.relayCardRelays(), 3, 20);
    const QStringList dump = build();
    EXPECT_TRUE(section(dump, "Relays - Terminal Card QT-33|").isEmpty());
    const QStringList card = section(dump, "Relays - Optional Relay Card XR-4, XR-9|");
    ASSERT_EQ(card.size(), 1);
    // The first column of a relay card row is the relay's number, here 3.
    EXPECT_TRUE(card.first().startsWith("3|")) << card.first().toStdString();
}

// A row whose input is not active is marked, and the footnote follows the
// table that has such a row only.
TEST_F(RelaysSectionReport, AMarkedRowGetsAnAsteriskAndItsTableTheFootnote)
{
    clearAllRelays(setup);
    ASSERT_TRUE(setup.switchInputs().item(7)->SetDescription("Bilge"));
    auto terminal = *setup.terminalCardRelays().begin();
    ASSERT_TRUE(terminal.SetInUse(true));
    ASSERT_TRUE(terminal.SetFunctionCode(7)); // switch input 7, not active
    // An unmarked row in the other table, which must stay without asterisk and footnote.
    useRelay(setup.relayCardRelays(), 2, 20);
    const QStringList dump = build();
    const QStringList terminalRows = section(dump, "Relays - Terminal Card QT-33|");
    EXPECT_EQ(terminalRows, (QStringList{terminal.Name() + "  *|SW7, Bilge - NOT ACTIVE!",
                                         "  * = Not supported by Control Unit"}));
    const QStringList cardRows = section(dump, "Relays - Optional Relay Card XR-4, XR-9|");
    ASSERT_EQ(cardRows.size(), 1);
    EXPECT_FALSE(cardRows.first().contains('*'));
}
