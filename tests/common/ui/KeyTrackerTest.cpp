#include "common/ui/KeyTracker.h"
#include "common/KeyState.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace common;

namespace {

void sendKey(QWidget *target, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

TEST(KeyTracker, FollowsLetterKeysOfTheApplication)
{
    common::ui::KeyTracker *tracker = common::ui::KeyTracker::install();
    EXPECT_EQ(common::ui::KeyTracker::install(), tracker);
    QWidget target;

    sendKey(&target, QEvent::KeyPress, Qt::Key_T);
    EXPECT_TRUE(keysDown('T'));
    EXPECT_FALSE(keysDown('T', 'P'));
    sendKey(&target, QEvent::KeyPress, Qt::Key_P);
    EXPECT_TRUE(keysDown('T', 'P'));

    // A repeated key's release while it is still held changes nothing.
    sendKey(&target, QEvent::KeyRelease, Qt::Key_T, true);
    EXPECT_TRUE(keysDown('T'));
    sendKey(&target, QEvent::KeyRelease, Qt::Key_T);
    EXPECT_FALSE(keysDown('T'));

    // Leaving the application forgets keys whose release it will not see.
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);
    EXPECT_FALSE(keysDown('P'));

    // A test's override wins over the tracker.
    sendKey(&target, QEvent::KeyPress, Qt::Key_Q);
    {
        const SeamGuard up = keyStateOverrideSeam().install([](int) { return false; });
        EXPECT_FALSE(keysDown('Q'));
    }
    EXPECT_TRUE(keysDown('Q'));
    sendKey(&target, QEvent::KeyRelease, Qt::Key_Q);
}
