/*
 * Checks the locale-dependent texts by switching Qt's default locale, which the whole process
 * shares. Each test therefore saves the default first and puts it back at the end.
 */
#include "common/LocaleInfo.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(LocaleInfo, DecimalSeparatorFollowsTheLocale)
{
    // A default-constructed QLocale takes over the current default, so it has to be made before
    // setDefault.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(common::decimalSeparator(), ",");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(common::decimalSeparator(), ".");
    QLocale::setDefault(before);
    EXPECT_FALSE(common::userName().isEmpty());
}

TEST(LocaleInfo, DateAndTimeTextsCarryNoTimeZone)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Day 5 and month 3 differ, so swapped fields would show, and the single digits prove the zero
    // padding.
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(common::timeText(afternoon.time()), "14:07:09");
    EXPECT_EQ(common::shortDateTimeText(afternoon), "05/03/2024 14:07:09");
    EXPECT_EQ(common::generalDateText(afternoon), "05/03/2024 14:07:09");
    // The general form leaves out a time of exactly midnight.
    EXPECT_EQ(common::generalDateText(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05/03/2024");
    QLocale::setDefault(before);
}
