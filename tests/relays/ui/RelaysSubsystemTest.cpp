// The relay folder registers its own page only: the Speed Relays page is a
// settings editor and comes with the settings registration.

#include "relays/ui/RelaysSubsystem.h"
#include "pagekit/Containers.h"

#include <gtest/gtest.h>

namespace {

TEST(RelaysSubsystem, RegistersTheRelaysPageOnly)
{
    const pagekit::Subsystem subsystem = relays::ui::subsystem();
    ASSERT_EQ(subsystem.pages.size(), 1);
    EXPECT_EQ(subsystem.pages.front().container, pagekit::Relays);
    EXPECT_TRUE(subsystem.shutdown) << "the picker is released when the program ends";
}

} // namespace
