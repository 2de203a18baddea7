/*
 * Checks how web addresses, help pages, documents and file dialogs are opened from the program.
 * Requests go through a shell object installed in a seam: a fake one records addresses and folder
 * questions, while the system's own shell runs with a scripted opener or shows real Qt dialogs.
 * Failures come back as a status or appear through the message box presenter, which the tests
 * replace as well. Modal dialogs are answered by a timer that has to be set before the blocking
 * call.
 */
#include "TestEnvironment.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ProgramSettings.h"
#include "common/ShellTargets.h"
#include "common/ui/DesktopShell.h"
#include "common/ui/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Records what would have been opened; opens nothing.
class FakeShell : public common::ui::DesktopShell {
public:
    // The guard is the last member, so the recording fields exist before the seam gets this
    // pointer, and the guard is destroyed before they are.
    FakeShell() : m_installed(common::ui::desktopShellSeam().install(this)) {}

    // Calls back before it returns, unlike a shell that has to wait for a process. The callback
    // may be empty, so it is tested first.
    void openUrl(const QUrl &url, std::function<void(bool)> ended) override
    {
        opened << url;
        if (ended)
            ended(openSucceeds);
    }
    // Keeps the title and start folder as they arrive, so a test can see what the caller made of
    // its arguments. An empty answer plays the cancelled dialog.
    QString chooseFolder(QWidget *, const QString &title, const QString &initialFolder) override
    {
        askedTitle = title;
        askedStart = initialFolder;
        return answer;
    }
    QString chooseFileToSave(QWidget *, const QString &, const QString &, const QString &) override
    {
        return QString();
    }

    QList<QUrl> opened;
    bool openSucceeds = true;
    QString answer;
    QString askedTitle;
    QString askedStart;

private:
    common::SeamGuard m_installed;
};

void clearStore()
{
    // Removes the program's stored settings as a whole, so a WebSite value left by an earlier test
    // cannot decide which address is opened.
    QSettings store(common::program::kSettingsOrganisation, common::program::kSettingsApplication);
    store.clear();
}

// The outcome of opening the web site, waited for on the event loop.
common::Status openWebSiteAndWait()
{
    // Stays empty until the callback has run. The wait tests the condition before it handles
    // events, so a shell that answers at once, such as the fake, works like one that answers
    // later.
    std::optional<common::Status> ended;
    common::ui::openWebSite([&ended](const common::Status &status) { ended = status; });
    // A bound that only means "hangs".
    if (!QTest::qWaitFor([&ended] { return ended.has_value(); }, 30000))
        return common::Status::fail("the opening never ended");
    return *ended;
}

} // namespace

TEST(DesktopShell, WebSiteOpensTheSettingOrTheBuiltInAddress)
{
    clearStore();
    FakeShell shell;
    EXPECT_TRUE(openWebSiteAndWait());
    common::programsettings::setValue("WebSite", "https://example.org/service");
    EXPECT_TRUE(openWebSiteAndWait());
    // A file address must not be handed to the desktop: the call still succeeds, but the built-in
    // address is opened in its place, the third entry in the list below.
    common::programsettings::setValue("WebSite", "file:///bin/sh");
    EXPECT_TRUE(openWebSiteAndWait());
    clearStore();
    EXPECT_EQ(shell.opened, (QList<QUrl>{common::builtInWebSite(), QUrl("https://example.org/service"),
                                         common::builtInWebSite()}));
    // Without a web browser the reason names the address.
    shell.openSucceeds = false;
    // The settings were cleared above, so this attempt uses the built-in address, which the error
    // then has to contain.
    const common::Status noBrowser = openWebSiteAndWait();
    EXPECT_FALSE(noBrowser);
    EXPECT_TRUE(noBrowser.error().contains("web browser")) << noBrowser.error().toStdString();
    EXPECT_TRUE(noBrowser.error().contains(common::builtInWebSite().toString()))
        << noBrowser.error().toStdString();
}

namespace {

// An opener in the test's folder that prints a screenful, as xdg-open does
// on a desktop without a web browser, and exits with the code.
QString fakeOpener(int exitCode)
{
    const QString path = testenv::makeTempDir() + "/xdg-open";
    // Writes 40 lines to each of the two output channels. They contain the word "line", which the
    // tests search for to see whether any of this output got into a message.
    const QByteArray script = "#!/bin/sh\n"
                              "for i in $(seq 40); do echo \"xdg-open: output line $i\"; "
                              "echo \"xdg-open: error line $i\" >&2; done\n"
                              "exit " +
                              QByteArray::number(exitCode) + "\n";
    // The owner's execute permission is needed for the script to start as a program. If it cannot
    // be prepared, the empty path is returned.
    if (!testenv::writeAll(path, script) ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    return path;
}

// The desktop's real shell with another opener, for as long as it lives.
class OpenerShell {
public:
    // The shell is declared before the guard, so it is complete when its address goes into the
    // seam and is destroyed after the guard.
    explicit OpenerShell(const QString &opener)
        : m_shell(opener), m_installed(common::ui::desktopShellSeam().install(&m_shell))
    {
    }
    // The seam holds the address of m_shell inside this object; a copy would have a shell of its
    // own that the seam does not point to.
    OpenerShell(const OpenerShell &) = delete;
    OpenerShell &operator=(const OpenerShell &) = delete;

private:
    common::ui::SystemShell m_shell;
    common::SeamGuard m_installed;
};

} // namespace

// An opener that started has shown nothing yet: its exit code says whether
// a program took the address. One that fails is told in one message with
// the address and what the user can do, and never with its own output.
TEST(SystemShell, AnOpenerThatFailsIsToldWithTheAddress)
{
    clearStore();
    QStringList messages;
    // Lives through the three blocks below, so the list gathers the messages of the three openers
    // together.
    const common::SeamGuard presenter =
        common::messages::messageBoxPresenterSeam().install([&messages](const QString &text, std::uint32_t) {
            messages << text;
            return int(common::messages::Ok);
        });
    {
        OpenerShell shell(fakeOpener(3));
        // The web site call hands its failure back in the status and shows no message itself; the
        // count at the end of the test confirms this.
        const common::Status site = openWebSiteAndWait();
        EXPECT_FALSE(site) << "an opener that exited with code 3 counted as a success";
        EXPECT_TRUE(site.error().contains(common::builtInWebSite().toString())) << site.error().toStdString();
        EXPECT_TRUE(site.error().contains("Open that address in a web browser"))
            << site.error().toStdString();
        EXPECT_FALSE(site.error().contains("line")) << site.error().toStdString();

        // A link of the help leading out of it.
        common::ui::openAddress(QUrl("https://example.org/parvel"));
        // The opener runs as a process of its own, so its exit code cannot be known yet when
        // openAddress returns. The message comes later, from the event loop.
        EXPECT_TRUE(messages.isEmpty()) << "told before the opener ended";
        ASSERT_TRUE(QTest::qWaitFor([&messages] { return !messages.isEmpty(); }, 30000));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("https://example.org/parvel")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("Open the address yourself")) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("line")) << messages[0].toStdString();
    }
    {
        // Exit code 0 counts as success even though this opener prints the same output as the
        // failing one.
        OpenerShell shell(fakeOpener(0));
        EXPECT_TRUE(openWebSiteAndWait());
    }
    {
        // The folder exists but holds no such program, so here the start itself fails and there is
        // no exit code.
        OpenerShell shell(testenv::makeTempDir() + "/no-opener");
        EXPECT_FALSE(openWebSiteAndWait()) << "an opener that is not installed";
    }
    // Still the one message from openAddress: neither the successful opener nor the absent one
    // added another.
    EXPECT_EQ(messages.size(), 1);
}

TEST(DesktopShell, HelpOpensOnlyAnExistingFileOfTheProgramsFolder)
{
    FakeShell shell;
    const common::Status missing = common::ui::showHelp("no-such-help.html");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.error().isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());

    // A fresh unique name keeps the test from overwriting or removing a real help page, since the
    // file has to lie in the program's own folder.
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + ".html";
    const QString path = common::program::folder() + "/" + name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Without a web browser too: the help shows in the program's window.
    shell.openSucceeds = false;
    EXPECT_TRUE(common::ui::showHelp(name, "page3"));
    // The page is already loaded, so the file can go before the checks; the window keeps its
    // address.
    QFile::remove(path);
    EXPECT_TRUE(shell.opened.isEmpty()) << "no browser is asked";
    // showHelp returns a status and no window, so the open one is fetched from the class.
    common::ui::HelpWindow *window = common::ui::HelpWindow::openInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->browser()->source().toLocalFile(), path);
    EXPECT_EQ(window->browser()->source().fragment(), "page3");
    // The window outlives the call that opened it and is removed here, so it does not stay open
    // for the tests that follow.
    delete window;
}

namespace {

// Clicks the link with the text in the browser, as the user would.
bool clickLink(QTextBrowser *browser, const QString &linkText)
{
    // The first occurrence of the words that is a link.
    for (QTextCursor found = browser->document()->find(linkText); !found.isNull();
         found = browser->document()->find(linkText, found)) {
        QTextCursor inside = found;
        // One character into the match, so the point measured lies within the link's words and not
        // on their edge.
        inside.setPosition(found.selectionStart() + 1);
        const QPoint at = browser->cursorRect(inside).center();
        // The same words can also stand in a heading or plain text; such a match has no address,
        // and the search goes on behind it.
        if (browser->anchorAt(at).isEmpty())
            continue;
        // The position is relative to the viewport, not to the browser with its frame, so the
        // click has to go to the viewport.
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    // No match was a link; callers assert the result, since the checks after a click that did not
    // happen would mislead.
    return false;
}

} // namespace

TEST(HelpWindowBrowsing, ShowsTheShippedIndexAndFollowsItsLinksInside)
{
    FakeShell shell;
    // Any address that reaches the desktop fails, so a link wrongly sent out would show in the
    // list and as a message.
    shell.openSucceeds = false;
    const QString index = QStringLiteral(PARVEL_SOURCE_DIR "/data/help/index.html");
    auto *window = new common::ui::HelpWindow;
    window->showPage(QUrl::fromLocalFile(index));
    // The click needs a window that is laid out and on the screen; before that the link's position
    // means nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testenv::kHangMs));
    QTextBrowser *browser = window->browser();
    EXPECT_EQ(browser->documentTitle(), "Parvel R3 Help");
    EXPECT_TRUE(browser->toPlainText().contains("The main window"));

    ASSERT_TRUE(clickLink(browser, "The main window"));
    EXPECT_EQ(browser->source().toLocalFile(), index);
    // The link leads to a place in the same page, so the file stays and the fragment changes.
    EXPECT_EQ(browser->source().fragment(), "window");
    EXPECT_TRUE(shell.opened.isEmpty()) << "the help's own link stays in the window";

    // A page with an address outside the help: the desktop gets it, and
    // without a program for it a message gives the address.
    QList<QString> messages;
    // Installed before the outside link is clicked, because the failing shell leads to a message
    // box, which would otherwise wait for a user.
    const common::SeamGuard presenter =
        common::messages::messageBoxPresenterSeam().install([&messages](const QString &text, std::uint32_t) {
            messages << text;
            return int(common::messages::Ok);
        });
    const QString folder = testenv::makeTempDir();
    QFile page(folder + "/web.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p><a href=\"https://example.org/parvel\">Maker web site</a></p></body></html>");
    page.close();
    window->showPage(QUrl::fromLocalFile(page.fileName()));
    ASSERT_TRUE(clickLink(browser, "Maker web site"));
    EXPECT_EQ(shell.opened, QList<QUrl>{QUrl("https://example.org/parvel")});
    // The browser must not follow the link itself, or the help page would be replaced by an
    // address it cannot show.
    EXPECT_EQ(browser->source().toLocalFile(), page.fileName()) << "the page stays";
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("https://example.org/parvel")) << messages[0].toStdString();
    delete window;
}

TEST(DesktopShell, OpenDocumentNeedsAnExistingFile)
{
    FakeShell shell;
    const QString folder = testenv::makeTempDir();
    EXPECT_FALSE(common::ui::openDocument(folder + "/missing.txt"));
    // The folder exists, yet it is refused: the path has to name a file. None of the three bad
    // paths may reach the shell.
    EXPECT_FALSE(common::ui::openDocument(folder));
    EXPECT_FALSE(common::ui::openDocument(""));
    EXPECT_TRUE(shell.opened.isEmpty());

    QFile file(folder + "/log.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(common::ui::openDocument(folder + "/log.txt"));
    ASSERT_EQ(shell.opened.size(), 1);
    // The plain path arrives at the shell as a file URL.
    EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(folder + "/log.txt"));
}

TEST(DesktopShell, BrowseForFolder)
{
    FakeShell shell;
    shell.answer = "/data/projects";
    EXPECT_EQ(common::ui::browseForFolder(nullptr, "Default File Open Folder", "/data/"), "/data/projects");
    EXPECT_EQ(shell.askedTitle, "Default File Open Folder");
    EXPECT_EQ(shell.askedStart, "/data"); // one trailing separator dropped

    common::ui::browseForFolder(nullptr, "t", "/");
    EXPECT_EQ(shell.askedStart, "/"); // the root stays the root

    shell.answer.clear(); // cancelled
    EXPECT_EQ(common::ui::browseForFolder(nullptr, "t", ""), "");
}

// Qt keeps part of every file dialog it makes after the dialog is gone: the
// save dialog is made once, kept under the window it was opened from, and
// set up afresh for every use, asking before it replaces a file.
TEST(DesktopShell, TheSaveDialogIsMadeOnceAndReused)
{
    const QString first = testenv::makeTempDir();
    const QString second = testenv::makeTempDir();
    QWidget window;
    QWidget owner(&window, Qt::Dialog);
    // Used directly and not installed in the seam, because the test calls its dialog methods
    // itself.
    common::ui::SystemShell shell;
    // Becomes null when the dialog is deleted, which is how the test can tell afterwards that it
    // was kept.
    QPointer<QFileDialog> shown;
    // chooseFileToSave blocks in the dialog's own event loop. The timer is set first and fires
    // inside that loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->windowTitle(), "Save Control Unit Log");
        EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(shown->nameFilters(), (QStringList{"Text files (*.txt)", "All files (*)"}));
        EXPECT_EQ(shown->directory().absolutePath(), first);
        EXPECT_FALSE(shown->testOption(QFileDialog::DontConfirmOverwrite));
        // QFileDialog declares accept as protected, so it is called by name through the meta
        // object; reject is public and can be called directly.
        QMetaObject::invokeMethod(shown, "accept");
    });
    EXPECT_EQ(shell.chooseFileToSave(&owner, "Save Control Unit Log", "Text files (*.txt);;All files (*)",
                                     first + "/log.txt"),
              first + "/log.txt");
    ASSERT_FALSE(shown.isNull()) << "the dialog is kept for the next use";

    QFileDialog *again = nullptr;
    QStringList offered;
    QTimer::singleShot(0, [&] {
        again = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(again, nullptr);
        // Read while the dialog is open and before it is rejected, to catch a name left over from
        // the first use.
        offered = again->selectedFiles();
        EXPECT_EQ(again->windowTitle(), "Save");
        EXPECT_EQ(again->directory().absolutePath(), second);
        again->reject();
    });
    // The start is a folder without a file name this time, and a cancelled dialog gives an empty
    // text.
    EXPECT_EQ(shell.chooseFileToSave(&owner, "Save", "All files (*)", second), "");
    EXPECT_EQ(again, shown.data());
    EXPECT_FALSE(offered.contains(first + "/log.txt"));
}

// A name typed without an ending is saved with the filter's, so that the
// file shows again in an open dialog with the same filter; the next use in
// the same folder offers no name of the last.
TEST(DesktopShell, ANameTypedWithoutAnEndingTakesTheFiltersOne)
{
    const QString folder = testenv::makeTempDir();
    QWidget window;
    common::ui::SystemShell shell;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Found by the object name Qt gives the name field of its own dialog, so this depends on
        // the dialog being Qt's and not the desktop's.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("alarms"));
        // Return in the name field accepts the dialog, which ends the blocking call below.
        QTest::keyClick(name, Qt::Key_Return);
    });
    // "alarms" has no ending, so the one from the filter's pattern *.xml is added.
    EXPECT_EQ(shell.chooseFileToSave(&window, "Export", "SPN Alarm Files (*.xml)", folder),
              folder + "/alarms.xml");

    // Starts with a text the field would not hold, so the check for an empty name fails if the
    // timer never got to read it.
    QString offered = QStringLiteral("(none shown)");
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        offered = name->text();
        name->setFocus();
        // Typed without clearing the field first, so a name left in it would also spoil the path
        // expected below.
        QTest::keyClicks(name, QStringLiteral("alarms.bak"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(shell.chooseFileToSave(&window, "Export", "SPN Alarm Files (*.xml)", folder),
              folder + "/alarms.bak")
        << "an ending the user typed stays";
    EXPECT_EQ(offered, QString()) << "the last use's name is not offered again";
}

TEST(DesktopShell, TheFolderDialogIsMadeOnceAndReused)
{
    const QString first = testenv::makeTempDir();
    const QString second = testenv::makeTempDir();
    QWidget window;
    common::ui::SystemShell shell;
    QList<QPointer<QFileDialog>> shown;
    // Has to be called before each chooseFolder, which blocks until the timer has answered. The
    // flag is captured by value because this function has returned by the time the timer fires.
    const auto answer = [&](bool accept) {
        QTimer::singleShot(0, [&shown, accept] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Kept as a guarded pointer, so a dialog deleted between the two uses shows as null
            // below.
            shown.append(dialog);
            EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
            EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
            if (accept)
                QMetaObject::invokeMethod(dialog, "accept");
            else
                dialog->reject();
        });
    };
    answer(true);
    EXPECT_EQ(shell.chooseFolder(&window, "Choose a folder", first), first);
    answer(false);
    EXPECT_EQ(shell.chooseFolder(&window, "Choose a folder", second), "");
    // Two entries prove that both timers met a dialog, which makes the index access below valid.
    ASSERT_EQ(shown.size(), 2);
    ASSERT_FALSE(shown[0].isNull()) << "the dialog is kept for the next use";
    EXPECT_EQ(shown[0], shown[1]);
    // The reused dialog must start in the folder of the second call, not where the first one
    // ended.
    EXPECT_EQ(shown[1]->directory().absolutePath(), second);
}
