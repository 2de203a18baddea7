#include "common/WindowPlacement.h"

#include <gtest/gtest.h>

#include <limits>

using namespace common;

TEST(WindowPlacement, KeptWhollyInsideTheWorkArea)
{
    // A 1024 x 768 screen with a 30 pixel panel at the bottom.
    const QRect area(0, 0, 1024, 738);
    const QSize window(400, 300);
    struct Case {
        QPoint requested;
        QPoint expected;
    } const cases[] = {
        {{100, 100}, {100, 100}},
        {{-50, -20}, {0, 0}},     // left of and above the area
        {{900, 600}, {624, 438}}, // past the right and bottom edges
        {{624, 438}, {624, 438}}, // touching the edges exactly
        {{623, 437}, {623, 437}},
        {{5000, 10}, {624, 10}},
        {{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}, {624, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.requested.x() << "," << c.requested.y());
        EXPECT_EQ(placeWindow(c.requested, window, area), c.expected);
    }
}

TEST(WindowPlacement, WindowLargerThanTheAreaGoesToItsEdge)
{
    const QRect area(0, 0, 1024, 738);
    EXPECT_EQ(placeWindow({300, 200}, QSize(1200, 300), area), QPoint(0, 200));
    EXPECT_EQ(placeWindow({300, 200}, QSize(400, 800), area), QPoint(300, 0));
}

TEST(WindowPlacement, AreaThatDoesNotStartAtZero)
{
    // A panel at the left and the top, or a second screen left of the first.
    EXPECT_EQ(placeWindow({0, 0}, QSize(400, 300), QRect(64, 28, 960, 740)), QPoint(64, 28));
    EXPECT_EQ(placeWindow({-100, 50}, QSize(400, 300), QRect(-1680, 0, 1680, 1050)), QPoint(-400, 50));
    EXPECT_EQ(placeWindow({-1500, 50}, QSize(400, 300), QRect(-1680, 0, 1680, 1050)), QPoint(-1500, 50));
    EXPECT_EQ(placeWindow({100, 50}, QSize(400, 300), QRect(-1680, 0, 1680, 1050)), QPoint(-400, 50));
}

TEST(WindowPlacement, WorkAreaInTwips)
{
    EXPECT_EQ(workAreaTwips(QRect(0, 0, 1024, 738), 15, 15), QRect(0, 0, 15360, 11070));
    EXPECT_EQ(workAreaTwips(QRect(10, 20, 100, 50), 12, 15), QRect(120, 300, 1200, 750));
    EXPECT_DOUBLE_EQ(twipsPerPixel(96), 15.0);
    EXPECT_DOUBLE_EQ(twipsPerPixel(120), 12.0);
}
