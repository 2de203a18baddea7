/*
 * Pins down the tables that tie tab positions, page containers, page orders and help topics
 * together. Tab position and container are two separate numberings, so a page is reached from its
 * key through tabPositionOfKey and then containerOfTab. The tests read the tables directly,
 * without a window.
 */
#include "mainwindow/PageTable.h"

#include <gtest/gtest.h>

#include <set>

using namespace mainwindow::pages;

TEST(PageTable, FuelAndSpnSwapTheirContainers)
{
    for (int tab = 0; tab < 12; ++tab)
        EXPECT_EQ(containerOfTab(tab), tab);
    EXPECT_EQ(containerOfTab(tabPositionOfKey("SPN")), Spn);
    EXPECT_EQ(containerOfTab(tabPositionOfKey("FUEL")), Fuel);
    // The round trip also shows that no two containers share a tab, as both would then come back
    // as one number.
    for (int c = 0; c < kPageCount; ++c)
        EXPECT_EQ(containerOfTab(tabOfContainer(c)), c);
}

TEST(PageTable, TabKeysAndAccessKeys)
{
    std::set<QChar> accessKeys;
    for (const TabItem &item : tabItems()) {
        const QString caption = QString::fromLatin1(item.caption);
        const qsizetype amp = caption.indexOf('&');
        ASSERT_GE(amp, 0) << item.key;
        // Letters are compared in lower case, so &F and &f would clash.
        EXPECT_TRUE(accessKeys.insert(caption.at(amp + 1).toLower()).second)
            << "access key used twice: " << item.key;
    }
    EXPECT_EQ(tabPositionOfKey("MAIN"), 0);
    EXPECT_EQ(tabPositionOfKey("main"), 0);
    EXPECT_EQ(tabPositionOfKey("NOPE"), -1);
}

TEST(PageTable, EveryPageGetsDefaultsAndIsShownOnce)
{
    for (const auto *order : {&defaultOrder(), &showOrder()}) {
        std::set<int> seen;
        int lastStep = 0;
        for (const PageStep &s : *order) {
            EXPECT_TRUE(seen.insert(s.container).second);
            // Neighbours may share a step number; only a fall fails.
            EXPECT_GE(s.step, lastStep) << "step numbers follow the order";
            lastStep = s.step;
        }
        EXPECT_EQ(seen.size(), std::size_t(kPageCount));
    }
    // Defaults: the main settings first, the SPN alarms last.
    EXPECT_EQ(defaultOrder().front().container, Main);
    EXPECT_EQ(defaultOrder().back().container, Spn);
}

TEST(PageTable, HelpTopicsOfPages)
{
    EXPECT_EQ(helpTopic(Main), 26);
    EXPECT_EQ(helpTopic(Analog), 41);
    EXPECT_EQ(helpTopic(Relays), 73);
    for (int c : {Prelube, Service, Fuel, Spn, SpeedRelays, Additional})
        EXPECT_EQ(helpTopic(c), 0) << c;
}
