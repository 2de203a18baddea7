/*
 * Checks the report's information, service, fuel, backup and component sections by changing a
 * setup, building a report and comparing the text rows under one heading. Most tests build once
 * through the fixture; where the setup changes again within a test, a further report goes into a
 * document of its own, so that rows of the first can't be mistaken for rows of the second. The
 * last tests call section routines directly, at a chosen height on the page, to check when a
 * section moves to a new page. An expected list is the complete section in order, so an extra or
 * missing row fails as well.
 */
#include "SectionFixture.h"

#include "report/ReportSections.h"

using namespace report;

using LaterSectionsReport = report::testing::DefaultSetupFixture;

TEST_F(LaterSectionsReport, InformationOfBlanksPrintsNothing)
{
    // Blanks are not an empty string, so a check for emptiness alone would still print the
    // heading.
    ASSERT_TRUE(setup.infoText().SetText("   "));
    EXPECT_FALSE(headings(build()).contains("Information||"));
}

TEST_F(LaterSectionsReport, InformationPrintsTheTextAsStoredInCourier)
{
    ASSERT_TRUE(setup.infoText().SetText("ENGINE 1\r\n Line one\r\nLine two "));
    // The dump writes a line break as a backslash and an n, hence the doubled backslash. Each CR
    // LF pair becomes one such break, while the blank before "Line one" and the one after "Line
    // two" stay.
    EXPECT_EQ(section(build(), "Information||"), QStringList{"ENGINE 1\\n Line one\\nLine two "});
    bool courier = false;
    for (const ReportPage &page : doc.pages()) {
        // Each line of the text is a page item of its own, so the first line can be looked up by
        // itself to check its font; a match on any page is enough.
        for (const PageItem &item : page.items)
            courier = courier ||
                      (item.text == "ENGINE 1" && item.font.name == "Courier New" && item.font.size == 10);
    }
    EXPECT_TRUE(courier);
}

TEST_F(LaterSectionsReport, ServicePrintsEachEnabledInterval)
{
    auto service = setup.serviceSettings();
    // Sets all four explicitly, 0 and 2 on and the others off, so the expected rows don't depend
    // on which intervals a new setup enables.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(service.SetEnabled(i, i == 0 || i == 2));
    ASSERT_TRUE(service.SetText(0, "Change oil"));
    // An empty notification text still prints its row, with nothing after the colon.
    ASSERT_TRUE(service.SetText(2, ""));
    ASSERT_TRUE(service.SetPreWarning(2, true));
    // The intervals and the first pre-warning are read back from the setup because the test
    // doesn't set them; the second pre-warning was set above and is therefore written out.
    EXPECT_EQ(section(build(), "Service||"),
              (QStringList{"Next service every " + QString::number(service.Interval(0)) + " hours",
                           "Service notification text: Change oil",
                           QStringLiteral("Pre-Warning|") + (service.PreWarning(0) ? "Yes" : "No"),
                           "Next service every " + QString::number(service.Interval(2)) + " hours",
                           "Service notification text: ", "Pre-Warning|Yes"}));

    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(service.SetEnabled(i, false));
    ReportDocument second;
    second.setPageSize(11906, 16838);
    ASSERT_TRUE(buildReport(second, sources()).isOk());
    EXPECT_FALSE(second.textDump().contains("Service||"));
}

TEST_F(LaterSectionsReport, FuelConsumptionOnlyInPropulsionWithMeasuring)
{
    auto fuel = setup.fuelConsumptionSettings();
    ASSERT_TRUE(fuel.SetFirmwareFormat648(true));
    ASSERT_TRUE(fuel.SetEnabled(true));
    ASSERT_TRUE(fuel.SetMeasuringType(1));
    ASSERT_TRUE(fuel.SetNominalFuelConsumption(50));
    ASSERT_TRUE(fuel.SetNominalAirInletPressure(1.5f));
    ASSERT_TRUE(fuel.SetNominalRPM(2300));
    ASSERT_TRUE(fuel.SetIdleConstant(0.005));
    // The fuel settings are already complete here, so the operation mode alone keeps the section
    // out.
    EXPECT_FALSE(headings(build()).contains("Fuel Consumption||")); // Auxiliary

    ASSERT_TRUE(setup.mainSettings().SetOperationMode(2));
    ReportDocument propulsion;
    propulsion.setPageSize(11906, 16838);
    ASSERT_TRUE(buildReport(propulsion, sources()).isOk());
    // The stored 50 prints with one decimal, 1.5 with two and 2300 without any or a thousands
    // separator.
    EXPECT_EQ(
        section(propulsion.textDump().split('\n', Qt::SkipEmptyParts), "Fuel Consumption||"),
        (QStringList{"FW version 6.48 support|Yes", "Nominal Fuel Consumption|50.0|l/H",
                     "Nominal Air Inlet Pressure|1.50|Bar", "Nominal RPM|2300|RPM", "Idle constant|0.005"}));

    // The fuel object fetched at the start still writes to the same setup, so this undoes just the
    // measuring type while the mode stays at Propulsion.
    ASSERT_TRUE(fuel.SetMeasuringType(0));
    ReportDocument typeZero;
    typeZero.setPageSize(11906, 16838);
    ASSERT_TRUE(buildReport(typeZero, sources()).isOk());
    EXPECT_FALSE(typeZero.textDump().contains("Fuel Consumption||"));
}

TEST_F(LaterSectionsReport, BackupSwitchesFollowPickupOverspeedAndShutdowns)
{
    for (int n : {1, 2, 3}) {
        auto input = *setup.switchInputs().item(n);
        // Input 2 gets the same action as 1 and 3 but is inactive. The S4 row starts with 101
        // accordingly: an action counts only on an active input.
        ASSERT_TRUE(input.SetActive(n != 2));
        ASSERT_TRUE(input.SetAction(3));
    }
    EXPECT_EQ(section(build(), "Backup System Settings|"),
              (QStringList{"S1|9", "S2|6", "S3|7", "S4|101000"}));
}

// One firmware version and the complete component section it must give; name labels the case in
// the test output.
struct GenerationCase {
    const char *name;
    const char *version;
    QStringList rows;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GenerationCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const GenerationCase &c, std::ostream *os)
{
    *os << c.name;
}

class ComponentGeneration : public LaterSectionsReport,
                            public ::testing::WithParamInterface<GenerationCase> {};

// The generation follows the Main page's rule on the whole version text: a
// 5.x unit is R2 and a 10.x unit R3, where the first character alone would
// name R1 for both.
TEST_P(ComponentGeneration, NamesTheUnitAndTerminalCard)
{
    ASSERT_TRUE(setup.mainSettings().SetLastFirmwareVersion(GetParam().version));
    EXPECT_EQ(section(build(), "Components used|"), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ComponentGeneration,
    ::testing::Values(GenerationCase{"Unknown", "", {"Torvo 60 A (version unknown)|", "QT-30 or QT-33 R3|"}},
                      GenerationCase{"SixFiftyTwo", "6.52", {"Torvo 60 A R3|", "QT-33 R3|"}},
                      GenerationCase{"FiveTen", "5.10", {"Torvo 60 A R2|", "QT-33 R2|"}},
                      GenerationCase{"FourZero", "4.0", {"Torvo 60 A R2|", "QT-33 R2|"}},
                      GenerationCase{"ThreeNine", "3.9", {"Torvo 60 A R1|", "QT-30|"}},
                      GenerationCase{"TenOne", "10.1", {"Torvo 60 A R3|", "QT-33 R3|"}}),
    report::testing::CaseName());

TEST_F(LaterSectionsReport, ComponentsNameTheExpansionAndRelayCards)
{
    ASSERT_TRUE(setup.mainSettings().SetLastFirmwareVersion("6.52"));
    ASSERT_TRUE(setup.analogInputs().item(12)->SetActive(true));
    ASSERT_TRUE(setup.relayCardRelays().item(3)->SetInUse(true));
    // Relays 3 and 9 are both in use, yet one card is listed: the higher relay decides for the
    // XR-9.
    ASSERT_TRUE(setup.relayCardRelays().item(9)->SetInUse(true));
    EXPECT_EQ(section(build(), "Components used|"),
              (QStringList{"Torvo 60 A R3|", "QT-33 R3|", "ZL-2|", "XR-9|"}));

    ASSERT_TRUE(setup.relayCardRelays().item(9)->SetInUse(false));
    ReportDocument small;
    small.setPageSize(11906, 16838);
    ASSERT_TRUE(buildReport(small, sources()).isOk());
    // value(3) gives an empty string when the section has fewer than four rows, so a missing card
    // fails the comparison instead of reading past the end. Relay 3 is still in use and needs just
    // the XR-4.
    EXPECT_EQ(section(small.textDump().split('\n', Qt::SkipEmptyParts), "Components used|").value(3),
              "XR-4|");
}

// A section routine and the height it wants left on the page, measured up from the page's bottom
// edge in the document's units.
struct ThresholdCase {
    const char *name;
    SectionRoutine routine;
    int threshold;
};

void PrintTo(const ThresholdCase &c, std::ostream *os)
{
    *os << c.name;
}

class SectionPageTest : public LaterSectionsReport, public ::testing::WithParamInterface<ThresholdCase> {};

// A section that starts lower than the page height less its threshold
// begins on a new page; at the threshold itself its heading stays.
TEST_P(SectionPageTest, StartsANewPageOnlyBelowItsThreshold)
{
    const ThresholdCase &c = GetParam();
    // The information case's threshold counts three lines, 3 * 500 + 1000 = 2500 on top of the
    // bottom margin, so this text and that case must change together.
    ASSERT_TRUE(setup.infoText().SetText("ONE\r\nTWO\r\nTHREE"));
    for (int below : {0, 1}) {
        ReportDocument d;
        d.setPageSize(11906, 16838);
        d.setMargins(1440, 1100, 800, 1100);
        ASSERT_TRUE(d.startDoc());
        // For the battery section this starts at 16838 - 2500 = 14338, which is still allowed, and
        // then at 14339, which is one unit too low.
        d.setCurrentY(d.pageHeight() - c.threshold + below);
        ASSERT_TRUE(c.routine(d, sources()).isOk());
        ASSERT_GE(d.pageCount(), 1);
        // The heading is the section's first row. Below the threshold it
        // opens a new page, 100 down; at the threshold it stays on the
        // first page, or, where its first row does not fit there, goes
        // along with that row to the top of the next.
        const bool onFirst = !d.pages().first().rows.isEmpty();
        // Guards the lookup of the second page below.
        ASSERT_TRUE(onFirst || d.pageCount() > 1);
        const ReportPage &headingPage = d.pages().at(onFirst ? 0 : 1);
        int headingTop = -1;
        // The first filled area on the page is the heading's background. If there is none,
        // headingTop stays -1 and can't match either expected height.
        for (const PageItem &item : headingPage.items)
            if (item.kind == PageItem::Kind::Fill && headingTop < 0)
                headingTop = item.y;
        if (below == 1)
            EXPECT_TRUE(!onFirst && headingTop == 1100 + 100);
        else
            EXPECT_TRUE(onFirst || headingTop == 1100) << "start at the threshold";
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SectionPageTest,
                         ::testing::Values(ThresholdCase{"StandbyOperation", &printStandbyOperation, 3300},
                                           ThresholdCase{"Prelube", &printPrelube, 3600},
                                           ThresholdCase{"SpeedSensor", &printSpeedSensor, 3600},
                                           ThresholdCase{"Battery", &printBattery, 2500},
                                           // bottom margin, three lines of 500 and 1000
                                           ThresholdCase{"InformationOfThreeLines", &printInformation,
                                                         1100 + 2500},
                                           // 400 for each of the new setup's two relays in use and 1200
                                           ThresholdCase{"RelaysOfTwoInUse", &printRelays, 400 * 2 + 1200},
                                           ThresholdCase{"BackupSystem", &printBackupSystemSettings, 2800},
                                           ThresholdCase{"Components", &printComponentsUsed, 2800}),
                         report::testing::CaseName());
