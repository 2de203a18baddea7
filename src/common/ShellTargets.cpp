/*
 * Works out which help file or web address to open, checking a help path against the program's
 * folder and the disk, and a stored address for its form.
 */
#include "ShellTargets.h"

#include "TextFields.h"

#include <QDir>
#include <QFileInfo>

#ifndef PARVEL_WEBSITE
#define PARVEL_WEBSITE "https://www.skarvenor.com/"
#endif

namespace common {

QUrl builtInWebSite()
{
    return QUrl(QStringLiteral(PARVEL_WEBSITE));
}

Result<QString> helpFilePath(const QString &programFolder, const QString &fileName)
{
    // Cleaning resolves ".." before the prefix test, and the added slash keeps siblings out: for
    // C:/App, ../App2/a.html becomes C:/App2/a.html and fails. With an empty folder the prefix
    // would be just "/", which an absolute path could match.
    const QString folder = QDir::cleanPath(programFolder);
    const QString path = QDir::cleanPath(QDir(folder).filePath(fileName));
    // A name that leads out of the program's folder is not its help.
    const bool inside = !programFolder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
    if (!inside || !QFileInfo(path).isFile())
        return Result<QString>::fail(QStringLiteral("The help file %1 was not found.").arg(path));
    return Result<QString>::ok(path);
}

QUrl webSiteAddress(const QString &storedValue)
{
    const QUrl stored(trimBlanks(storedValue), QUrl::StrictMode);
    const QString scheme = stored.scheme().toLower();
    // The host test turns away texts such as http:page, which have a scheme but no server.
    if (stored.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !stored.host().isEmpty())
        return stored;
    return builtInWebSite();
}

} // namespace common
