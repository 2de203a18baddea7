// What the main window does for a page that shows a text of its own or
// asks for a file: the message presenter with the page's title, and the
// window's file dialogs with the page's filter.

#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "WhenModal.h"

#include "common/Messages.h"

#include <QFile>
#include <QFileDialog>

using MainWindowPageHost = MainWindowFixture;

namespace {

TEST_F(MainWindowPageHost, AFixedTextReachesThePresenterWithItsTitle)
{
    QStringList titles;
    common::messages::setMessageBoxPresenter(
        [&titles](const QString &, std::uint32_t, const common::messages::MessageBoxExtras &extras) {
            titles << extras.title;
            return common::messages::No;
        });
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
    QFile file(dir + QStringLiteral("/alarms.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    whenModal<QFileDialog>([dir](QFileDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Import SPN Alarms");
        EXPECT_EQ(d->nameFilters(), QStringList({"Text Files (*.txt)"}));
        EXPECT_EQ(d->directory().absolutePath(), dir);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        d->selectFile(dir + "/alarms.txt");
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
    const QString dir = testenv::makeTempDir();
    whenModal<QFileDialog>([dir](QFileDialog *d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->directory().absolutePath(), dir);
        EXPECT_TRUE(d->defaultSuffix().isEmpty());
        d->reject();
    });
    pagekit::PageHost &host = mainWindow();
    EXPECT_TRUE(
        host.chooseFile({pagekit::PageHost::FileDialogRequest::Save, QStringLiteral("Save Info Template"),
                         QStringLiteral("Info Templates (*.txt)"), dir})
            .isEmpty());
}

} // namespace
