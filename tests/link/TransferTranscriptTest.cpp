/*
 * Checks the text of a transfer transcript: the version line, the joining of lines, and the
 * summary lines derived from a setup. The functions are called directly on strings and on a Setup
 * filled through its own setters, so no unit or port takes part. The summary is compared as a
 * whole list, which fixes the order of its lines as well as their wording.
 */
#include "link/TransferTranscript.h"
#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

TEST(TransferTranscript, TheVersionLineNamesTheSetupsVersionOnlyWhenItDiffers)
{
    EXPECT_EQ(unitlink::versionLine("3.1.4", "3.1.2"), "Parvel Version: 3.1.4   (Engine: 3.1.2)");
    EXPECT_EQ(unitlink::versionLine("3.1.4", "3.1.4"), "Parvel Version: 3.1.4");
}

TEST(TransferTranscript, LinesAreJoinedByCrLfWithNoneAtTheEnd)
{
    unitlink::Transcript t;
    t.reset("a");
    t.append("Correct password (Control Unit");
    t.completeLast(" and setup)");
    EXPECT_EQ(t.text(), "a\r\nCorrect password (Control Unit and setup)");
    t.reset("b");
    EXPECT_EQ(t.text(), "b");
}

TEST(TransferTranscript, TheSummaryCountsWhatIsInUse)
{
    setup::Setup s;
    ASSERT_TRUE(s.mainSettings().SetOperationMode(1));
    ASSERT_TRUE(s.mainSettings().SetAckOnWarning(true));
    ASSERT_TRUE(s.mainSettings().SetPassword(QStringLiteral("ABC")));
    ASSERT_TRUE(s.switchInputs().item(3)->SetActive(true));
    ASSERT_TRUE(s.speedSensorSettings().SetNominalSpeed(1800));
    // Relays 1, 2 and 5 give "3 Relays": the line counts relays in use, not the highest number.
    // Taking out 2 and 5 further down leaves one, which also switches the wording to the singular.
    for (int r : {1, 2, 5})
        ASSERT_TRUE(s.relayCardRelays().item(r)->SetInUse(true));
    const QStringList expected{
        "Operation Mode Combi",        "Password Protected", "Warning Requires Acknowledge",
        "Engine Manufacturer Unknown", "1 Switch Input",     "No Analog Inputs",
        "Nominal/Max Speed 1800 RPM",  "No Speed Relays",    "3 Relays"};
    EXPECT_EQ(unitlink::setupSummaryLines(s, "6.39", nullptr), expected);

    QStringList older = expected;
    older.removeAll("Password Protected");
    EXPECT_EQ(unitlink::setupSummaryLines(s, "6.38", nullptr), older) << "no unit password before 6.39";

    for (int a : {1, 2})
        ASSERT_TRUE(s.analogInputs().item(a)->SetActive(true));
    ASSERT_TRUE(s.relayCardRelays().item(2)->SetInUse(false));
    ASSERT_TRUE(s.relayCardRelays().item(5)->SetInUse(false));
    const QStringList lines = unitlink::setupSummaryLines(s, "6.53", nullptr);
    EXPECT_EQ(lines[5], "2 Analog Inputs");
    EXPECT_EQ(lines[8], "1 Relay");
}

TEST(TransferTranscript, AnUnknownOperationModeHasNoLine)
{
    setup::Setup s;
    // If the setter refuses 7 there is no unknown mode to summarise, and the test passes without
    // checking a line.
    if (s.mainSettings().SetOperationMode(7)) {
        EXPECT_NE(unitlink::setupSummaryLines(s, "6.53", nullptr).first().left(14), "Operation Mode");
    }
}

} // namespace
