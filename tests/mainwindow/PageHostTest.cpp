// What the main window does for a page that shows a text of its own or
// asks for a file: the message presenter with the page's title, and the
// window's file dialogs with the page's filter.

#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "WhenModal.h"

#include "common/DialogFolders.h"
#include "common/Messages.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

using MainWindowPageHost = MainWindowFixture;

namespace {

TEST_F(MainWindowPageHost, AFixedTextReachesThePresenterWithItsTitle)
{
    // Collects the title of each box; the second call passes none and must add an empty string,
    // not repeat the first title.
    QStringList titles;
    const common::SeamGuard presenter = common::messages::messageBoxPresenterSeam().install(
        [&titles](const QString &, std::uint32_t, const common::messages::MessageBoxExtras &extras) {
            titles << extras.title;
            // The same answer for both boxes, even the one with only an OK button, shows that the
            // host returns the presenter's answer unchanged.
            return common::messages::No;
        });
    // Used through the interface that pages are given, which the main window implements.
    pagekit::PageHost &host = mainWindow();
    EXPECT_EQ(host.showFixedMessage(QStringLiteral("Overwrite?"), common::messages::YesNo,
                                    QStringLiteral("SPN Alarms")),
              common::messages::No);
    EXPECT_EQ(host.showFixedMessage(QStringLiteral("Done"), common::messages::OkOnly), common::messages::No);
    EXPECT_EQ(titles, QStringList({QStringLiteral("SPN Alarms"), QString()}));
}

TEST_F(MainWindowPageHost, APageOpensAFileWithItsFilterInTheFolderOfItsLastFile)
{
    const QString dir = testenv::makeTempDir();
    // The file has to exist, because the dialog is in ExistingFile mode and would not accept a
    // missing one.
    QFile file(dir + QStringLiteral("/alarms.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Set up before the call below, which blocks until the dialog closes. The folder is captured
    // by value because the callback runs later.
    whenModal<QFileDialog>([dir](QFileDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Import SPN Alarms");
        EXPECT_EQ(d->nameFilters(), QStringList({"Text Files (*.txt)"}));
        // The request names a file, and the dialog must open in the folder that holds it.
        EXPECT_EQ(d->directory().absolutePath(), dir);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        d->selectFile(dir + "/alarms.txt");
        // QFileDialog declares accept() as protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    pagekit::PageHost &host = mainWindow();
    EXPECT_EQ(
        host.chooseFile({pagekit::PageHost::FileDialogRequest::Open, QStringLiteral("Import SPN Alarms"),
                         QStringLiteral("Text Files (*.txt)"), dir + QStringLiteral("/alarms.txt")}),
        dir + "/alarms.txt");
}

TEST_F(MainWindowPageHost, ACancelledSaveDialogChoosesNoFileAndAddsNoProjectSuffix)
{
    // Here the request gives a folder instead of a file, and the dialog starts in that folder
    // itself.
    const QString dir = testenv::makeTempDir();
    whenModal<QFileDialog>([dir](QFileDialog *d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->directory().absolutePath(), dir);
        EXPECT_EQ(d->defaultSuffix(), "txt") << "the ending of the page's own filter, not the project's";
        // A cancelled dialog must give an empty string, with no suffix added to make it look like
        // a file name.
        d->reject();
    });
    pagekit::PageHost &host = mainWindow();
    EXPECT_TRUE(
        host.chooseFile({pagekit::PageHost::FileDialogRequest::Save, QStringLiteral("Save Info Template"),
                         QStringLiteral("Info Templates (*.txt)"), dir})
            .isEmpty());
}

// A page's dialog without a file of its own starts in the documents folder,
// then where a file of its kind was last chosen, and beside the open
// project once there is one; never in the working directory.
TEST_F(MainWindowPageHost, APagesDialogStartsBesideTheProjectElseInTheLastFolderElseInDocuments)
{
    ASSERT_TRUE(QDir().mkpath(QDir::homePath())); // as every user has one
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A machine may have no documents folder, and the home folder is then expected. The path is
    // cleaned because it is compared as text with the dialog's absolute path.
    const QString fallback = QDir(documents).exists() ? QDir::cleanPath(documents) : QDir::homePath();
    const QString chosenFolder = testenv::makeTempDir();
    const QString projectFolder = testenv::makeTempDir();
    pagekit::PageHost &host = mainWindow();
    ASSERT_TRUE(start().showWindow);
    // The empty fourth field means the page has no file of its own. The last field names the kind
    // of file, under which the folder last chosen is found again.
    const pagekit::PageHost::FileDialogRequest exportAlarms{
        pagekit::PageHost::FileDialogRequest::Save, QStringLiteral("Export SPN Alarm to file"),
        QStringLiteral("Text Files (*.txt)"), QString(), QString::fromUtf8(common::dialogkind::SpnAlarms)};

    QStringList startedIn;
    // Prepares the reply to one dialog, so it is called before each chooseFile(). It notes the
    // folder the dialog started in, then cancels on an empty choice or accepts the given file.
    const auto answer = [&](const QString &choice) {
        whenModal<QFileDialog>([&startedIn, choice](QFileDialog *d) {
            startedIn << d->directory().absolutePath();
            if (choice.isEmpty()) {
                d->reject();
                return;
            }
            d->selectFile(choice);
            QMetaObject::invokeMethod(d, "accept");
        });
    };
    answer(chosenFolder + "/alarms.txt");
    EXPECT_EQ(host.chooseFile(exportAlarms), chosenFolder + "/alarms.txt");
    // Cancelled on purpose: only the starting folder matters here, and it must be the one chosen
    // before.
    answer(QString());
    host.chooseFile(exportAlarms);
    // Saving gives the project a folder, which from then on goes before the folder last chosen for
    // this kind.
    ASSERT_TRUE(mainWindow().state().setup().saveFile(projectFolder + "/Pump.pwf3"));
    answer(QString());
    host.chooseFile(exportAlarms);
    // Compares all three starting folders in order, joined into one text so that a failure shows
    // the whole sequence.
    EXPECT_EQ(startedIn.join('\n').toStdString(),
              QStringList({fallback, chosenFolder, projectFolder}).join('\n').toStdString());
    EXPECT_FALSE(startedIn.contains(QDir::currentPath()));
}

} // namespace
