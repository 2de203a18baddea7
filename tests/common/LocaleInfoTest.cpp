#include "common/LocaleInfo.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(LocaleInfo, DecimalSeparatorFollowsTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(common::DecimalSeparator(), ",");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(common::DecimalSeparator(), ".");
    QLocale::setDefault(before);
    EXPECT_FALSE(common::UserName().isEmpty());
}
