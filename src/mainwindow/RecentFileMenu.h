#pragma once

#include <QList>

class QAction;
namespace mainwindow {

class RecentFileList;
}

namespace mainwindow::projectfiles {

// Shows the recent-file list in the File menu's eight entry items (in number
// order) and its separator: an entry in use is visible with its caption and
// carries its path as data (the menu's help text "Open <path>" and the
// recent-file command read it); the others are hidden and empty.
void showRecentFiles(const RecentFileList &list, const QList<QAction *> &entries, QAction *separator);

} // namespace mainwindow::projectfiles
