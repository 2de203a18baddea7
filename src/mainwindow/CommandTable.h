#pragma once

#include <QString>

#include <vector>

// The menu tree and toolbar of the main window as data. Every item carries a
// key in mixed case ("FileNew"); the dispatcher and the help texts compare it
// upper-cased, so a menu item and a toolbar button with one key run one command.
namespace mainwindow::commands {

struct MenuItem {
    int level;        // 1 = menu-bar title, 2 = its item, 3 and 4 = submenus
    QString key;      // empty for a separator (except "filesep")
    QString caption;  // "-" for a separator
    QString shortcut; // e.g. "Ctrl+N"; empty for none
    int icon;         // index into the shared image list; -1 = none
    bool enabled = true;
    bool visible = true;
    bool isSeparator() const { return caption == QLatin1String("-"); }
};

struct ToolButton {
    QString key; // empty for a separator
    QString tooltip;
    int icon;
};

// In the order the items are added to the menu.
const std::vector<MenuItem> &menuTree();
const std::vector<ToolButton> &toolbar();

// Help text shown in the status bar while an item is highlighted; empty for
// items without one. The recent-file items ("FILE1".."FILE8") show "Open "
// and their path, which the caller passes as recentPath.
QString helpText(const QString &key, const QString &recentPath = QString());

// True for the keys of the eight recent-file items, in either case.
bool isRecentFileKey(const QString &key);

// Resource path of an image of the shared image list; empty for -1 or an
// index without a picture.
QString iconPath(int index);

} // namespace mainwindow::commands
