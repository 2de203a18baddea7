/*
 * Tests the password prompt, the dialog for a new password and the command that shows the code of
 * a unit's stored password. The dialog tests type into the numbered edit boxes, call accept or
 * reject directly, and then read the dialog's result and the recorded message texts. The command
 * tests prepare the words or faults of a simulated unit, run the command, and compare the message
 * ids kept by the fake host with the codes kept by a hook.
 */
#include "FakeCommandHost.h"
#include "SimulatedUnitFixture.h"
#include "TestEnvironment.h"

#include "RecordedMessageBoxes.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramSettings.h"
#include "common/ProgramSettingsValues.h"
#include "link/Passwords.h"
#include "link/UnitConstants.h"
#include "link/UnitMemoryMap.h"
#include "link/ui/PasswordPromptDialog.h"
#include "link/ui/PasswordPrompts.h"
#include "link/ui/PasswordSetDialog.h"
#include "link/ui/UnitPasswordDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using unitlink::ui::PasswordPromptDialog;
using unitlink::ui::PasswordSetDialog;

// The password dialogs offscreen, their messages answered and recorded.
class PasswordWindows : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no dialog test compares texts that
    // were not loaded.
    void SetUp() override { ASSERT_TRUE(loadMessageTexts()); }
    static QLineEdit *box(QWidget &d, int i)
    {
        // The boxes are found by object name, so box(dialog, 1) looks for passwordBox1. Renaming a
        // box in a dialog has to be followed here.
        return d.findChild<QLineEdit *>(QStringLiteral("passwordBox%1").arg(i));
    }
    RecordedMessageBoxes recorded_;
    // A second name for the recorded texts, not a copy: shown.clear() empties the recording
    // itself.
    QStringList &shown = recorded_.texts;
};

TEST_F(PasswordWindows, APromptHandsOverItsTextUpperCasedOrNothingOnCancel)
{
    PasswordPromptDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Type Password");
    auto *message = dialog.findChild<QLabel *>("messageLabel");
    dialog.setMessage("   ");
    // The dialog is not shown in this test, so isVisible() would be false for the label in both
    // cases. isHidden() reports the label's own state.
    EXPECT_TRUE(message->isHidden()) << "a blank prompt hides its label";
    dialog.setMessage("Type password stored in the Control Unit");
    EXPECT_FALSE(message->isHidden());
    EXPECT_EQ(box(dialog, 0)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box(dialog, 0)->maxLength(), 8);
    box(dialog, 0)->setText("abc");
    dialog.accept();
    EXPECT_EQ(dialog.password(), "ABC");
    EXPECT_FALSE(dialog.cancelled());

    PasswordPromptDialog cancelled(nullptr);
    // The same text is typed as before, so the empty password below comes from reject() and not
    // from an empty box.
    box(cancelled, 0)->setText("abc");
    cancelled.reject();
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_EQ(cancelled.password(), "");
}

TEST_F(PasswordWindows, ANewPasswordMustBeTypedTwiceAlikeWithoutBlanksAtItsEdges)
{
    // Both texts of a refused row are built so that only one rule can refuse them: " abc" and "
    // ABC" agree apart from case, which leaves the leading blank as the reason for 146. Two empty
    // boxes are a valid answer, told from a cancel by cancelled() alone.
    const struct {
        const char *name;
        const char *first;
        const char *second;
        int message; // 0: accepted
        const char *password;
    } cases[] = {
        {"different", "abc", "abd", 137, ""},        {"leading blank", " abc", " ABC", 146, ""},
        {"trailing blank", "abc ", "abc ", 146, ""}, {"cases differ", "abc", "ABC", 0, "ABC"},
        {"blank inside", "a c", "A C", 0, "A C"},    {"both empty", "", "", 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The recording belongs to the fixture and is shared by all rows, so each row has to start
        // with it empty.
        shown.clear();
        PasswordSetDialog dialog(nullptr);
        // The dialog must be visible before accept(), or the check that it stays open could not
        // hold.
        dialog.show();
        box(dialog, 0)->setText(QString::fromLatin1(c.first));
        box(dialog, 1)->setText(QString::fromLatin1(c.second));
        dialog.accept();
        if (c.message) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0], common::messages::getMessageText(c.message));
            EXPECT_TRUE(dialog.isVisible()) << "stays open";
            // A refused accept() leaves the dialog counted as cancelled until a later one
            // succeeds.
            EXPECT_TRUE(dialog.cancelled());
        } else {
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_FALSE(dialog.cancelled());
            EXPECT_EQ(dialog.password(), c.password);
        }
    }
}

TEST_F(PasswordWindows, ANewPasswordWhoseStoredFormIsTheMarkerIsRefused)
{
    // With no offsets the marker's own letters scramble to the marker.
    common::programsettings::setValue(QString::fromLatin1(unitlink::constantnames::PasswordOffsets),
                                      "0,0,0,0,0,0,0,0");
    const QString marker = unitlink::unitConstants().passwordMarker;
    PasswordSetDialog dialog(nullptr);
    dialog.show();
    // The marker is typed alike in both boxes, so the comparison of the two texts passes and the
    // refusal comes from the stored form, with its own message 149.
    box(dialog, 0)->setText(marker);
    box(dialog, 1)->setText(marker);
    dialog.accept();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], common::messages::getMessageText(149));
    EXPECT_TRUE(dialog.cancelled());
}

TEST_F(PasswordWindows, TheCapsLockNoticeFollowsTheKey)
{
    for (const bool prompt : {true, false}) {
        std::unique_ptr<QDialog> dialog;
        if (prompt)
            dialog = std::make_unique<PasswordPromptDialog>(nullptr);
        else
            dialog = std::make_unique<PasswordSetDialog>(nullptr);
        dialog->show();
        QWidget *notice = dialog->findChild<QWidget *>("picActionText");
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->isHidden());
        {
            // The override reports Caps Lock alone as pressed. The block ends before the second
            // override is installed, so the two guards do not overlap.
            const common::SeamGuard capsLock =
                common::keyStateOverrideSeam().install([](int key) { return key == common::vk::CapsLock; });
            // The test does nothing to the dialog after the key changes, so it lets events run
            // until the notice follows. The wait ends as soon as it does; the time limit is
            // reached only on failure.
            EXPECT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }, testenv::kHangMs));
        }
        const common::SeamGuard noKey = common::keyStateOverrideSeam().install([](int) { return false; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return notice->isHidden(); }, testenv::kHangMs));
    }
}

// Communication > Get Control Unit Password against the simulated unit.
class UnitPasswordCommand : public SimulatedUnitTest {
protected:
    unitlink::ui::UnitPasswordHooks hooks()
    {
        unitlink::ui::UnitPasswordHooks h;
        // Plays a port dialog that the user cancels; the last step of the test relies on it.
        h.choosePort = [](QWidget *) { return false; };
        h.showCode = [this](QWidget *, const QString &code) { codes << code; };
        return h;
    }
    FakeCommandHost host;
    QStringList codes;
};

TEST_F(UnitPasswordCommand, ShowsTheCodeOfAStoredPasswordAndSaysWhyWhenThereIsNone)
{
    ASSERT_TRUE(loadMessageTexts());
    unitlink::ui::showUnitPassword(host, hooks());
    ASSERT_EQ(host.page.messages.size(), 1);
    EXPECT_EQ(host.page.messages[0].id, 148) << "the unit holds no password";

    // Two characters to a word, the first in the high byte: 0x4142 is "AB" and 0x4300 is "C"
    // followed by a zero, so the stored password is "ABC".
    unit().setWords(unitlink::kUnitPasswordWord, {0x4142, 0x4300, 0, 0});
    host.page.messages.clear();
    unitlink::ui::showUnitPassword(host, hooks());
    EXPECT_TRUE(host.page.messages.isEmpty());
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(codes[0].size(), 6);
    // Three letters give six characters, with the letters in reverse order at positions 0, 2 and
    // 4. The characters between them are not compared.
    EXPECT_EQ(QString(codes[0][0]) + codes[0][2] + codes[0][4], "CBA");

    restart({});
    // One request gets through, enough to find the unit, and the read after it fails. That gives
    // 147, where a unit silent from the start gives 140.
    setFaults([](unitsim::Faults &f) { f.vanishAfterRequests = 1; });
    host.page.messages.clear();
    unitlink::ui::showUnitPassword(host, hooks());
    ASSERT_EQ(host.page.messages.size(), 1);
    EXPECT_EQ(host.page.messages[0].id, 147) << "found, then the read failed";

    restart({});
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    host.page.messages.clear();
    unitlink::ui::showUnitPassword(host, hooks());
    ASSERT_EQ(host.page.messages.size(), 1);
    EXPECT_EQ(host.page.messages[0].id, 140);

    // Without a port the command asks for one, and the hook declines. The unit is still silent, so
    // the missing 140 shows that it was not looked for.
    common::programsettings::setCommPort(0);
    host.page.messages.clear();
    unitlink::ui::showUnitPassword(host, hooks());
    EXPECT_TRUE(host.page.messages.isEmpty()) << "a cancelled port dialog ends silently";
    EXPECT_EQ(codes.size(), 1);
}

} // namespace
