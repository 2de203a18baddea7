/*
 * Checks the questions about held keys without a keyboard, by installing functions that answer for
 * it. An answer function stands as long as the guard returned by install lives, so each case holds
 * its guard in a local object.
 */
#include "common/KeyState.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace common;

namespace {

// Holds the given keys down for the test's duration.
class HeldKeys {
public:
    // The installed function reads m_keys through this, so the object must stay where it was
    // built.
    explicit HeldKeys(QSet<int> keys)
        : m_keys(std::move(keys)),
          m_held(keyStateOverrideSeam().install([this](int key) { return m_keys.contains(key); }))
    {
    }
    // Declared before m_held on purpose: members are destroyed in reverse order, so the guard goes
    // first and the function cannot meet a destroyed set.
    QSet<int> m_keys;
    SeamGuard m_held;
};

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
        EXPECT_EQ(keysDown(vk::Shift), c.shift);
        EXPECT_EQ(keysDown(vk::Shift, vk::Control), c.shiftCtrl);
        EXPECT_EQ(keysDown(vk::Shift, vk::Control, 'T'), c.shiftCtrlT);
    }
}

TEST(KeyState, AskedInOrderUntilTheFirstKeyThatIsUp)
{
    QList<int> asked;
    {
        const SeamGuard held = keyStateOverrideSeam().install([&asked](int key) {
            asked << key;
            return key != vk::Control;
        });
        EXPECT_FALSE(keysDown(vk::Shift, vk::Control, 'A'));
    }
    // 'A' would have counted as down but was not asked for, because Control had already settled
    // the answer.
    EXPECT_EQ(asked, (QList<int>{vk::Shift, vk::Control}));
}

TEST(KeyState, WithoutAnySourceNoKeyIsDown)
{
    const SeamGuard none = keyStateSourceSeam().install(nullptr);
    EXPECT_FALSE(keysDown(vk::Shift));
    // An empty list names no key that is up, yet the answer is still no.
    EXPECT_FALSE(keysDownList({}));
}
