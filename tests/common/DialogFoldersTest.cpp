/*
 * Checks the order in which a file dialog's start folder is chosen: the open project's folder,
 * then the folder last used for the same kind of dialog, then the documents or home folder.
 * Folders that no longer exist are passed over at each step.
 */
#include "TestEnvironment.h"

#include "common/DialogFolders.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The documents folder, or the home folder where the system has none.
QString documentsOrHome()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? QDir::cleanPath(documents) : QDir::homePath();
}

} // namespace

TEST(DialogFolders, ProjectFolderThenTheKindsLastFolderThenDocuments)
{
    const QString project = testenv::makeTempDir();
    const QString last = testenv::makeTempDir();
    // The parent exists but this folder is never created.
    const QString gone = testenv::makeTempDir() + "/gone";
    const QString kind = QString::fromUtf8(common::dialogkind::Pdf);
    // Nothing may be remembered for this kind, or its case below would not fall back to the
    // documents folder.
    const QString other = QString::fromUtf8(common::dialogkind::UnitLog);
    // Takes a file path and remembers its folder; the file itself need not exist.
    common::rememberDialogFolder(kind, last + "/report.pdf");

    const struct {
        const char *name;
        QString projectFile;
        QString kind;
        QString expected;
    } cases[] = {
        {"the open project's folder", project + "/Pump.pwf3", kind, project},
        {"a project in a folder that is gone", gone + "/Pump.pwf3", kind, last},
        {"no project: the folder last used", QString(), kind, last},
        {"another kind has its own", QString(), other, documentsOrHome()},
        {"no kind", QString(), QString(), documentsOrHome()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString start = common::dialogStartFolder(c.projectFile, c.kind);
        EXPECT_EQ(start, QDir::cleanPath(c.expected));
        EXPECT_NE(start, QDir::currentPath()) << "never the working directory";
    }
    EXPECT_EQ(common::dialogStartPath(QString(), kind, "Pump.pdf"), last + "/Pump.pdf");

    // A remembered folder that was removed is passed over.
    ASSERT_TRUE(QDir(last).removeRecursively());
    // Runs last because the cases above need the remembered folder to exist.
    EXPECT_EQ(common::dialogStartFolder(QString(), kind), documentsOrHome());
}
