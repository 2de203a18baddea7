#include "common/KeyState.h"
#include "common/ui/KeyTracker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

using namespace common;

namespace {

// Holds the given keys down for the test's duration.
class HeldKeys {
public:
    explicit HeldKeys(QSet<int> keys) : m_keys(std::move(keys))
    {
        setKeyStateOverride([this](int key) { return m_keys.contains(key); });
    }
    ~HeldKeys() { setKeyStateOverride(nullptr); }
    QSet<int> m_keys;
};

void sendKey(QWidget *target, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

TEST(KeyState, EveryListedKeyMustBeDown)
{
    struct Case {
        QSet<int> held;
        bool shift;
        bool shiftCtrl;
        bool shiftCtrlT;
    } const cases[] = {
        {{}, false, false, false},
        {{vk::Shift}, true, false, false},
        {{vk::Control}, false, false, false},
        {{vk::Shift, vk::Control}, true, true, false},
        {{vk::Shift, vk::Control, 'T'}, true, true, true},
    };
    for (const Case &c : cases) {
        HeldKeys held(c.held);
        EXPECT_EQ(KeysDown(vk::Shift), c.shift);
        EXPECT_EQ(KeysDown(vk::Shift, vk::Control), c.shiftCtrl);
        EXPECT_EQ(KeysDown(vk::Shift, vk::Control, 'T'), c.shiftCtrlT);
    }
}

TEST(KeyState, AskedInOrderUntilTheFirstKeyThatIsUp)
{
    QList<int> asked;
    setKeyStateOverride([&asked](int key) {
        asked << key;
        return key != vk::Control;
    });
    EXPECT_FALSE(KeysDown(vk::Shift, vk::Control, 'A'));
    setKeyStateOverride(nullptr);
    EXPECT_EQ(asked, (QList<int>{vk::Shift, vk::Control}));
}

TEST(KeyState, WithoutAnySourceNoKeyIsDown)
{
    setKeyStateSource(nullptr);
    EXPECT_FALSE(KeysDown(vk::Shift));
    EXPECT_FALSE(KeysDownList({}));
}

TEST(KeyTracker, FollowsLetterKeysOfTheApplication)
{
    commonui::KeyTracker *tracker = commonui::KeyTracker::install();
    EXPECT_EQ(commonui::KeyTracker::install(), tracker);
    QWidget target;

    sendKey(&target, QEvent::KeyPress, Qt::Key_T);
    EXPECT_TRUE(KeysDown('T'));
    EXPECT_FALSE(KeysDown('T', 'P'));
    sendKey(&target, QEvent::KeyPress, Qt::Key_P);
    EXPECT_TRUE(KeysDown('T', 'P'));

    // A repeated key's release while it is still held changes nothing.
    sendKey(&target, QEvent::KeyRelease, Qt::Key_T, true);
    EXPECT_TRUE(KeysDown('T'));
    sendKey(&target, QEvent::KeyRelease, Qt::Key_T);
    EXPECT_FALSE(KeysDown('T'));

    // Leaving the application forgets keys whose release it will not see.
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);
    EXPECT_FALSE(KeysDown('P'));

    // A test's override wins over the tracker.
    sendKey(&target, QEvent::KeyPress, Qt::Key_Q);
    {
        HeldKeys none({});
        EXPECT_FALSE(KeysDown('Q'));
    }
    EXPECT_TRUE(KeysDown('Q'));
    sendKey(&target, QEvent::KeyRelease, Qt::Key_Q);
}
