#include "SectionFixture.h"

#include "report/ReportSections.h"

// A section with nothing in use prints nothing at all: no heading, and no
// space where it would have stood, so the next section follows as if it
// did not exist.

using namespace report;

namespace {

struct EmptyCase {
    const char *name;
    SectionRoutine routine;
};

void PrintTo(const EmptyCase &c, std::ostream *os)
{
    *os << c.name;
}

// A blank setup: no input active or enabled, no relay or speed relay in
// use, no information text, no service interval, Auxiliary.
class EmptySection : public report::testing::SectionFixture,
                     public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptySection, LeavesNoHeadingAndNoSpace)
{
    ReportDocument d;
    d.setPageSize(11906, 16838);
    ASSERT_TRUE(d.startDoc().isOk());
    d.setCurrentY(5000);
    ASSERT_TRUE(GetParam().routine(d, sources()).isOk());
    EXPECT_EQ(d.currentY(), 5000);
    d.endDoc();
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_TRUE(d.pages().first().rows.isEmpty());
    EXPECT_TRUE(d.pages().first().items.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(NothingInUse, EmptySection,
                         ::testing::Values(EmptyCase{"SwitchInputs", &printSwitchInputs},
                                           EmptyCase{"AdditionalSwitchInputs", &printAdditionalSwitchInputs},
                                           EmptyCase{"AnalogInputs", &printAnalogInputs},
                                           EmptyCase{"SpeedRelays", &printSpeedRelays},
                                           EmptyCase{"Information", &printInformation},
                                           EmptyCase{"Relays", &printRelays},
                                           EmptyCase{"Service", &printService},
                                           EmptyCase{"FuelConsumption", &printFuelConsumption}),
                         report::testing::CaseName());

} // namespace
