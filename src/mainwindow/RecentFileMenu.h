#pragma once

#include <QList>

class QAction;
class RecentFileList;

namespace projectfiles {

// Shows the recent-file list in the File menu's eight entry items (in number
// order) and its separator: an entry in use is visible with its caption,
// carries its path as data and "Open <path>" as status tip; the others are
// hidden and empty.
void ShowRecentFiles(const RecentFileList &list, const QList<QAction *> &entries, QAction *separator);

} // namespace projectfiles
