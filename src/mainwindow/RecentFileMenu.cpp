/*
 * Copies the list into the menu actions by position, the action at index 0 showing entry 1; a null
 * action is skipped but still uses up its number, so later actions keep theirs.
 */
#include "RecentFileMenu.h"

#include "RecentFileList.h"

#include <QAction>

namespace mainwindow::projectfiles {

void showRecentFiles(const RecentFileList &list, const QList<QAction *> &entries, QAction *separator)
{
    for (int i = 0; i < entries.size(); ++i) {
        QAction *entry = entries.at(i);
        if (!entry)
            continue;
        const QString path = list.path(i + 1);
        entry->setData(path);
        entry->setText(path.isEmpty() ? QString() : list.caption(i + 1));
        entry->setVisible(!path.isEmpty());
    }
    if (separator)
        separator->setVisible(list.separatorVisible());
}

} // namespace mainwindow::projectfiles
