/*
 * Tests the command that saves a project and hands it to the mail program, and the launcher that
 * starts that program. ProjectMailer reaches the project, the save, the client, the message box
 * and the status line through hooks. Two tests fill the hooks with a fake that logs the calls, so
 * that their order can be compared, and one puts a real Setup behind them. The last test runs the
 * launcher on real shell processes and waits for its answers on the event loop.
 */
#include "mainwindow/MailProject.h"

#include "common/Messages.h"
#include "setup/Setup.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A main window and mail client that write down what happens to them.
struct FakeMailWorld {
    // The project's file before the save; fileAfterSave takes its place once the log holds a save.
    mainwindow::MailProjectFile file;
    mainwindow::MailProjectFile fileAfterSave;
    bool saveSucceeds = true;
    // The one answer to whatever message comes, be it a question or the report of a failure.
    int answer = common::messages::Yes;
    mainwindow::MailClientResult clientResult{mainwindow::MailClientResult::Kind::Handed, {}};
    QStringList log;

    // The hooks keep a pointer to this object, so it has to outlive the mailer built here.
    mainwindow::ProjectMailer mailer()
    {
        mainwindow::ProjectMailer::Hooks hooks;
        // contains compares whole entries, so only the entry "save" switches the file, and a save
        // that fails switches it too.
        hooks.projectFile = [this]() { return log.contains("save") ? fileAfterSave : file; };
        hooks.saveProjectFile = [this] {
            log << "save";
            return saveSucceeds;
        };
        // Calls ended before it returns, so the mailer has to cope with an answer that comes while
        // it is still starting the client.
        hooks.launchClient = [this](const QString &program, const QStringList &args,
                                    mainwindow::MailClientEnded ended) {
            log << "client " + program + " " + args.join('|');
            ended(clientResult);
        };
        hooks.showMessage = [this](int id, std::uint32_t style, const QStringList &args) {
            // With no arguments the entry ends in a blank, as in "message 132 36 " in the expected
            // logs.
            log << QString("message %1 %2 %3").arg(id).arg(style).arg(args.join('|'));
            return answer;
        };
        hooks.showStatus = [this](int id, const QStringList &) { log << QString("status %1").arg(id); };
        return mainwindow::ProjectMailer(hooks);
    }

    // Mails with a client that answers at once; whether it took the mail.
    bool mail()
    {
        // Tells an end that was never reported from a report of false. The callback writes to this
        // local variable, which works because the fake client answers before mailProject returns.
        std::optional<bool> handed;
        mailer().mailProject([&handed](bool h) { handed = h; });
        EXPECT_TRUE(handed.has_value()) << "the end was not told";
        return handed.value_or(false);
    }
};

// The real launcher's answer, waited for on the event loop.
mainwindow::MailClientResult launchAndWait(const QString &program, const QStringList &arguments,
                                           int takeOverMs = common::kOpenerTakeOverMs)
{
    std::optional<mainwindow::MailClientResult> result;
    mainwindow::launchDesktopMailClient(
        program, arguments, [&result](const mainwindow::MailClientResult &r) { result = r; }, takeOverMs);
    // Even a program that ends at once may not have answered yet: the launcher has to return first
    // and report from the event loop.
    EXPECT_FALSE(result.has_value()) << "the launcher waited for the client";
    // A bound that only means "hangs".
    EXPECT_TRUE(QTest::qWaitFor([&result] { return result.has_value(); }, 30000));
    // After a timeout the empty result lets the caller's own checks fail instead of ending the
    // test run.
    return result.value_or(mainwindow::MailClientResult{});
}

TEST(MailProject, SavesTheProjectThenHandsItToTheMailClient)
{
    const QString path = QDir::rootPath() + "jobs/ship 4.pwf3";
    // The client call as the fake logs it: the program, a blank, then the arguments joined by
    // bars, with the file to attach last.
    const QString client = "client xdg-email --utf8|--subject|Parvel R3 Project|--body|"
                           "Parvel R3 Project file attached|--attach|" +
                           path;
    const mainwindow::MailProjectFile none{};
    const mainwindow::MailProjectFile saved{true, false, "ship 4.pwf3", path};
    const mainwindow::MailProjectFile changed{true, true, "ship 4.pwf3", path};
    const auto handed = mainwindow::MailClientResult{mainwindow::MailClientResult::Kind::Handed, {}};
    const auto failed =
        mainwindow::MailClientResult{mainwindow::MailClientResult::Kind::Failed, "no mail program"};
    const auto cancelled = mainwindow::MailClientResult{mainwindow::MailClientResult::Kind::Cancelled, {}};

    // The logs show the path through the command. A new project is asked about with 132, a changed
    // one with 133, an unchanged one not at all. Then come 250, the save, and 251 if it failed,
    // which ends the command, or 252 and 257 before the client starts. 253 follows a mail handed
    // over, 254 one that was not; a failure also brings message 9001, while a cancel by the user
    // stays without a message.
    const struct {
        const char *name;
        mainwindow::MailProjectFile file;
        int answer;
        bool saveSucceeds;
        mainwindow::MailClientResult client;
        bool result;
        QStringList log;
    } cases[] = {
        {"new project, user says no", none, common::messages::No, true, handed, false, {"message 132 36 "}},
        {"new project, save as cancelled",
         none,
         common::messages::Yes,
         false,
         handed,
         false,
         {"message 132 36 ", "status 250", "save", "status 251"}},
        {"new project saved and mailed",
         none,
         common::messages::Yes,
         true,
         handed,
         true,
         {"message 132 36 ", "status 250", "save", "status 252", "status 257", client, "status 253"}},
        {"changed project, user says no",
         changed,
         common::messages::No,
         true,
         handed,
         false,
         {"message 133 36 ship 4.pwf3"}},
        {"changed project mailed",
         changed,
         common::messages::Yes,
         true,
         handed,
         true,
         {"message 133 36 ship 4.pwf3", "status 250", "save", "status 252", "status 257", client,
          "status 253"}},
        {"unchanged project is saved again without asking",
         saved,
         common::messages::No,
         true,
         handed,
         true,
         {"status 250", "save", "status 252", "status 257", client, "status 253"}},
        {"client fails",
         saved,
         common::messages::Yes,
         true,
         failed,
         false,
         {"status 250", "save", "status 252", "status 257", client, "status 254",
          "message 9001 48 " + QDir::toNativeSeparators(path) + "|no mail program"}},
        {"user cancels in the client",
         saved,
         common::messages::Yes,
         true,
         cancelled,
         false,
         {"status 250", "save", "status 252", "status 257", client, "status 254"}},
    };
    for (const auto &c : cases) {
        // A fresh world for each case, since the log also decides which file the fake reports.
        FakeMailWorld world;
        world.file = c.file;
        // A new project has no path before the save, so the path in the client entry can only come
        // from here.
        world.fileAfterSave = saved;
        world.answer = c.answer;
        world.saveSucceeds = c.saveSucceeds;
        world.clientResult = c.client;
        EXPECT_EQ(world.mail(), c.result) << c.name;
        // The whole log is compared, so an extra call, a missing one or a changed order fails the
        // case.
        EXPECT_EQ(world.log, c.log) << c.name;
    }
}

// The path is read again after the save and made absolute. In a directory /work the name
// "-new.pwf3" becomes "/work/-new.pwf3", which no client can take for an option.
TEST(MailProject, AttachesTheFileAsSavedUnderItsAbsolutePath)
{
    FakeMailWorld world;
    world.file = {};
    world.fileAfterSave = {true, false, "-new.pwf3", "-new.pwf3"}; // a name that looks like an option
    EXPECT_TRUE(world.mail());
    // The last part of the client entry is the attachment. value(0) gives an empty string if no
    // client was started, so the comparison fails without a crash.
    const QString attached = world.log.filter("client ").value(0).section('|', -1);
    EXPECT_EQ(attached, QDir::current().absoluteFilePath("-new.pwf3"));

    // A save that claims success but leaves no file is reported, not mailed.
    FakeMailWorld broken;
    // After the save there is no path left to name, so the message has to use the one known before
    // it.
    broken.file = {true, false, "a.pwf3", "/a.pwf3"};
    broken.fileAfterSave = {};
    EXPECT_FALSE(broken.mail());
    EXPECT_TRUE(broken.log.filter("client ").isEmpty());
    EXPECT_TRUE(broken.log.contains("message 9001 48 /a.pwf3|the project has no file after saving"))
        << broken.log.join('\n').toStdString();
}

// The command on a real setup object: a new project is saved to the file the
// Save As dialog names and that file is attached.
TEST(MailProject, MailsTheSetupsFileAfterSavingIt)
{
    setup::Setup project;
    const QString path = QDir(testenv::makeTempDir()).filePath("ship 4.pwf3");
    QStringList arguments;
    mainwindow::ProjectMailer::Hooks hooks;
    // Reads the setup anew at each call, so the mailer sees the file name that the save has just
    // given it.
    hooks.projectFile = [&] { return mainwindow::mailProjectFileOf(project); };
    hooks.saveProjectFile = [&] { return project.saveFile(path).isOk(); };
    hooks.launchClient = [&](const QString &, const QStringList &args, mainwindow::MailClientEnded ended) {
        arguments = args;
        ended(mainwindow::MailClientResult{mainwindow::MailClientResult::Kind::Handed, {}});
    };
    hooks.showMessage = [](int, std::uint32_t, const QStringList &) { return int(common::messages::Yes); };
    hooks.showStatus = [](int, const QStringList &) {};

    // A new setup has no file, so the mailer has to ask first; the showMessage hook above answers
    // Yes.
    EXPECT_FALSE(mainwindow::mailProjectFileOf(project).hasFile);
    bool handed = false;
    mainwindow::ProjectMailer(hooks).mailProject([&handed](bool h) { handed = h; });
    EXPECT_TRUE(handed);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(arguments.value(arguments.size() - 1), path);
    // The save also has to clear the changed mark, and the file name is the path without its
    // directory.
    const mainwindow::MailProjectFile saved = mainwindow::mailProjectFileOf(project);
    EXPECT_TRUE(saved.hasFile);
    EXPECT_FALSE(saved.changed);
    EXPECT_EQ(saved.fileName, "ship 4.pwf3");
}

// The shell plays the mail program, so a case can choose how it ends: exit code 0 is a mail handed
// over, while another code, a signal or a failed start is a failure with a reason of its own.
TEST(MailProject, LauncherReportsWhetherTheClientTookTheMail)
{
    EXPECT_EQ(launchAndWait("/bin/sh", {"-c", "exit 0"}).kind, mainwindow::MailClientResult::Kind::Handed);

    // The client's own output is for a terminal: the reason is the
    // program's own few words.
    const mainwindow::MailClientResult refused = launchAndWait("/bin/sh", {"-c", "echo no tool >&2; exit 3"});
    EXPECT_EQ(refused.kind, mainwindow::MailClientResult::Kind::Failed);
    EXPECT_EQ(refused.reason, "/bin/sh found no mail program");
    EXPECT_EQ(launchAndWait("/bin/sh", {"-c", "echo busy; exit 4"}).reason, "/bin/sh ended with code 4");
    // The shell kills itself, so there is no exit code to report and the reason has to say so in
    // other words.
    EXPECT_EQ(launchAndWait("/bin/sh", {"-c", "kill -9 $$"}).reason, "/bin/sh stopped unexpectedly");

    // A program that cannot start is reported like the others, through the callback and after the
    // launcher has returned.
    const mainwindow::MailClientResult missing = launchAndWait("/nonexistent/mail-client", {});
    EXPECT_EQ(missing.kind, mainwindow::MailClientResult::Kind::Failed);
    EXPECT_EQ(missing.reason, "/nonexistent/mail-client could not be started");

    // Arguments reach the program as they are, never through a shell.
    const QString out = QDir(testenv::makeTempDir()).filePath("arg.txt");
    // Blanks, quotes, a semicolon and a command substitution: a shell in between would split,
    // strip or run parts of this.
    const QString argument = "ship 4 'x' \"y\" $(touch z);.pwf3";
    const mainwindow::MailClientResult literal =
        launchAndWait("/bin/sh", {"-c", "printf %s \"$1\" > \"$2\"", "sh", argument, out});
    // In the call above, the argument after the script becomes $0, so the text is $1 and the file
    // $2. printf %s adds no line end, so the file has to match the text exactly.
    EXPECT_EQ(literal.kind, mainwindow::MailClientResult::Kind::Handed);
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), argument);

    // A client that stays in the foreground has taken the mail over.
    const QString stayed = QDir(testenv::makeTempDir()).filePath("stayed");
    // The client sleeps for a second but the launcher waits only 100 ms, so the answer comes from
    // the time limit and not from the exit.
    EXPECT_EQ(launchAndWait("/bin/sh", {"-c", "sleep 1; touch \"$0\"", stayed}, 100).kind,
              mainwindow::MailClientResult::Kind::Handed);
    // The file appears only if the launcher left the client running after it had answered.
    EXPECT_TRUE(QTest::qWaitFor([&stayed] { return QFile::exists(stayed); }, 30000)) << "it went on running";
}

} // namespace
