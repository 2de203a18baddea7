// The meaning columns of the member table: every member's unit, scale, step,
// limits, default and code texts agree with its kind, its range and each other.
#include "DocSection.h"
#include "Samples.h"
#include "setup/MemberDoc.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

using namespace setup;

namespace {

// Keeps the group beside the member because a member name alone does not say where it belongs, and
// several checks need both. The pointers are not owning and stay in use after the loop that took
// them has ended, so they rely on allGroups() handing out a table that stays in place.
struct MemberRef {
    const GroupDesc *group;
    const MemberDesc *member;
};

// Joins the two names with an underscore because googletest accepts only letters, digits and
// underscores in the name of a parameterized test. A collection gives its collection name, for
// example TerminalCardRelays, and a plain group gives its own.
std::string refName(const MemberRef &r)
{
    return std::string(r.group->isCollection() ? r.group->collection : r.group->name) + "_" + r.member->name;
}

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MemberRef. Without it a failing test would print the two pointers as raw bytes.
void PrintTo(const MemberRef &r, std::ostream *os)
{
    *os << refName(r);
}

std::vector<MemberRef> everyMember()
{
    std::vector<MemberRef> all;
    for (const GroupDesc &g : allGroups()) {
        if (g.id == Group::TerminalCardRelay)
            continue; // the relay card's members
        for (const MemberDesc &m : g.members)
            all.push_back({&g, &m});
    }
    return all;
}

// Bool counts as no number here, so the default check has to name it separately, and the unit,
// scale and step check treats it like a text.
bool isNumber(Kind k)
{
    return k == Kind::Byte || k == Kind::Integer || k == Kind::Long || k == Kind::Single || k == Kind::Double;
}

// The subset of isNumber() whose values must equal their own truncation and which may carry code
// texts.
bool isWholeNumber(Kind k)
{
    return k == Kind::Byte || k == Kind::Integer || k == Kind::Long;
}

// Holds no state; the parameter is the whole input, so each TEST_P body runs once per member. The
// plain TESTs further down share the suite name but not this fixture, and the instantiated ones
// are listed under EveryMember/MemberMeaning.
class MemberMeaning : public ::testing::TestWithParam<MemberRef> {};

TEST_P(MemberMeaning, DefaultsFitTheKindTheRangeAndTheLimits)
{
    const MemberDesc &m = *GetParam().member;
    const Defaults &d = m.defaults;
    EXPECT_TRUE(d.count == 0 || d.count == 1 || d.count == m.count) << "one default, or one per index";
    // The remaining checks read numbers from d.values, so kinds without a numeric default have to
    // leave here.
    if (!isNumber(m.kind) && m.kind != Kind::Bool) {
        EXPECT_EQ(d.count, 0) << "texts, dates and records start blank (item texts come from the library)";
        return;
    }
    for (int i = 0; i < m.count; ++i) {
        // Picks the default the way the count describes it. With one default every index reads
        // element 0; with one per index, say 4, index 3 reads min(3, 3) = 3. A count of 0 is
        // raised to element 0 as well instead of becoming -1.
        const double raw = d.values[std::size_t(std::min(i, std::max(d.count - 1, 0)))];
        if (m.kind == Kind::Bool) {
            EXPECT_TRUE(raw == 0 || raw == 1) << "index " << i;
        }
        if (isWholeNumber(m.kind)) {
            EXPECT_EQ(raw, std::trunc(raw)) << "index " << i;
        }
        const Value v = defaultValue(m, i);
        // An empty string from checkValue() means that the value fits the member.
        EXPECT_EQ(checkValue(m, v), QString()) << "index " << i;
        // The exempted members may start outside the limits, but the check above still holds them
        // to their own range.
        if (!samples::defaultBelowLimitsOnPurpose(*GetParam().group, m)) {
            EXPECT_TRUE(withinLimits(m, v)) << "index " << i << ": " << samples::show(v);
        }
    }
}

TEST_P(MemberMeaning, LimitsLieInsideTheMembersOwnRange)
{
    const MemberDesc &m = *GetParam().member;
    // A limit that is not set is NaN. NaN never equals itself, so the two isnan() results are
    // compared and not the limits.
    EXPECT_EQ(std::isnan(m.minimum), std::isnan(m.maximum)) << "both limits or neither";
    if (hasLimits(m)) {
        EXPECT_TRUE(isNumber(m.kind)) << "only numbers have limits";
        EXPECT_LE(lowerLimit(m), upperLimit(m));
    }
    if (isWholeNumber(m.kind)) {
        // This runs for members without limits too, because lowerLimit() and upperLimit() then
        // answer with the member's own range. For HiddenWord1 that is 0 to 65535, which meets the
        // bounds exactly.
        EXPECT_GE(lowerLimit(m), double(minimumOf(m)));
        EXPECT_LE(upperLimit(m), double(maximumOf(m)));
        EXPECT_EQ(lowerLimit(m), std::trunc(lowerLimit(m)));
        EXPECT_EQ(upperLimit(m), std::trunc(upperLimit(m)));
    }
}

TEST_P(MemberMeaning, UnitScaleAndStepBelongToNumbers)
{
    const MemberDesc &m = *GetParam().member;
    // A scale of 1 shows the number as it is stored, a scale of 10 shows a stored 1234 as 123.4. A
    // step of 0 is allowed and is what coded values and non-numbers carry.
    EXPECT_GE(m.scale, 1);
    EXPECT_GE(m.step, 0);
    if (!isNumber(m.kind)) {
        EXPECT_STREQ(m.unit, "");
        EXPECT_EQ(m.scale, 1);
        EXPECT_EQ(m.step, 0);
    }
    // The step counts in stored units: a member kept in tenths moves by 1, not by 0.1.
    if (isWholeNumber(m.kind) && m.step > 0) {
        EXPECT_EQ(m.step, std::trunc(m.step)) << "a whole-number member steps by whole numbers";
    }
}

TEST_P(MemberMeaning, CodeTextsBelongToWholeNumbersAndCoverTheirCodes)
{
    const MemberDesc &m = *GetParam().member;
    const CodeTexts &t = m.texts;
    if (t.form == CodeTexts::Form::None)
        return;
    EXPECT_TRUE(isWholeNumber(m.kind));
    EXPECT_EQ(m.step, 0) << "a coded value is chosen from a list, not typed";
    EXPECT_GT(t.first, 0);
    EXPECT_LE(t.first, t.last);
    if (t.form == CodeTexts::Form::ByCode) {
        // Both ends are inclusive, so equal differences mean equal counts: codes 0 to 3 need ids
        // such as 100 to 103, a difference of 3 on both sides. Forms other than ByCode are not
        // held to one id per code.
        EXPECT_EQ(t.last - t.first, maximumOf(m) - minimumOf(m)) << "one text id for every code";
    }
}

std::string memberName(const ::testing::TestParamInfo<MemberRef> &info)
{
    return refName(info.param);
}

// memberName replaces the running index in the test names. Names must be unique within the
// instantiation, so two members with the same group and member name would stop the test program.
INSTANTIATE_TEST_SUITE_P(EveryMember, MemberMeaning, ::testing::ValuesIn(everyMember()), memberName);

} // namespace

TEST(MemberMeaning, ScaleTurnsTenthsIntoShownNumbersAndBack)
{
    const MemberDesc &limit = describe(AnalogInputMember::Limit);
    EXPECT_EQ(shownValue(limit, 1234), 123.4);
    EXPECT_EQ(storedValue(limit, 123.4), 1234);
    // The stored number is the shown one times 10, rounded half to even: 122.5 becomes 122, 123.5
    // becomes 124 and -0.5 becomes 0. Rounding halves away from zero would give 123 in the first
    // case and -1 in the last.
    EXPECT_EQ(storedValue(limit, 12.25), 122) << "halves go to the even number";
    EXPECT_EQ(storedValue(limit, 12.35), 124);
    EXPECT_EQ(storedValue(limit, -0.05), 0);
    const MemberDesc &nominal = describe(SpeedSensorMember::NominalSpeed);
    EXPECT_EQ(shownValue(nominal, 1500), 1500);
    EXPECT_EQ(storedValue(nominal, 1500), 1500);
}

TEST(MemberMeaning, ShownDecimalsFollowTheStepInTheShownUnit)
{
    // The member is held by reference, so describe() has to return an entry that outlives the full
    // expression.
    struct Case {
        const MemberDesc &member;
        int decimals;
    };
    const Case cases[] = {
        {describe(AnalogInputMember::SensorMax), 1},
        {describe(FuelMember::NominalAirInletPressure), 2},
        {describe(FuelMember::IdleConstant), 3},
        {describe(SpeedSensorMember::RunDetectedAt), 0},
        {describe(SpeedSensorMember::OverspeedShutdownDelay), 1},
        {describe(MainMember::OperationMode), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shownDecimals(c.member), c.decimals) << c.member.name;
}

TEST(MemberMeaning, ShownTextHasTheMembersDecimalsAndTheUsersSeparator)
{
    const MemberDesc &limit = describe(AnalogInputMember::Limit);
    // A default-constructed QLocale is a copy of the current default. The default is shared by the
    // whole process, so it is put back at the end, and the checks in between are EXPECTs because a
    // failed ASSERT would return before that.
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(shownText(limit, 1234), "123,4");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(shownText(limit, 1234), "123.4");
    EXPECT_EQ(shownText(limit, -25), "-2.5");
    // The decimal stays even when it is zero, so the numbers of one member line up.
    EXPECT_EQ(shownText(limit, 0), "0.0");
    EXPECT_EQ(shownText(limit, -32750), "-3275.0");
    EXPECT_EQ(shownText(describe(SpeedSensorMember::NominalSpeed), 1500), "1500");
    QLocale::setDefault(former);
}

// The report's forms: a single-precision number's shortest text, and
// decimals in the user's whole number format.
TEST(MemberMeaning, ShownTextInTheReportsForms)
{
    const MemberDesc &delay = describe(SpeedSensorMember::OverspeedShutdownDelay);
    const MemberDesc &fuel = describe(FuelMember::NominalFuelConsumption);
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // As a double, 0.1f is about 0.10000000149. The General form looks for the shortest text that
    // still names the same single, which is 0,1, and it drops the decimal of 1.0 that the default
    // form keeps.
    EXPECT_EQ(shownText(delay, double(0.1f), NumberForm::General), "0,1");
    EXPECT_EQ(shownText(delay, 1.0, NumberForm::General), "1");
    EXPECT_EQ(shownText(delay, 1.0), "1,0");
    EXPECT_EQ(shownText(describe(BatteryMember::LowBatteryVoltage), double(24.25f), NumberForm::General),
              "24,25");
    EXPECT_EQ(shownText(fuel, double(1234.5f), NumberForm::GroupedDecimals), "1.234,5");
    // At one decimal -0.01 rounds to zero, and the minus sign must go with it.
    EXPECT_EQ(shownText(fuel, -0.01, NumberForm::GroupedDecimals), "0,0");
    EXPECT_EQ(shownText(fuel, double(1234.5f)), "1234,5");
    QLocale::setDefault(former);
}

TEST(MemberMeaning, LimitsOfASingleHoldItsNearestValue)
{
    // 0.1 as a Single is a little above 0.1, 1.0 exactly 1.
    const MemberDesc &delay = describe(SpeedSensorMember::OverspeedShutdownDelay);
    EXPECT_TRUE(withinLimits(delay, Value(double(float(0.1)))));
    EXPECT_TRUE(withinLimits(delay, Value(1.0)));
    // The next single after 1 is about 1.00000012, so even one float step above the limit is
    // refused.
    EXPECT_FALSE(withinLimits(delay, Value(double(std::nextafter(1.0f, 2.0f)))));
    EXPECT_FALSE(withinLimits(delay, Value(0.0)));
}

TEST(MemberMeaning, MembersWithoutLimitsTakeTheirOwnRange)
{
    EXPECT_FALSE(hasLimits(describe(MainMember::HiddenWord1)));
    EXPECT_EQ(lowerLimit(describe(MainMember::HiddenWord1)), 0);
    EXPECT_EQ(upperLimit(describe(MainMember::HiddenWord1)), 65535);
    // Bools and texts have no limits to break, so withinLimits() accepts them and callers need not
    // ask for the kind first.
    EXPECT_TRUE(withinLimits(describe(MainMember::Classifiable), Value(true)));
    EXPECT_TRUE(withinLimits(describe(MainMember::ProjectName), Value(QStringLiteral("any"))));
}

TEST(MemberMeaning, DocumentationMatchesTheTable)
{
    // Both tables are generated from the member table, so a change to a unit, limit or default has
    // to appear in setup-members.md as well or this test fails.
    docs::expectGeneratedSection(QStringLiteral("setup-members.md"), QStringLiteral("member table"),
                                 meaningTable());
    docs::expectGeneratedSection(QStringLiteral("setup-members.md"), QStringLiteral("item table"),
                                 itemDefaultsTable());
}
