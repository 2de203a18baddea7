/*
 * Checks that registering a name twice gives equal formats, that two names differ and that an
 * empty name stays empty.
 */
#include "common/ClipFormat.h"

#include <gtest/gtest.h>

TEST(ClipFormat, SameNameSameFormat)
{
    EXPECT_EQ(common::registerClipFormat("ParvelR3 list item"),
              common::registerClipFormat("ParvelR3 list item"));
    EXPECT_NE(common::registerClipFormat("a"), common::registerClipFormat("b"));
    EXPECT_EQ(common::registerClipFormat(""), "");
}
