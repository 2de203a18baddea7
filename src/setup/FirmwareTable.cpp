#include "FirmwareTable.h"

#include "FirmwareVersion.h"
#include "common/VersionCompare.h"

#include <optional>

namespace setup::firmware {

namespace {

// The unit family every firmware below belongs to.
constexpr int kFirmwareMajor = 6;

struct FeatureRow {
    Feature feature;
    const char *firstVersion;
};

// The only place that names firmware versions: the first firmware of each
// feature, oldest first.
const FeatureRow kFeatures[] = {
    {Feature::UnitPasswords, "6.39"},     // password lines of a transmit
    {Feature::EngineHoursAtOnce, "6.39"}, // the counters dialog's note and message
    {Feature::ShutdownOverride, "6.40"},  // the 6.40 area
    {Feature::FuelEstimation, "6.48"},    // the fuel page's second form
    {Feature::DiagnoseBlocks, "6.50"},    // the whole image in one write
    {Feature::StopTimeOverride, "6.52"},  // the 6.52 area
    {Feature::SpnAlarms, "6.53"},         // the 6.53 area
    {Feature::RelayFunction95, "6.56"},   // the transmit's relay warning
};

// The areas of the image and the feature whose firmware first holds each.
// The fuel estimation values (6.48) share the 6.40 area; the 6.52 area is
// written only.
struct AreaRow {
    Area area;
    WordSpan span;
    std::optional<Feature> heldFrom;
};
const AreaRow kAreas[] = {
    {Area::Base, {0, 2108}, std::nullopt},                 // bytes 0-4215
    {Area::Fw640, {2108, 256}, Feature::ShutdownOverride}, // bytes 4216-4727
    {Area::Fw652, {5472, 66}, Feature::StopTimeOverride},  // bytes 10944-11075
    {Area::Fw653, {5834, 1408}, Feature::SpnAlarms},       // bytes 11668-14483
};

// The setup block by firmware, newest first: the 6.40 to 6.49 units keep
// words 0-5471 in one block; from 6.50 on the block ends with the 6.40
// area and the diagnosis data lie beyond it.
struct BlockRow {
    std::optional<Feature> from;
    int words;
};
const BlockRow kSetupBlocks[] = {
    {Feature::DiagnoseBlocks, 2364},
    {Feature::ShutdownOverride, 5472},
    {std::nullopt, 2108},
};

const AreaRow *areaRow(Area area)
{
    for (const AreaRow &row : kAreas) {
        if (row.area == area)
            return &row;
    }
    return nullptr;
}

} // namespace

QString firstWith(Feature feature)
{
    for (const FeatureRow &row : kFeatures) {
        if (row.feature == feature)
            return QString::fromLatin1(row.firstVersion);
    }
    return QString();
}

bool known(const QString &firmware)
{
    // "N/A" reads as major 0.
    return isVersionText(firmware) && versionMajor(firmware) == kFirmwareMajor;
}

bool has(Feature feature, const QString &firmware)
{
    return common::compareVersion(firmware, firstWith(feature)) >= 0;
}

WordSpan areaWords(Area area)
{
    const AreaRow *row = areaRow(area);
    return row ? row->span : WordSpan{};
}

bool holds(Area area, const QString &firmware)
{
    if (area == Area::CounterBlock || area == Area::ServiceBlock)
        return true;
    const AreaRow *row = areaRow(area);
    return row && (!row->heldFrom || has(*row->heldFrom, firmware));
}

QString firstHolding(Area area)
{
    const AreaRow *row = areaRow(area);
    return row && row->heldFrom ? firstWith(*row->heldFrom) : QString();
}

int setupBlockWords(const QString &firmware)
{
    for (const BlockRow &row : kSetupBlocks) {
        if (!row.from || has(*row.from, firmware))
            return row.words;
    }
    return 0;
}

} // namespace setup::firmware
