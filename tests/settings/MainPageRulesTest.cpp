// The display light coding, the last-known-status line and the unit
// generation: the rules the Main page, the report and the transfers share.

#include "settings/LastKnownStatus.h"
#include "settings/MainPageLightDelay.h"

#include "setup/Setup.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace settings;
using lightdelay::Scale;
using settings::lastKnownStatusText;
using settings::unitGeneration;

// A coded delay and what the page should show for it; scale and number matter only in rows where
// visible is true.
struct ShownCase {
    const char *name;
    int coded;
    bool visible;
    Scale scale;
    int number;
};

void PrintTo(const ShownCase &c, std::ostream *os)
{
    *os << c.name;
}

class LightDelayShown : public ::testing::TestWithParam<ShownCase> {};

// Codes 1 to 60 are minutes, one higher than the number shown, so 60 is 59 minutes. From 61 on
// they are hours, 60 higher than the number, so 63 is 3 hours and 254 is 194 hours.
TEST_P(LightDelayShown, ShowsTheCodedDelay)
{
    const ShownCase &c = GetParam();
    const lightdelay::Shown shown = lightdelay::show(c.coded);
    EXPECT_EQ(shown.visible, c.visible);
    // Hidden controls have no meaningful scale or number, so the values in the zero row are not
    // compared.
    if (!c.visible)
        return;
    EXPECT_EQ(shown.scale, c.scale);
    EXPECT_EQ(shown.number, c.number);
}

INSTANTIATE_TEST_SUITE_P(Codes, LightDelayShown,
                         ::testing::Values(ShownCase{"ZeroHidesTheControls", 0, false, Scale::Minutes, 0},
                                           ShownCase{"OneIsZeroMinutes", 1, true, Scale::Minutes, 0},
                                           ShownCase{"TwoIsOneMinute", 2, true, Scale::Minutes, 1},
                                           ShownCase{"SixtyIsFiftyNineMinutes", 60, true, Scale::Minutes, 59},
                                           ShownCase{"SixtyOneIsOneHour", 61, true, Scale::Hours, 1},
                                           ShownCase{"DefaultIsThreeHours", 63, true, Scale::Hours, 3},
                                           ShownCase{"HighestIs194Hours", 254, true, Scale::Hours, 194}),
                         [](const auto &info) { return std::string(info.param.name); });

// The words differ from the page at code 1: the page shows 0 minutes, the report says "Never Off",
// the same as for code 0.
TEST(LightDelayWords, TheReportSaysNeverOffOrTheShownNumberAndScale)
{
    EXPECT_EQ(lightdelay::text(0), "Never Off");
    EXPECT_EQ(lightdelay::text(1), "Never Off");
    EXPECT_EQ(lightdelay::text(2), "1 Minutes");
    EXPECT_EQ(lightdelay::text(60), "59 Minutes");
    EXPECT_EQ(lightdelay::text(61), "1 Hours");
    EXPECT_EQ(lightdelay::text(255), "195 Hours");
}

// This is the reverse of show(): minutes add 1 and hours add 60. Thus 60 minutes gives 61, the
// same code as 1 hour. 195 hours gives 255, the last code accepted, while 196 would need 256 and
// so gives no value, as does a negative number.
TEST(LightDelayCoding, NumbersCodeUnderTheirScaleAndOutOfRangeCodesNothing)
{
    EXPECT_EQ(lightdelay::code(Scale::Minutes, 0), 1) << "0 is never off";
    EXPECT_EQ(lightdelay::code(Scale::Minutes, 1), 2);
    EXPECT_EQ(lightdelay::code(Scale::Minutes, 59), 60);
    EXPECT_EQ(lightdelay::code(Scale::Hours, 1), 61);
    EXPECT_EQ(lightdelay::code(Scale::Hours, 194), 254);
    // 60 minutes would read back as 1 hour, 195 hours as no valid code.
    // Outside the scale's range the number is coded as typed; leaving the page names the range.
    EXPECT_EQ(lightdelay::code(Scale::Minutes, 60), 61);
    EXPECT_EQ(lightdelay::code(Scale::Hours, 195), 255);
    EXPECT_EQ(lightdelay::code(Scale::Hours, 196), std::nullopt);
    EXPECT_EQ(lightdelay::code(Scale::Hours, -1), std::nullopt);
}

// The two scales share no code: 2 to 60 are 1 to 59 minutes and 61 to 254 are 1 to 194 hours. A
// change to either offset in show() or code() alone breaks this loop.
TEST(LightDelayCoding, EveryShownDelayCodesBackToItself)
{
    for (int coded = 2; coded <= 254; ++coded) {
        const lightdelay::Shown shown = lightdelay::show(coded);
        EXPECT_EQ(lightdelay::code(shown.scale, shown.number), coded) << coded;
    }
}

// Validation is narrower than coding: code() accepts 0 and 60 minutes, but the range named here is
// 1 to 59. The message number follows the scale, 812 for minutes and 813 for hours, and a blank
// field arrives as an empty optional.
TEST(LightDelayValidation, RefusesBlankZeroAndOutOfRangeWithTheScalesMessage)
{
    EXPECT_EQ(lightdelay::validate(Scale::Minutes, 30).messageId, 0);
    EXPECT_EQ(lightdelay::validate(Scale::Hours, 194).messageId, 0);
    const lightdelay::Refusal minutes = lightdelay::validate(Scale::Minutes, 60);
    EXPECT_EQ(minutes.messageId, 812);
    EXPECT_EQ(minutes.range.minimum, 1);
    EXPECT_EQ(minutes.range.maximum, 59);
    const lightdelay::Refusal hours = lightdelay::validate(Scale::Hours, 0);
    EXPECT_EQ(hours.messageId, 813);
    EXPECT_EQ(hours.range.maximum, 194);
    EXPECT_EQ(lightdelay::validate(Scale::Minutes, std::nullopt).messageId, 812);
}

// Majors 4 and 5 are generation 2 and those from 6 up are 3; anything lower, or text without a
// number, falls back to 1. "12.1" shows that the whole major is compared as a number, since its
// first digit alone would give generation 1.
TEST(UnitGeneration, FollowsTheMajorVersion)
{
    EXPECT_EQ(unitGeneration("3.90"), 1);
    EXPECT_EQ(unitGeneration("N/A"), 1);
    EXPECT_EQ(unitGeneration("4.0"), 2);
    EXPECT_EQ(unitGeneration("4.10"), 2);
    EXPECT_EQ(unitGeneration("5.30"), 2);
    EXPECT_EQ(unitGeneration("5.99"), 2);
    EXPECT_EQ(unitGeneration("6"), 3);
    EXPECT_EQ(unitGeneration("6.10"), 3);
    EXPECT_EQ(unitGeneration("12.1"), 3);
}

class LastKnownStatusLine : public ::testing::Test {
protected:
    // No zone is given, so this is a local time, and the expected text can be formatted from it
    // directly.
    const QDateTime when{QDate(2026, 3, 4), QTime(10, 20)};
    setup::Setup project;
};

TEST_F(LastKnownStatusLine, IsEmptyForASetupNeverTransferred)
{
    EXPECT_EQ(lastKnownStatusText(project), "");
    // The explicit length of 8 keeps the NUL and the text after it; without it the string would
    // end at the NUL. The version is read only up to the NUL, so the 6.52 behind it must not
    // count.
    project.mainSettings().SetLastFirmwareVersion(QString::fromLatin1("  \0 6.52", 8));
    EXPECT_EQ(lastKnownStatusText(project), "") << "only blanks before the NUL";
}

// The flag picks the wording: false is received, true is transmitted. Each recordTransfer replaces
// the one before, and the blanks around " 6.52 " are trimmed for the line.
TEST_F(LastKnownStatusLine, NamesDirectionGenerationAndVersion)
{
    project.recordTransfer(" 6.52 ", false, when);
    // The date is formatted with the running locale, so the test does not depend on the machine's
    // date format.
    const QString date = QLocale().toString(when, QLocale::ShortFormat);
    EXPECT_EQ(lastKnownStatusText(project),
              "Last known status: At " + date + " received from Torvo 60 R3 version 6.52");
    project.recordTransfer("5.30", true, when);
    EXPECT_EQ(lastKnownStatusText(project),
              "Last known status: At " + date + " transmitted to Torvo 60 R2 version 5.30");
    project.recordTransfer("3.90", true, when);
    EXPECT_TRUE(lastKnownStatusText(project).endsWith(" Torvo 60 R1 version 3.90"));
}

TEST_F(LastKnownStatusLine, ShowsATimeReadFromAFileInLocalTime)
{
    // The file keeps the moment in UTC; a zone away from UTC shows whether it is turned.
    struct ZoneAwayFromUtc {
        // Members are initialised before the constructor body runs, so this holds the old value
        // before TZ is overwritten. A null value means that the variable was not set, and the
        // destructor then removes it again. Restoring there also covers an ASSERT that leaves the
        // test early.
        const QByteArray before = qgetenv("TZ");
        ZoneAwayFromUtc() { qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3"); }
        ~ZoneAwayFromUtc() { before.isNull() ? qunsetenv("TZ") : qputenv("TZ", before); }
    } zone;
    // It must be made after the zone is set. On 4 March the zone is one hour ahead of UTC, so
    // 10:20 is kept as 09:20, and a line that was not turned back would show 09:20.
    const QDateTime local(QDate(2026, 3, 4), QTime(10, 20));
    project.recordTransfer("6.52", false, local);
    setup::Setup loaded;
    ASSERT_TRUE(loaded.loadBytes(project.saveBytes()));
    EXPECT_EQ(lastKnownStatusText(loaded), "Last known status: At " +
                                               QLocale().toString(local, QLocale::ShortFormat) +
                                               " received from Torvo 60 R3 version 6.52");
}

TEST(MainDefaults, NewProjectHoldsThePagesDefaults)
{
    const setup::Setup project = setup::Setup::newWithDefaults();
    const setup::MainSettingsView main = project.mainSettings();
    EXPECT_EQ(main.OperationMode(), 0);
    EXPECT_EQ(main.IDNumber(), 1);
    EXPECT_EQ(main.UneditedByte(), 8);
    // In the light delay coding 63 stands for 3 hours.
    EXPECT_EQ(main.LCDLightDelay(), 63);
    EXPECT_EQ(main.OwnMID(), 171);
    EXPECT_EQ(main.UneditedValue(), 20);
    EXPECT_EQ(main.EngineManufacturer(), 255);
    EXPECT_TRUE(main.Classifiable());
    EXPECT_FALSE(main.PortP3LogToPrinter());
    EXPECT_EQ(main.DM1Interval(), 2);
    EXPECT_EQ(main.ProjectName(), "");
}

} // namespace
