#include "ProjectFileTestRig.h"

#include "common/ProgramInfo.h"

#include "mainwindow/RecentFileMenu.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

QStringList files(int from, int to)
{
    QStringList paths;
    for (int i = from; i <= to; ++i)
        paths << QString("/p/f%1.pwf3").arg(i);
    return paths;
}

QStringList captions(const mainwindow::RecentFileList &list)
{
    QStringList captions;
    for (int i = 1; i <= mainwindow::RecentFileList::kEntries; ++i)
        captions << list.caption(i);
    return captions;
}

QStringList stored(const rig::MemoryRecentStore &store)
{
    QStringList values = store.values;
    while (!values.isEmpty() && values.back().isEmpty())
        values.removeLast();
    return values;
}

} // namespace

TEST(RecentFileList, KeepsTheLastEightMostRecentFirst)
{
    rig::MemoryRecentStore store;
    mainwindow::RecentFileList list(store);
    EXPECT_FALSE(list.separatorVisible());
    for (const QString &path : files(1, 9))
        list.add(path);
    QStringList expected = files(2, 9);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(list.paths(), expected);
    EXPECT_EQ(stored(store), expected);
    EXPECT_TRUE(list.separatorVisible());
    EXPECT_EQ(list.caption(1), "&1 f9.pwf3");
    EXPECT_EQ(list.caption(8), "&8 f2.pwf3");
}

TEST(RecentFileList, ReopenedFileMovesToTheTop)
{
    rig::MemoryRecentStore store;
    mainwindow::RecentFileList list(store);
    for (const QString &path : files(1, 8))
        list.add(path);     // entry n is f(9-n)
    list.add("/p/f5.pwf3"); // was entry 4
    EXPECT_EQ(list.paths(), (QStringList{"/p/f5.pwf3", "/p/f8.pwf3", "/p/f7.pwf3", "/p/f6.pwf3", "/p/f4.pwf3",
                                         "/p/f3.pwf3", "/p/f2.pwf3", "/p/f1.pwf3"}));

    const int writes = store.writes;
    list.add("/p/f5.pwf3"); // already entry 1: nothing moves, stored all the same
    EXPECT_EQ(list.path(1), "/p/f5.pwf3");
    EXPECT_EQ(list.path(2), "/p/f8.pwf3");
    EXPECT_EQ(store.writes, writes + 1);

    list.add("/p/F5.pwf3"); // letter case counts
    EXPECT_EQ(list.path(1), "/p/F5.pwf3");
    EXPECT_EQ(list.path(2), "/p/f5.pwf3");
}

TEST(RecentFileList, RemovedEntryLetsTheOthersMoveUpWithTheirNumbers)
{
    rig::MemoryRecentStore store;
    mainwindow::RecentFileList list(store);
    for (const QString &path : files(1, 5))
        list.add(path); // f5 f4 f3 f2 f1
    list.remove("FILE3");
    EXPECT_EQ(list.paths(), (QStringList{"/p/f5.pwf3", "/p/f4.pwf3", "/p/f2.pwf3", "/p/f1.pwf3"}));
    EXPECT_EQ(captions(list),
              (QStringList{"&1 f5.pwf3", "&2 f4.pwf3", "&3 f2.pwf3", "&4 f1.pwf3", "", "", "", ""}));
    EXPECT_EQ(stored(store), list.paths());

    list.remove("file7"); // not in use: nothing moves
    EXPECT_EQ(list.paths().size(), 4);
}

TEST(RecentFileList, RemovingTheOnlyEntryEmptiesTheStoreButKeepsTheSeparator)
{
    rig::MemoryRecentStore store;
    mainwindow::RecentFileList list(store);
    list.add("/p/only.pwf3");
    list.remove("file1");
    EXPECT_TRUE(list.paths().isEmpty());
    EXPECT_TRUE(list.separatorVisible());
    EXPECT_TRUE(stored(store).isEmpty());
}

TEST(RecentFileList, GapInTheStoredListKeepsTheLaterEntries)
{
    rig::MemoryRecentStore store;
    store.values = QStringList{"/p/a.pwf3", "", "/p/c.pwf3", "  ", " /p/e.pwf3", "", "", ""};
    mainwindow::RecentFileList list(store);
    int notified = 0;
    list.changed = [&] { ++notified; };
    list.load();
    EXPECT_EQ(notified, 1);
    // Numbered without gaps; a value is kept as stored (untrimmed).
    EXPECT_EQ(list.paths(), (QStringList{"/p/a.pwf3", "/p/c.pwf3", " /p/e.pwf3"}));
    EXPECT_EQ(list.caption(2), "&2 c.pwf3");
    EXPECT_TRUE(list.separatorVisible());
    list.add("/p/new.pwf3");
    EXPECT_EQ(stored(store), (QStringList{"/p/new.pwf3", "/p/a.pwf3", "/p/c.pwf3", " /p/e.pwf3"}));
}

TEST(RecentFileList, EmptyStoreLeavesTheListAndSeparatorHidden)
{
    rig::MemoryRecentStore store;
    mainwindow::RecentFileList list(store);
    list.load();
    EXPECT_TRUE(list.paths().isEmpty());
    EXPECT_FALSE(list.separatorVisible());
}

TEST(RecentFileList, MenuCaptionAndKeys)
{
    EXPECT_EQ(mainwindow::RecentFileList::menuCaption(3, "/x/R&D plan.pwf3"), "&3 R&&D plan.pwf3");
    EXPECT_EQ(mainwindow::RecentFileList::key(4), "file4");
    struct Case {
        const char *key;
        int number;
    } cases[] = {{"file1", 1}, {"FILE8", 8}, {" file3 ", 3}, {"file9", 0},
                 {"file0", 0}, {"", 0},      {"filex", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(mainwindow::RecentFileList::numberOfKey(c.key), c.number) << c.key;
}

TEST(RecentFileList, SettingsStoreRewritesTheGroup)
{
    QSettings settings(QString::fromUtf8(common::program::kSettingsOrganisation),
                       QString::fromUtf8(common::program::kSettingsApplication));
    settings.clear();
    settings.setValue("FileList/7", "/stale.pwf3");
    settings.sync();

    mainwindow::SettingsRecentFileStore store;
    store.write({"/a.pwf3", "/b.pwf3"});
    settings.sync();
    EXPECT_EQ(settings.value("FileList/1").toString(), "/a.pwf3");
    EXPECT_EQ(settings.value("FileList/2").toString(), "/b.pwf3");
    EXPECT_FALSE(settings.contains("FileList/7"));
    EXPECT_EQ(store.read(), (QStringList{"/a.pwf3", "/b.pwf3", "", "", "", "", "", ""}));

    store.write({});
    settings.sync();
    settings.beginGroup("FileList");
    EXPECT_TRUE(settings.childKeys().isEmpty());
}

TEST(RecentFileMenu, ShowsEntriesInUseAndHidesTheRest)
{
    rig::MemoryRecentStore store;
    mainwindow::RecentFileList list(store);
    QMenu menu;
    QList<QAction *> entries;
    for (int i = 1; i <= mainwindow::RecentFileList::kEntries; ++i)
        entries << menu.addAction(QString("&%1").arg(i));
    QAction *separator = menu.addSeparator();
    list.changed = [&] { mainwindow::projectfiles::showRecentFiles(list, entries, separator); };

    list.load();
    EXPECT_FALSE(separator->isVisible());
    EXPECT_FALSE(entries[0]->isVisible());

    list.add("/p/a.pwf3");
    list.add("/p/b.pwf3");
    EXPECT_TRUE(separator->isVisible());
    EXPECT_EQ(entries[0]->text(), "&1 b.pwf3");
    EXPECT_EQ(entries[0]->data().toString(), "/p/b.pwf3");
    EXPECT_TRUE(entries[1]->isVisible());
    EXPECT_FALSE(entries[2]->isVisible());

    list.remove("file1");
    EXPECT_EQ(entries[0]->text(), "&1 a.pwf3");
    EXPECT_FALSE(entries[1]->isVisible());
    EXPECT_TRUE(entries[1]->data().toString().isEmpty());
}
