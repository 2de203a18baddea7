#include "common/LocaleInfo.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(LocaleInfo, DecimalSeparatorFollowsTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(common::decimalSeparator(), ",");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(common::decimalSeparator(), ".");
    QLocale::setDefault(before);
    EXPECT_FALSE(common::userName().isEmpty());
}
