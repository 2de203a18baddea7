// The questions and status texts of the list drops, the mail command and the
// options dialog, as the user reads them from the real message library.
#include "common/ui/ListDropRules.h"
#include "mainwindow/MailProject.h"
#include "mainwindow/OptionsApply.h"

#include "common/Messages.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Loads the real message library and puts recorders in place of the message box and the status
// bar. Each message box text goes to shown and is answered at once with answer, so no test waits
// for a user.
class DropMailOptionsTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test compares
        // texts without the library.
        ASSERT_TRUE(common::messages::loadMessageLibrary(PARVEL_MESSAGE_LIBRARY));
        presenterGuard =
            common::messages::messageBoxPresenterSeam().install([this](const QString &text, std::uint32_t) {
                shown << text;
                return answer;
            });
        statusSinkGuard =
            common::messages::statusTextSinkSeam().install([this](const QString &text) { status << text; });
    }
    void TearDown() override { common::messages::freeMessageLibrary(); }

    // Returned for each message box; a test that needs another reply has to set it before the code
    // under test asks.
    int answer = common::messages::Yes;
    QStringList shown;
    QStringList status;
    // Kept as members so that the recorders outlast SetUp. They are declared after the lists and
    // are therefore destroyed before them.
    common::SeamGuard presenterGuard;
    common::SeamGuard statusSinkGuard;
};

TEST_F(DropMailOptionsTexts, ReplaceQuestionsNameTheReplacedRowFirst)
{
    const auto ask = [](int id, std::uint32_t style, const QStringList &args) {
        return common::messages::showMessageArgs(id, style, args);
    };
    // The arguments run from source to target, *3 onto *5, while the question names the target
    // first: channel 5 is replaced with the content of channel 3.
    common::ui::decideListDrop(
        {common::ui::DragListKind::AnalogInputs, "*3", "*5", common::ui::ListDragAction::Copy, true}, ask);
    common::ui::decideListDrop(
        {common::ui::DragListKind::Relays, "*7", "*14", common::ui::ListDragAction::Move, true}, ask);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("You are about to copy data into an active Analog Input Channel."));
    EXPECT_TRUE(shown[0].endsWith("replace the content of Analog Input Channel 5 with the content of "
                                  "Analog Input Channel 3?"))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[1].endsWith("replace the content of Relay Entry 14 with the content of Relay Entry 7?"))
        << shown[1].toStdString();
}

TEST_F(DropMailOptionsTexts, MailShowsItsProgressInTheStatusBar)
{
    mainwindow::ProjectMailer::Hooks hooks;
    hooks.projectFile = [] {
        // The second flag marks unsaved changes: with true the mailer first asks about the changed
        // file, and the default Yes lets it go on.
        return mainwindow::MailProjectFile{true, true, "ship.pwf3", "/jobs/ship.pwf3"};
    };
    hooks.saveProjectFile = [] { return true; };
    // The desktop launcher with a mail program that is not installed.
    const QString client = testenv::makeTempDir() + "/no-mail-program";
    hooks.launchClient = [client](const QString &, const QStringList &arguments,
                                  mainwindow::MailClientEnded ended) {
        mainwindow::launchDesktopMailClient(client, arguments, std::move(ended));
    };
    // Empty means the callback has not come yet, which a plain bool could not tell apart from a
    // mail that was not handed over.
    std::optional<bool> handed;
    mainwindow::ProjectMailer(hooks).mailProject([&handed](bool h) { handed = h; });
    // The result arrives through the event loop, so the test has to keep that loop running, here
    // for at most 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&handed] { return handed.has_value(); }, 30000));
    EXPECT_FALSE(*handed);
    EXPECT_EQ(status, QStringList({"Preparing e-mail...", "Creating e-mail...", "Sending email...",
                                   "E-mail not sent"}));
    // The first is the question about the changed file, the second the error after the failed
    // start.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("The file ship.pwf3 has been changed since it was last saved."))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith("Error sending e-mail!")) << shown[1].toStdString();
    // A mail that was never made is not reported as made, and the user learns why.
    EXPECT_FALSE(shown[1].contains("created successfully")) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains("was not created")) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains("no-mail-program could not be started")) << shown[1].toStdString();
}

// The desktop's mail client on a desktop without a mail program prints a
// screenful and exits with code 3. The window goes on working while it runs,
// and the user then reads one message that names the file and says what to
// do, never the client's output.
TEST_F(DropMailOptionsTexts, AMailClientThatFindsNoMailProgramIsToldInOneMessage)
{
    const QString client = testenv::makeTempDir() + "/xdg-email";
    ASSERT_TRUE(testenv::writeAll(client, "#!/bin/sh\n"
                                          "for i in $(seq 40); do\n"
                                          "  echo \"xdg-email: output line $i\"\n"
                                          "  echo \"xdg-email: error line $i\" >&2\n"
                                          "done\n"
                                          "exit 3\n"));
    // Without the execute permission the script could not be started, and the test would meet the
    // start failure instead of exit code 3.
    ASSERT_TRUE(QFile::setPermissions(client, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    mainwindow::ProjectMailer::Hooks hooks;
    hooks.projectFile = [] {
        // With no unsaved changes there is no question, so the error is the only message expected.
        return mainwindow::MailProjectFile{true, false, "ship.pwf3", "/jobs/ship.pwf3"};
    };
    hooks.saveProjectFile = [] { return true; };
    hooks.launchClient = [client](const QString &, const QStringList &arguments,
                                  mainwindow::MailClientEnded ended) {
        mainwindow::launchDesktopMailClient(client, arguments, std::move(ended));
    };
    std::optional<bool> handed;
    mainwindow::ProjectMailer(hooks).mailProject([&handed](bool h) { handed = h; });
    // mailProject must return before the client's end is reported. The event loop has not been run
    // by the test since the call, so the callback must still be outstanding.
    EXPECT_FALSE(handed.has_value()) << "the command held the window until the client ended";
    // value() gives an empty string for an index out of range, so an empty status list fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(status.value(status.size() - 1), "Sending email...");
    ASSERT_TRUE(QTest::qWaitFor([&handed] { return handed.has_value(); }, 30000));
    EXPECT_FALSE(*handed);
    EXPECT_EQ(status.value(status.size() - 1), "E-mail not sent");
    ASSERT_EQ(shown.size(), 1);
    const QString &message = shown[0];
    EXPECT_TRUE(message.startsWith("Error sending e-mail!")) << message.toStdString();
    EXPECT_TRUE(message.contains("/jobs/ship.pwf3")) << message.toStdString();
    EXPECT_TRUE(message.contains("found no mail program")) << message.toStdString();
    EXPECT_TRUE(message.contains("attach the file to an e-mail in your mail program"))
        << message.toStdString();
    EXPECT_FALSE(message.contains("line")) << message.toStdString();
    // Three line breaks allow four lines of text at most, far fewer than the client printed.
    EXPECT_LE(message.count('\n'), 3) << message.toStdString();
}

TEST_F(DropMailOptionsTexts, FolderQuestionNamesTheFolder)
{
    // Settings that hold nothing: reads give 0 or no value and writes are dropped, so the folder
    // passed to apply is the only one in play.
    class Store final : public mainwindow::OptionsSettings {
    public:
        int programMode() const override { return 0; }
        void setProgramMode(int) override {}
        int commPort() const override { return 0; }
        void setCommPort(int, const QString &) override {}
        std::optional<QString> text(const QString &) const override { return std::nullopt; }
        void setText(const QString &, const QString &) override {}
    } store;
    // Set before apply, which asks its question during the call.
    answer = common::messages::No;
    const QString folder = testenv::makeTempDir() + "/missing";
    mainwindow::OptionsApplier(store, {}).apply({0, {false, "", true, folder}, std::nullopt, {}});
    ASSERT_EQ(shown.size(), 1);
    // The folder is passed without a closing slash, but the question shows it with one.
    EXPECT_EQ(shown[0], "The folder " + folder + "/ does not exist. Do you want to create it?");
}

} // namespace
