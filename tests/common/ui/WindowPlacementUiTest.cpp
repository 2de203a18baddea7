// The frame a window gets, counted before the window manager decorates it.
#include "common/ui/WindowPlacementUi.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowPlacementUi, AWindowNotYetShownCountsATitleBarAndBorders)
{
    QWidget window;
    window.resize(400, 300);
    const QMargins frame = common::ui::frameMargins(window);
    EXPECT_GT(frame.top(), frame.bottom()); // the title bar
    EXPECT_GE(frame.left(), 0);

    QWidget frameless(nullptr, Qt::Window | Qt::FramelessWindowHint);
    EXPECT_EQ(common::ui::frameMargins(frameless), QMargins());
}
