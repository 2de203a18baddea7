/*
 * Tries the candidate folders in order and takes the first that existingFolder accepts.
 * rememberDialogFolder stores under the name that dialogStartFolder reads, both built by
 * lastFolderName.
 */
#include "DialogFolders.h"

#include "ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace common {

namespace {

QString lastFolderName(const QString &kind)
{
    return QString::fromUtf8(programsettings::names::LastFolderPrefix) + kind;
}

// An empty result sends dialogStartFolder on to its next candidate, so a remembered folder that
// has since been deleted is passed over.
QString existingFolder(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QString();
}

} // namespace

QString dialogStartFolder(const QString &projectFilePath, const QString &kind)
{
    if (!projectFilePath.isEmpty()) {
        const QString project = existingFolder(QFileInfo(projectFilePath).absolutePath());
        if (!project.isEmpty())
            return project;
    }
    if (!kind.isEmpty()) {
        const QString last =
            existingFolder(programsettings::queryValue(lastFolderName(kind)).value_or(QString()));
        if (!last.isEmpty())
            return last;
    }
    const QString documents =
        existingFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString dialogStartPath(const QString &projectFilePath, const QString &kind, const QString &fileName)
{
    return QDir(dialogStartFolder(projectFilePath, kind)).filePath(fileName);
}

void rememberDialogFolder(const QString &kind, const QString &chosenPath)
{
    if (kind.isEmpty() || chosenPath.isEmpty())
        return;
    // Drops the last part of the path: /home/a/x.pdf stores /home/a. A folder passed without a
    // trailing slash would therefore store its parent.
    programsettings::setValue(lastFolderName(kind), QFileInfo(chosenPath).absolutePath());
}

} // namespace common
