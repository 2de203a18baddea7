/*
 * Checks that the program's version text is three numbers separated by dots.
 */
#include "common/ProgramInfo.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(ProgramInfo, VersionIsMajorMinorPatch)
{
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(common::program::version()).hasMatch());
}
