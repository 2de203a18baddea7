/*
 * Checks the shared icon lists: which keys they hold and in which order, whether computed keys
 * land on the positions that the row formulas give, which pictures are grey, and how one picture
 * is laid over another. Most tests read the set from stateIcons(); the last one builds its own set
 * from altered bases. A position in an image list counts from 1, with 0 for an unknown key, while
 * indexes into a QStringList of keys count from 0. The two therefore differ by one wherever both
 * appear.
 */
#include "common/ui/StateIcons.h"
#include "common/ui/StateIconPictures.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// Adjacent literals are joined before they are split, so each continued line must end with a
// space, or its last key would merge with the next one.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts);
}

// An image without pixels counts as grey, because neither loop runs and no coloured pixel is
// found.
bool isGrey(const QImage &image)
{
    // The conversion gives plain, unpremultiplied colour values, so the comparison does not depend
    // on the format of the picture.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            // A fully transparent pixel is skipped, since its stored colour never shows. Any other
            // pixel must have equal red, green and blue, so one coloured pixel makes the picture
            // not grey.
            if (qAlpha(p) != 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)))
                return false;
        }
    return true;
}

TEST(StateIcons, ListsHoldTheirImagesInTheFixedOrder)
{
    const common::ui::StateIcons &icons = common::ui::stateIcons();

    // Four families of six keys: three without the run suffix, then the same three with it.
    // NO_ALARM thus comes at position 7 and NCX_ALARM at 13, which the position formula in the
    // next test relies on.
    EXPECT_EQ(icons.digital.keys(),
              words("NC_ALARM NC_SHUTDOWN NC_WARNING NC_ALARM_RUN NC_SHUTDOWN_RUN NC_WARNING_RUN "
                    "NO_ALARM NO_SHUTDOWN NO_WARNING NO_ALARM_RUN NO_SHUTDOWN_RUN NO_WARNING_RUN "
                    "NCX_ALARM NCX_SHUTDOWN NCX_WARNING NCX_ALARM_RUN NCX_SHUTDOWN_RUN NCX_WARNING_RUN "
                    "NOX_ALARM NOX_SHUTDOWN NOX_WARNING NOX_ALARM_RUN NOX_SHUTDOWN_RUN NOX_WARNING_RUN"));

    // The expected analog keys are built in blocks of 13: the bare family name, then six actions
    // in two directions. Two families, each without and with the run suffix, give 4 * 13 = 52
    // keys.
    QStringList analog;
    for (const QString &family : {QStringLiteral("ANALOG"), QStringLiteral("ANALOGX")})
        for (const QString &run : {QString(), QStringLiteral("_RUN")}) {
            analog << family + run;
            for (const char *action :
                 {"ALARM", "SHUTDOWN", "WARNING", "WARNING_ALARM", "WARNING_SHUTDOWN", "2SETPOINTS"})
                for (const char *direction : {"ABOVE", "BELOW"})
                    analog << family + "_" + action + "_" + direction + run;
        }
    ASSERT_EQ(analog.size(), 52);
    // Index 26 starts the ANALOGX block; the twelve directed keys follow it, and WARNING_SHUTDOWN
    // takes indexes 35 and 36.
    EXPECT_EQ(analog.at(36), "ANALOGX_WARNING_SHUTDOWN_BELOW"); // position 37, as the pages expect
    EXPECT_EQ(icons.analog.keys(), analog);

    // The relay list has an order of its own: warning comes before alarm and shutdown, there are
    // no run keys, and the two bare analog keys close the list with the inactive one first.
    EXPECT_EQ(
        icons.relay.keys(),
        words("EVENT ALARM RELAY RELAYX NC_WARNING NC_ALARM NC_SHUTDOWN NO_WARNING NO_ALARM NO_SHUTDOWN "
              "NCX_WARNING NCX_ALARM NCX_SHUTDOWN NOX_WARNING NOX_ALARM NOX_SHUTDOWN "
              "ANALOG_WARNING_ABOVE ANALOG_WARNING_BELOW ANALOG_ALARM_ABOVE ANALOG_ALARM_BELOW "
              "ANALOG_SHUTDOWN_ABOVE ANALOG_SHUTDOWN_BELOW ANALOG_2SETPOINTS_ABOVE ANALOG_2SETPOINTS_BELOW "
              "ANALOGX_WARNING_ABOVE ANALOGX_WARNING_BELOW ANALOGX_ALARM_ABOVE ANALOGX_ALARM_BELOW "
              "ANALOGX_SHUTDOWN_ABOVE ANALOGX_SHUTDOWN_BELOW ANALOGX_2SETPOINTS_ABOVE "
              "ANALOGX_2SETPOINTS_BELOW ANALOGX ANALOG"));

    EXPECT_EQ(icons.additionalRunDetect.keys(), icons.digital.keys() + icons.analog.keys());
    // The 24 digital keys come first, so each analog position is shifted by 24. ANALOG_RUN is 14th
    // among the analog keys, right after the first block of 13.
    EXPECT_EQ(icons.additionalRunDetect.key(24 + 14), "ANALOG_RUN");

    // The sources keep their bases and gain the intermediates behind them.
    EXPECT_EQ(icons.digitalSource.count(), 24);
    // The twelve bases fill indexes 0 to 11, so the intermediates start at index 12. They run
    // family by family with each inactive family behind its active one, unlike the finished
    // digital list.
    EXPECT_EQ(icons.digitalSource.keys().mid(12),
              words("NC_ALARM NC_SHUTDOWN NC_WARNING NCX_ALARM NCX_SHUTDOWN NCX_WARNING "
                    "NO_ALARM NO_SHUTDOWN NO_WARNING NOX_ALARM NOX_SHUTDOWN NOX_WARNING"));
    EXPECT_EQ(icons.analogSource.count(), 18 + 36);

    // A null picture has size 0 x 0, so this also catches a key that was listed without a drawn
    // image.
    for (const common::ui::StateImageList *list :
         {&icons.digital, &icons.analog, &icons.relay, &icons.additionalRunDetect})
        for (int position = 1; position <= list->count(); ++position)
            ASSERT_EQ(list->picture(position).size(), QSize(22, 16)) << list->key(position).toStdString();
}

// The pages compute a key; the key's position must be the one the row formulas give.
TEST(StateIcons, RowKeysSitAtTheirFormulaPositions)
{
    const common::ui::StateIcons &icons = common::ui::stateIcons();
    // The order of this array supplies the offset a in the formula, so it must match the order of
    // the actions in the digital list.
    const common::ui::SwitchIconAction switchActions[] = {common::ui::SwitchIconAction::Alarm,
                                                          common::ui::SwitchIconAction::Shutdown,
                                                          common::ui::SwitchIconAction::Warning};
    for (bool open : {false, true})
        for (int a = 0; a < 3; ++a)
            for (bool run : {false, true})
                for (bool active : {true, false}) {
                    const QString key = common::ui::switchIconKey(open, switchActions[a], run, active);
                    // The flags count as 0 or 1. An open contact with shutdown, run and inactive
                    // gives 1 + 6 + 1 + 3 + 12 = 23, which is NOX_SHUTDOWN_RUN.
                    EXPECT_EQ(icons.digital.position(key), 1 + 6 * open + a + 3 * run + 12 * !active)
                        << key.toStdString();
                }
    EXPECT_EQ(common::ui::switchIconKey(true, common::ui::SwitchIconAction::Shutdown, true, false),
              "NOX_SHUTDOWN_RUN");
    EXPECT_EQ(icons.digital.position("NOX_SHUTDOWN_RUN"), 23);

    // Each base is the position of the action's ABOVE key in the first block. Bases rise by two
    // because BELOW follows directly; only None has a single key. RpmDependent leads to the
    // 2SETPOINTS keys at 12 and 13.
    const struct {
        common::ui::AnalogIconAction action;
        int base;
    } analogActions[] = {
        {common::ui::AnalogIconAction::None, 1},         {common::ui::AnalogIconAction::Alarm, 2},
        {common::ui::AnalogIconAction::Shutdown, 4},     {common::ui::AnalogIconAction::Warning, 6},
        {common::ui::AnalogIconAction::WarningAlarm, 8}, {common::ui::AnalogIconAction::WarningShutdown, 10},
        {common::ui::AnalogIconAction::RpmDependent, 12}};
    for (const auto &row : analogActions)
        for (bool below : {false, true})
            for (bool run : {false, true})
                for (bool active : {true, false}) {
                    const QString key = common::ui::analogIconKey(row.action, below, run, active);
                    // Without an action there is no direction in the key, so the below flag must
                    // not move the position.
                    const bool belowCounts = row.action != common::ui::AnalogIconAction::None && below;
                    // WarningShutdown, below, without run and inactive gives 10 + 1 + 0 + 26 = 37.
                    const int expected = row.base + belowCounts + 13 * run + 26 * !active;
                    EXPECT_EQ(icons.analog.position(key), expected) << key.toStdString();
                    EXPECT_EQ(icons.additionalRunDetect.position(key), 24 + expected) << key.toStdString();
                }
    EXPECT_EQ(common::ui::analogIconKey(common::ui::AnalogIconAction::None, true, false, true), "ANALOG");
}

TEST(StateIcons, InactiveIconsAreComposedFromGreyPicturesOnly)
{
    const common::ui::StateIcons &icons = common::ui::stateIcons();
    // The intermediate is checked too, because a coloured one would pass its colour on to the
    // finished icons built on it.
    EXPECT_TRUE(isGrey(icons.digitalSource.picture("NCX_ALARM")));
    for (const common::ui::StateImageList *list : {&icons.digital, &icons.analog, &icons.relay}) {
        for (int position = 1; position <= list->count(); ++position) {
            const QString key = list->key(position);
            // The part before the first underscore decides: NCX_ALARM_RUN gives NCX and must be
            // grey, while NC_ALARM gives NC and must show some colour. The comparison below fails
            // in both directions.
            const bool greyFamily = key.section('_', 0, 0).endsWith('X');
            EXPECT_EQ(isGrey(list->picture(position)), greyFamily) << key.toStdString();
        }
    }
}

TEST(StateIcons, OverlayKeepsTheBaseWhereTheOverlayIsTransparent)
{
    common::ui::StateImageList list;
    QImage base(22, 16, QImage::Format_ARGB32_Premultiplied);
    base.fill(QColor(0, 0, 255));
    QImage overlay(22, 16, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    // A single opaque pixel shows both effects at once: it must cover the base at its own place
    // and leave the blue everywhere else.
    overlay.setPixel(20, 14, qRgb(255, 0, 0));
    ASSERT_TRUE(list.append("BASE", base));
    ASSERT_TRUE(list.append("TOP", overlay));
    // A refused append leaves the list as it was. After both refusals it still holds two pictures,
    // so position 3 below lies just past the end.
    EXPECT_FALSE(list.append("TOP", base)) << "keys are unique";
    EXPECT_FALSE(list.append("EMPTY", QImage()));

    const QImage composed = list.compose("BASE", "TOP");
    EXPECT_EQ(composed.pixel(20, 14), qRgb(255, 0, 0));
    EXPECT_EQ(composed.pixel(3, 3), qRgb(0, 0, 255));
    // One unknown key is enough to give a null image instead of the base alone.
    EXPECT_TRUE(list.compose("BASE", "MISSING").isNull());
    EXPECT_EQ(list.position("MISSING"), 0);
    EXPECT_TRUE(list.picture(0).isNull());
    EXPECT_TRUE(list.picture(3).isNull());

    // The drawn pictures really differ: an alarm icon is not its bare contact.
    const common::ui::StateIcons &icons = common::ui::stateIcons();
    EXPECT_NE(icons.digital.picture("NC_ALARM"), icons.digitalSource.picture("NC"));
    EXPECT_NE(icons.digital.picture("NC_ALARM"), icons.digital.picture("NC_ALARM_RUN"));
    EXPECT_NE(icons.analog.picture("ANALOG_ALARM_ABOVE"), icons.analog.picture("ANALOG_ALARM_BELOW"));
}

// A base picture that is missing skips the steps that need it; the build
// still ends and the other images keep their relative order.
TEST(StateIcons, MissingBasePictureSkipsOnlyItsSteps)
{
    common::ui::StateIconBases bases = common::ui::StateIconBases::drawn();
    // The bases are copied in their own order with one key left out, so any change in the results
    // comes from the missing picture and not from a new order.
    common::ui::StateImageList digital;
    for (const QString &key : bases.digital.keys())
        if (key != "WARNINGX")
            digital.append(key, bases.digital.picture(key));
    bases.digital = digital;

    const common::ui::StateIcons icons = common::ui::StateIcons::build(bases);
    // The four inactive warning keys are gone, two contacts each without and with run: 24 - 4 =
    // 20.
    EXPECT_EQ(icons.digital.count(), 20);
    EXPECT_FALSE(icons.digital.contains("NCX_WARNING"));
    // With all bases this key stands at 16; NCX_WARNING at 15 is gone, so it moves up by one.
    EXPECT_EQ(icons.digital.position("NCX_ALARM_RUN"), 15);
    // The relay list has no run keys, so it loses only NCX_WARNING and NOX_WARNING: 34 - 2 = 32.
    // The joined list loses the same four as the digital one: 20 + 52 = 72.
    EXPECT_EQ(icons.relay.count(), 32);
    EXPECT_EQ(icons.analog.count(), 52);
    EXPECT_EQ(icons.additionalRunDetect.count(), 72);
}

} // namespace
