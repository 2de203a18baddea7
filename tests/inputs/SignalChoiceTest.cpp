// Choosing an engine-bus signal without a window: the record's packing,
// the key that finds the stored signal again, and the units, range and
// scaling an analog input takes from the catalogue.
#include "inputs/SignalChoice.h"

#include "common/Catalogue.h"
#include "common/ComboSink.h"
#include "common/J1939Scaling.h"
#include "common/SignalMap.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

using namespace inputs;

namespace {

// A fixture catalogue: a two-byte signal at position 3 with a comma in its
// resolution and an alternative unit, a one-byte signal that needs nine
// bits, a signal without a resolution, one whose position does not fit, and
// a switch signal.
class SignalChoiceRules : public ::testing::Test {
protected:
    // Loads the fixture from memory, so the tests depend on no catalogue file. The decimal commas
    // in the first signal are deliberate, as is the point in the second: both notations have to be
    // read.
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.initFromData(R"(<?xml version="1.0"?>
<parvel><j1939s>
  <j1939 type="analog" id="18FEEE00" position="3" size="2">
    <description>Oil Temperature (SPN 175)</description><units>C</units>
    <resolution>0,03125</resolution><offset>-273</offset><max>1735</max><timeout>7</timeout>
    <alternative><units>F</units><resolution>0,05625</resolution><offset>-459,4</offset><max>3155</max></alternative>
  </j1939>
  <j1939 type="analog" id="0CF00400" position="1" size="1">
    <description>Too Fine</description><units>%</units>
    <resolution>0.5</resolution><offset>0</offset><max>250</max><timeout>3</timeout>
  </j1939>
  <j1939 type="analog" id="18FEEF00" position="2" size="1">
    <description>No Resolution</description><units>kPa</units><offset>0</offset><max>1000</max>
  </j1939>
  <j1939 type="analog" id="18FEF000" position="17" size="1">
    <description>Beyond The Byte</description><units>x</units>
    <resolution>1</resolution><offset>0</offset><max>250</max>
  </j1939>
  <j1939 type="digital" id="18FECA00" position="1" size="1">
    <description>Red Stop Lamp (SPN 623)</description><shr>4</shr><timeout>5</timeout>
  </j1939>
</j1939s></parvel>)"));
    }
    // Fetches a signal's definition by its key. The choice functions take this string, not the key
    // itself.
    QString definition(double key) const { return catalogue.getJFieldsFromID(key); }

    common::Catalogue catalogue;
    // A key is the eight hex digits of the id followed by two for the position: id 18FEEE00 at
    // position 3 gives 0x18FEEE0003, and position 17 ends in 11. Such values need at most 40 bits,
    // which a double holds exactly, so keys can be compared with ==.
    const double oil = double(0x18FEEE0003LL);
    const double tooFine = double(0x0CF0040001LL);
    const double noResolution = double(0x18FEEF0002LL);
    const double beyond = double(0x18FEF00011LL);
    const double lamp = double(0x18FECA0001LL);
};

TEST_F(SignalChoiceRules, PositionThreeAndSizeTwoPackAsThirtyFourAndAreFoundAgainByTheKey)
{
    const auto choice = chosenAnalogSignal(definition(oil), QString(), {});
    ASSERT_TRUE(choice);
    // The size goes into the high four bits and the position less one into the low four: 2 * 16 +
    // (3 - 1) = 34.
    EXPECT_EQ(choice->record.Position, 34);
    // The 32-bit id is stored as two 16-bit halves, here 0x18FE and 0xEE00.
    EXPECT_EQ(choice->record.IdHigh, 0x18FE);
    EXPECT_EQ(choice->record.IdLow, 0xEE00);
    EXPECT_EQ(storedSignalKey(choice->record), oil);

    common::ComboEntryList entries;
    common::SignalMap map;
    // The key rebuilt from the record has to find its entry in the list a combo box would show.
    // The oil signal is the first analog one in the fixture, hence position 0.
    catalogue.fillJCombo(entries, map, QStringLiteral("analog"));
    EXPECT_EQ(map.getJDataPosition(storedSignalKey(choice->record)), 0);
}

TEST_F(SignalChoiceRules, ACommaResolutionReadsTheSameOnALocaleWithAPoint)
{
    // The default locale is global to the process. It is put back before the first assertion,
    // because a failing ASSERT_TRUE leaves the test at once and later tests would then run with
    // the changed locale.
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    const auto choice = chosenAnalogSignal(definition(oil), QString(), {});
    QLocale::setDefault(before);
    ASSERT_TRUE(choice);
    EXPECT_FLOAT_EQ(choice->record.Resolution, 0.03125f);
    EXPECT_FLOAT_EQ(choice->record.Offset, -273.0f);
    EXPECT_EQ(choice->units, "C");
    EXPECT_EQ(choice->record.Timeout, 7);
    // No refusal means that the scaling worked, and only then is the sensor range meaningful.
    EXPECT_FALSE(choice->refusal);
    EXPECT_LT(choice->sensorMin, choice->sensorMax);
}

TEST_F(SignalChoiceRules, AnotherUnitChangesUnitsScalingAndRangeButNotTimeoutOrIds)
{
    const auto main = chosenAnalogSignal(definition(oil), QString(), {});
    const QString alternative = common::Catalogue::getAlternativeNode(definition(oil), QStringLiteral("F"));
    // An empty alternative stands for the signal's main unit, so without this check a failed
    // lookup would compare the main unit with itself.
    ASSERT_FALSE(alternative.isEmpty());
    const auto other = chosenAnalogSignal(definition(oil), alternative, main->record);
    ASSERT_TRUE(main && other);
    EXPECT_EQ(other->units, "F");
    EXPECT_FLOAT_EQ(other->record.Resolution, 0.05625f);
    // The alternative's offset is written as -459,4, so the comma has to be understood there too.
    EXPECT_FLOAT_EQ(other->record.Offset, -459.4f);
    // Compared as pairs because a change in either value is enough; minimum and maximum need not
    // both differ.
    EXPECT_NE(std::make_pair(other->sensorMin, other->sensorMax),
              std::make_pair(main->sensorMin, main->sensorMax));
    EXPECT_NE(std::make_pair(other->record.Shr, other->record.Sub),
              std::make_pair(main->record.Shr, main->record.Sub));
    // The alternative describes another unit of the same signal. Whatever identifies it on the
    // bus, and its timeout, still comes from the main definition.
    EXPECT_EQ(other->record.Timeout, main->record.Timeout);
    EXPECT_EQ(other->record.IdHigh, main->record.IdHigh);
    EXPECT_EQ(other->record.IdLow, main->record.IdLow);
    EXPECT_EQ(other->record.Position, main->record.Position);
}

TEST_F(SignalChoiceRules, AFailedScalingStoresTheSignalWithRangeZeroAndThePreviousShift)
{
    // Values that differ from a fresh record, so that keeping the previous shift can be told from
    // resetting it.
    setup::SignalRecord previous;
    previous.Shr = 9;
    previous.Sub = 8;
    // A maximum of 250 at a resolution of 0.5 makes 500 steps, more than the 256 values one byte
    // can hold, so the scaling is refused.
    const auto choice = chosenAnalogSignal(definition(tooFine), QString(), previous);
    ASSERT_TRUE(choice);
    // A refusal still comes with a record. Callers have to look at refusal as well, as having a
    // choice does not mean that the signal can be scaled.
    ASSERT_TRUE(choice->refusal);
    EXPECT_EQ(*choice->refusal, common::j1939::kStatusTooManyBits);
    EXPECT_EQ(common::j1939::scalingRefusalText(*choice->refusal),
              "Uses more than 16 bits. Can not be used!");
    EXPECT_EQ(choice->sensorMin, 0);
    EXPECT_EQ(choice->sensorMax, 0);
    EXPECT_EQ(choice->record.Shr, 9);
    EXPECT_EQ(choice->record.Sub, 8);
    // The id is that of the new signal although the shift is the old one: only the scaling values
    // are held back.
    EXPECT_EQ(choice->record.IdLow, 0x0400);
}

TEST_F(SignalChoiceRules, DefinitionsThatCannotBeStoredGiveNothing)
{
    // Here the result itself is empty, unlike a refused scaling: there is no definition, no
    // resolution, or a position of 17, which less one is 16 and does not fit into four bits. The
    // last key names no signal of the fixture.
    EXPECT_FALSE(chosenAnalogSignal(QString(), QString(), {}));
    EXPECT_FALSE(chosenAnalogSignal(definition(noResolution), QString(), {}));
    EXPECT_FALSE(chosenAnalogSignal(definition(beyond), QString(), {}));
    EXPECT_FALSE(chosenSwitchSignal(definition(beyond), {}));
    EXPECT_FALSE(chosenSwitchSignal(definition(double(0x1234567801LL)), {}));
}

TEST_F(SignalChoiceRules, ASwitchSignalTakesShiftAndTimeoutAndKeepsTheRest)
{
    // Sub and Resolution are not part of a switch signal's definition, so they are given values
    // whose survival can be checked.
    setup::SignalRecord previous;
    previous.Sub = 3;
    previous.Resolution = 2.5f;
    const auto record = chosenSwitchSignal(definition(lamp), previous);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Shr, 4);
    EXPECT_EQ(record->Timeout, 5);
    // Size 1 and position 1 pack as 1 * 16 + 0 = 16.
    EXPECT_EQ(record->Position, 16);
    EXPECT_EQ(record->Sub, 3);
    EXPECT_FLOAT_EQ(record->Resolution, 2.5f);
    EXPECT_EQ(storedSignalKey(*record), lamp);
}

TEST_F(SignalChoiceRules, TheShownRangeFollowsTheChosenUnit)
{
    // The alternative node takes the place of the main one for both ends of the range. Without it
    // the main offset of -273 is used, and without any definition the maximum is 0.
    const QString alternative = common::Catalogue::getAlternativeNode(definition(oil), QStringLiteral("F"));
    EXPECT_DOUBLE_EQ(shownSignalRange(definition(oil), alternative).offset, -459.4);
    EXPECT_DOUBLE_EQ(shownSignalRange(definition(oil), alternative).maximum, 3155);
    EXPECT_DOUBLE_EQ(shownSignalRange(definition(oil), QString()).offset, -273);
    EXPECT_DOUBLE_EQ(shownSignalRange(QString(), QString()).maximum, 0);
}

// One position and size with the byte they pack into. Each half has four bits, so positions 1 to
// 16 and sizes 0 to 15 fit.
struct PackCase {
    const char *name;
    int position;
    int size;
    int packed; // -1: does not fit
};
void PrintTo(const PackCase &c, std::ostream *os)
{
    *os << c.name;
}
class PositionByte : public ::testing::TestWithParam<PackCase> {};
TEST_P(PositionByte, PacksPositionLessOneAndSize)
{
    const PackCase &c = GetParam();
    const auto packed = packedSignalPosition(c.position, c.size);
    // A negative expectation means that no value may come back. Otherwise optionals are compared,
    // so an unexpected empty result fails the test without being dereferenced.
    if (c.packed < 0)
        EXPECT_FALSE(packed);
    else
        EXPECT_EQ(packed, std::optional<quint8>(quint8(c.packed)));
}
// The largest pair is 15 * 16 + 15 = 255. Size 0 is accepted and gives 0, whereas position 0 would
// become -1 and is refused.
INSTANTIATE_TEST_SUITE_P(Cases, PositionByte,
                         ::testing::Values(PackCase{"FirstByteOfOne", 1, 1, 16},
                                           PackCase{"ThirdOfTwo", 3, 2, 34},
                                           PackCase{"SixteenthOfFifteen", 16, 15, 255},
                                           PackCase{"SizeZero", 1, 0, 0}, PackCase{"PositionZero", 0, 1, -1},
                                           PackCase{"PositionSeventeen", 17, 1, -1},
                                           PackCase{"SizeSixteen", 1, 16, -1}),
                         [](const auto &info) { return std::string(info.param.name); });

// The stored fields and the catalogue key they stand for. A key of 0 means that the record names
// no signal.
struct KeyCase {
    const char *name;
    qint32 idHigh;
    qint32 idLow;
    quint8 position;
    double key;
};
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}
class StoredKey : public ::testing::TestWithParam<KeyCase> {};
TEST_P(StoredKey, IdThenPositionFromTheLowBits)
{
    const KeyCase &c = GetParam();
    setup::SignalRecord record;
    record.IdHigh = c.idHigh;
    record.IdLow = c.idLow;
    record.Position = c.position;
    EXPECT_EQ(storedSignalKey(record), c.key);
}
// Only the low four bits of the position byte count: 34 is 2 * 16 + 2, so the key ends in 2 + 1 =
// 3. The empty record needs a case of its own, as plain arithmetic would give it position 1 and
// thus key 1. A half that is negative or above 0xFFFF would spill into the other digits of the
// key, so it gives 0 too.
INSTANTIATE_TEST_SUITE_P(Cases, StoredKey,
                         ::testing::Values(KeyCase{"SizeBitsDropOut", 0x18FE, 0xEE00, 34,
                                                   double(0x18FEEE0003LL)},
                                           KeyCase{"PositionOne", 0x0CF0, 0x0400, 0, double(0x0CF0040001LL)},
                                           KeyCase{"EmptyRecordNamesNoSignal", 0, 0, 0, 0},
                                           KeyCase{"NegativeHalfIsNoKey", -1, 0x10, 0, 0},
                                           KeyCase{"HalfBeyondFourDigitsIsNoKey", 0x10000, 0, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AnalogSignalDescription, DropsTheBracketedSuffixAndBlanks)
{
    EXPECT_EQ(analogSignalDescription(QStringLiteral("Oil Temperature (SPN 175)")), "Oil Temperature");
    EXPECT_EQ(analogSignalDescription(QStringLiteral(" Boost ")), "Boost");
    // Only the last bracket goes; an earlier one is part of the name.
    EXPECT_EQ(analogSignalDescription(QStringLiteral("A (x) (SPN 1)")), "A (x)");
}

// One entry with its expected shortening. Kept does not promise the bracket: it stays only if the
// whole text fits.
struct FitCase {
    const char *name;
    const char *entry;
    SignalBracket bracket;
    const char *description;
};
void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.name;
}

class FittedSignalDescription : public ::testing::TestWithParam<FitCase> {};

// Descriptions of 30 characters, as both pages hold.
TEST_P(FittedSignalDescription, ShortensByTheBracketFirstThenByWords)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(fittedSignalDescription(QString::fromUtf8(c.entry), 30, c.bracket),
              QString::fromUtf8(c.description));
}

// With room for 30, "Engine Oil Level (SPN 98)" has 25 characters and stays whole, while the water
// entry has 32 and loses its bracket. The turbocharger name still has 37 without it, and a cut at
// 30 would split "Pressure", so it ends after "Oil" at 28. "Engine Exhaust Gas Temperature" is
// exactly 30 and a blank follows, so no word is lost. A single long word has no blank to go back
// to and is cut hard.
INSTANTIATE_TEST_SUITE_P(
    Names, FittedSignalDescription,
    ::testing::Values(FitCase{"SwitchKeepsAWholeNameThatFits", "Engine Oil Level (SPN 98)",
                              SignalBracket::Kept, "Engine Oil Level (SPN 98)"},
                      FitCase{"SwitchDropsTheBracketOfALongName", "Water In Fuel Indicator (SPN 97)",
                              SignalBracket::Kept, "Water In Fuel Indicator"},
                      FitCase{"AnalogAlwaysDropsTheBracket", "Engine Oil Level (SPN 98)",
                              SignalBracket::Dropped, "Engine Oil Level"},
                      FitCase{"ANameTooLongAloneEndsAtAWord",
                              "Engine Turbocharger Lube Oil Pressure (SPN 104)", SignalBracket::Kept,
                              "Engine Turbocharger Lube Oil"},
                      FitCase{"ABlankRightAfterTheRoomKeepsItAll", "Engine Exhaust Gas Temperature Sensor",
                              SignalBracket::Dropped, "Engine Exhaust Gas Temperature"},
                      FitCase{"OneLongWordIsCutAtTheRoom", "Aftertreatmentdieselexhaustfluidtank",
                              SignalBracket::Kept, "Aftertreatmentdieselexhaustflu"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
