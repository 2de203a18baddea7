#include "common/ClipFormat.h"

#include <gtest/gtest.h>

TEST(ClipFormat, SameNameSameFormat)
{
    EXPECT_EQ(common::RegisterClipFormat("ParvelR3 list item"),
              common::RegisterClipFormat("ParvelR3 list item"));
    EXPECT_NE(common::RegisterClipFormat("a"), common::RegisterClipFormat("b"));
    EXPECT_EQ(common::RegisterClipFormat(""), "");
}
