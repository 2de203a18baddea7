// The firmware table: which firmware has which feature and holds which area.
#include "setup/FirmwareTable.h"
#include "setup/SetupImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace setup;
using firmware::Feature;

namespace {

TEST(FirmwareTable, EachFeatureStartsAtItsFirmware)
{
    // Each row holds the two neighbouring versions around a feature's start, so a limit that is
    // off by one minor number fails on one side or the other.
    const struct {
        Feature feature;
        const char *lastWithout;
        const char *firstWith;
    } cases[] = {
        {Feature::UnitPasswords, "6.38", "6.39"},    {Feature::EngineHoursAtOnce, "6.38", "6.39"},
        {Feature::ShutdownOverride, "6.39", "6.40"}, {Feature::FuelEstimation, "6.47", "6.48"},
        {Feature::DiagnoseBlocks, "6.49", "6.50"},   {Feature::StopTimeOverride, "6.51", "6.52"},
        {Feature::SpnAlarms, "6.52", "6.53"},        {Feature::RelayFunction95, "6.55", "6.56"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstWith);
        EXPECT_EQ(firmware::firstWith(c.feature), QLatin1String(c.firstWith));
        EXPECT_FALSE(firmware::has(c.feature, QLatin1String(c.lastWithout)));
        EXPECT_TRUE(firmware::has(c.feature, QLatin1String(c.firstWith)));
        // has() just compares versions: 7.0 counts as newer and has the features, although known()
        // in the next test does not place it.
        EXPECT_TRUE(firmware::has(c.feature, QStringLiteral("7.0")));
        // The minor number is a whole number: 6.5 is older than every one of them.
        for (const char *none : {"N/A", "", "6.5", "5.99"})
            EXPECT_FALSE(firmware::has(c.feature, QLatin1String(none))) << none;
    }
}

// Only a firmware of the unit family the table describes is placed; the
// rest tells neither the image's layout nor the unit's features.
TEST(FirmwareTable, OnlyAFirmwareOfTheUnitFamilyIsKnown)
{
    // The major number 6 decides, not a list of releases: 6.99 is known although no feature here
    // starts that late. Spaces around the number are ignored.
    for (const char *fw : {"6.0", "6.5", "6.39", "6.53", "6.99", " 6.40 "})
        EXPECT_TRUE(firmware::known(QLatin1String(fw))) << fw;
    for (const char *fw : {"N/A", "", "0.0", "5.99", "7.0", "255.255", "6.x", "six"})
        EXPECT_FALSE(firmware::known(QLatin1String(fw))) << fw;
}

TEST(FirmwareTable, TheAreasLieApartInsideTheImage)
{
    // The areas must be listed in the order they have in the image, because each one is checked
    // against the next.
    const Area areas[] = {Area::Base, Area::Fw640, Area::Fw652, Area::Fw653};
    std::vector<firmware::WordSpan> spans;
    for (Area a : areas)
        spans.push_back(firmware::areaWords(a));
    EXPECT_EQ(spans.front().word, 0);
    EXPECT_EQ(spans.back().end(), image::kWholeImageWords);
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        EXPECT_GT(spans[i].words, 0) << i;
        // Since end() is the first word after an area, equal values mean that two areas touch;
        // gaps between them are allowed.
        EXPECT_LE(spans[i].end(), spans[i + 1].word) << i;
    }
    // Members of this area take no words in the image.
    EXPECT_EQ(firmware::areaWords(Area::File).words, 0);
}

TEST(FirmwareTable, AnAreaIsHeldFromTheFirmwareOfItsFeature)
{
    const struct {
        Area area;
        // The empty string for Base means that no minimum firmware applies. The others start at
        // the firmware named here, so 6.5, with minor number 5, holds Base alone of these four.
        const char *firstHolding;
    } cases[] = {{Area::Base, ""}, {Area::Fw640, "6.40"}, {Area::Fw652, "6.52"}, {Area::Fw653, "6.53"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.area));
        EXPECT_EQ(firmware::firstHolding(c.area), QLatin1String(c.firstHolding));
        EXPECT_EQ(firmware::holds(c.area, QStringLiteral("6.5")), c.area == Area::Base);
        EXPECT_TRUE(firmware::holds(c.area, QStringLiteral("6.53")));
    }
    // The unit's two blocks are there whatever the firmware, even with "N/A", while File is held
    // by none of these.
    for (const char *fw : {"N/A", "6.5", "6.56"}) {
        EXPECT_TRUE(firmware::holds(Area::CounterBlock, QLatin1String(fw))) << fw;
        EXPECT_TRUE(firmware::holds(Area::ServiceBlock, QLatin1String(fw))) << fw;
        EXPECT_FALSE(firmware::holds(Area::File, QLatin1String(fw))) << fw;
    }
}

} // namespace
