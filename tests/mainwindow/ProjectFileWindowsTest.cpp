/*
 * Tests the Qt side of the project-file commands: the version conflict dialog, the file dialogs
 * for opening and saving, and the messages that pass through the message presenter. A modal call
 * blocks until its dialog closes, so each such test first registers a whenModal step that acts on
 * the dialog and then makes the call. Presenters, the status sink and the desktop shell are
 * replaced through seams whose guards are held for the length of a test.
 */
#include "ProjectFileTestRig.h"

#include "TestEnvironment.h"
#include "WhenModal.h"

#include "common/Messages.h"
#include "common/ProgramSettings.h"
#include "common/ShellTargets.h"
#include "common/ui/DesktopShell.h"
#include "mainwindow/FileVersionConflictDialog.h"
#include "mainwindow/ProjectFileDialogsQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(FileVersionConflictDialog, ShowsTheNoticeAndOffersTheWebSite)
{
    int opened = 0;
    // The second argument takes the place of the real web site opener, so the test only counts
    // calls.
    mainwindow::FileVersionConflictDialog dialog(nullptr, [&] { ++opened; });
    EXPECT_EQ(dialog.windowTitle(), "Parvel R2 - File Version Conflict");
    EXPECT_EQ(dialog.findChild<QLabel *>("message")->text(),
              "Your copy of Parvel is too old to open this file!");
    // init replaces the text the constructor set.
    dialog.init("Your copy of Parvel (version 3.0) is too old to open this file!");
    EXPECT_EQ(dialog.findChild<QLabel *>("message")->text(),
              "Your copy of Parvel (version 3.0) is too old to open this file!");
    EXPECT_EQ(dialog.findChild<QPushButton *>("webButton")->text(), "Parvel Web");
    EXPECT_EQ(dialog.findChild<QPushButton *>("closeButton")->text(), "Close");

    // Registered before exec, which does not return until the button has been clicked.
    whenModal<mainwindow::FileVersionConflictDialog>(
        [](mainwindow::FileVersionConflictDialog *d) { d->findChild<QPushButton *>("webButton")->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(opened, 1);

    whenModal<mainwindow::FileVersionConflictDialog>([](mainwindow::FileVersionConflictDialog *d) {
        d->findChild<QPushButton *>("closeButton")->click();
    });
    // The same dialog object runs a second time. The count staying at 1 shows that Close does not
    // call the opener.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(opened, 1);
}

// On a desktop without a web browser the opener starts and exits with code
// 3: the user learns that the site was not shown, and where it is.
TEST(FileVersionConflictDialog, WebButtonSaysWhenNoBrowserShowedTheSite)
{
    const QString opener = testenv::makeTempDir() + "/xdg-open";
    ASSERT_TRUE(testenv::writeAll(opener, "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n"));
    // The script was written as plain text and needs the execute permission before it can be
    // started.
    ASSERT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    common::ui::SystemShell shell(opener);
    const common::SeamGuard installed = common::ui::desktopShellSeam().install(&shell);
    // Removes a stored address, so that the message must name the built-in one compared below.
    common::programsettings::deleteValue("WebSite");
    QStringList messages;
    const common::SeamGuard presenter =
        common::messages::messageBoxPresenterSeam().install([&messages](const QString &text, std::uint32_t) {
            messages << text;
            return int(common::messages::Ok);
        });

    // No opener is passed here, so the button takes the dialog's default way, through the shell
    // installed above.
    mainwindow::FileVersionConflictDialog dialog(nullptr);
    whenModal<mainwindow::FileVersionConflictDialog>([](mainwindow::FileVersionConflictDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>("webButton"), Qt::LeftButton);
    });
    // The dialog closes as accepted although the opener fails; the message may come only
    // afterwards, hence the wait that follows.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // A bound that only means "never told".
    EXPECT_TRUE(QTest::qWaitFor([&messages] { return !messages.isEmpty(); }, 30000));
    // Must stop the test when the list is empty, since messages[0] is read next.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(common::builtInWebSite().toString())) << messages[0].toStdString();
    // The opener's own error output is not passed on to the user.
    EXPECT_FALSE(messages[0].contains("no method")) << messages[0].toStdString();
}

TEST(ProjectFileDialogs, OpenAndSaveDialogsTakeTitleFolderAndFilter)
{
    const QString dir = testenv::makeTempDir();
    // The file has to be there: a dialog in ExistingFile mode does not accept a name that does not
    // exist.
    rig::writeProjectFile(dir + "/a.pwf3", "3.0");
    mainwindow::projectfiles::QtProjectFileDialogs dialogs(nullptr);

    whenModal<QFileDialog>([dir](QFileDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Open setup file");
        EXPECT_EQ(d->nameFilters(), (QStringList{"Parvel R3 Files (*.pwf3)", "All files (*)"}));
        EXPECT_EQ(d->directory().absolutePath(), dir);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        d->selectFile(dir + "/a.pwf3");
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    EXPECT_EQ(dialogs.chooseFileToOpen({"Open setup file", dir, QString(), true, QString()}),
              std::optional<QString>(dir + "/a.pwf3"));

    whenModal<QFileDialog>([](QFileDialog *d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->defaultSuffix(), "pwf3") << "a name typed without an ending becomes a project file";
        d->reject();
    });
    // A rejected dialog comes back as no value rather than as an empty path.
    EXPECT_EQ(dialogs.chooseFileToSave({"Save Parvel R3 File As", dir, dir + "/a.pwf3", true, QString()}),
              std::nullopt);
}

// Qt keeps part of every file dialog it makes after the dialog is gone:
// each kind is made once, kept under the window it was opened from, and
// set up afresh for every use, an earlier use's choice not offered again.
TEST(ProjectFileDialogs, EachKindOfDialogIsMadeOnceAndReused)
{
    // Two folders, so that a directory left over from the first use would be noticed in the
    // second.
    const QString first = testenv::makeTempDir();
    const QString second = testenv::makeTempDir();
    rig::writeProjectFile(first + "/a.pwf3", "3.0");
    QWidget window;
    mainwindow::projectfiles::QtProjectFileDialogs dialogs(&window);
    // A QPointer becomes null when its dialog is deleted. A raw pointer could not show that the
    // dialog lived on, and a new dialog might even get the same address.
    QPointer<QFileDialog> opened;
    whenModal<QFileDialog>([&opened, first](QFileDialog *d) {
        opened = d;
        d->selectFile(first + "/a.pwf3");
        QMetaObject::invokeMethod(d, "accept");
    });
    EXPECT_EQ(dialogs.chooseFileToOpen({"Open setup file", first, QString(), true, QString()}),
              std::optional<QString>(first + "/a.pwf3"));
    ASSERT_FALSE(opened.isNull()) << "the dialog is kept for the next use";

    QFileDialog *again = nullptr;
    QStringList offered;
    whenModal<QFileDialog>([&](QFileDialog *d) {
        again = d;
        // Read while the dialog is open, before this use selects anything, so it holds just what
        // the dialog offers by itself.
        offered = d->selectedFiles();
        EXPECT_EQ(d->windowTitle(), "Open another file");
        EXPECT_EQ(d->directory().absolutePath(), second);
        d->reject();
    });
    EXPECT_EQ(dialogs.chooseFileToOpen({"Open another file", second, QString(), true, QString()}),
              std::nullopt);
    // Together with the null check above, this proves it is one and the same dialog, not a second
    // one.
    EXPECT_EQ(again, opened.data());
    EXPECT_FALSE(offered.contains(first + "/a.pwf3"));

    // Save As is a dialog of its own kind.
    QFileDialog *saved = nullptr;
    whenModal<QFileDialog>([&saved](QFileDialog *d) {
        saved = d;
        d->reject();
    });
    EXPECT_EQ(
        dialogs.chooseFileToSave({"Save Parvel R3 File As", second, second + "/b.pwf3", true, QString()}),
        std::nullopt);
    EXPECT_NE(saved, nullptr);
    // The open dialog still exists at this point, so different addresses mean two dialogs.
    EXPECT_NE(saved, opened.data());
}

TEST(LibraryMessages, BuiltInTextsGoThroughTheMessagePresenter)
{
    std::vector<std::pair<QString, std::uint32_t>> seen;
    const common::SeamGuard presenter =
        common::messages::messageBoxPresenterSeam().install([&](const QString &text, std::uint32_t style) {
            seen.emplace_back(text, style);
            // Every box gets No, whatever it asks.
            return int(common::messages::No);
        });
    rig::Rig r;
    mainwindow::projectfiles::LibraryMessages library;
    // A second commands object on the rig's parts, with LibraryMessages in place of the fake
    // messages; the rig's own commands are not used.
    mainwindow::projectfiles::ProjectFileCommands commands(mainwindow::projectfiles::ProjectFileServices{
        r.document, r.pages, r.window, r.dialogs, library, r.files, r.locations, r.recent});
    // path only joins the names, so this folder does not exist.
    const QString folder = r.path("missing");
    // The default project has no file, so the save takes its target from this answer.
    r.dialogs.saveAnswers.push_back(folder + "/new.pwf3");
    // No to the folder question still tries the write, which cannot succeed
    // and says so.
    EXPECT_FALSE(commands.saveProject(false));
    // The folder question comes first and the report of the failed write second. Stops here on
    // another count, because seen[0] is read next.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, "Folder " + folder + " does not ecists. Do you want to create it?");
    EXPECT_EQ(seen[0].second, common::messages::YesNo | common::messages::Question);
}

TEST(LibraryMessages, SaveQuestionIsAnsweredThroughTheMessagePresenter)
{
    std::vector<std::uint32_t> styles;
    const common::SeamGuard presenter =
        common::messages::messageBoxPresenterSeam().install([&](const QString &, std::uint32_t style) {
            styles.push_back(style);
            // No to the save question gives up the changes and lets the open go on; Cancel is the
            // third choice the style offers.
            return int(common::messages::No);
        });
    QStringList statusTexts;
    int statusCount = 0;
    const common::SeamGuard statusSink =
        common::messages::statusTextSinkSeam().install([&](const QString &text) {
            statusTexts << text;
            ++statusCount;
        });

    rig::Rig r;
    mainwindow::projectfiles::LibraryMessages library;
    mainwindow::projectfiles::ProjectFileCommands commands(mainwindow::projectfiles::ProjectFileServices{
        r.document, r.pages, r.window, r.dialogs, library, r.files, r.locations, r.recent});
    // The rig pointed the pages at its own commands. Without this line their calls back would go
    // to that object and its fake messages instead of the library.
    r.pages.commands = &commands;
    // An unchanged project would not bring up the question.
    r.document.current().changed = true;

    EXPECT_TRUE(commands.openProjectFile(r.project("p.pwf3", "3.0")));
    // Exactly one box: opening a 3.0 file asks or reports nothing further.
    EXPECT_EQ(styles, std::vector<std::uint32_t>{common::messages::YesNoCancel | common::messages::Question});
    EXPECT_EQ(statusCount, 2); // opening, opened
}
