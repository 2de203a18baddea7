#pragma once

#include <QString>

namespace mainwindow::projectfiles {

// The file name of a path: the text after its last separator.
inline QString fileNameOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return path.mid(slash + 1);
}

// The folder of a path: the text before its last separator, empty when it has none.
inline QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash == 0)
        return path.left(1);
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace mainwindow::projectfiles
