/*
 * Checks that named commands run one at a time and that the tables behind the menu and toolbar
 * agree. The dispatcher tests register a handler under a key, run the key, and read from a
 * Recorder what ran, how often the beep was asked for and how often the status text was cleared.
 * The table tests need no dispatcher: they compare keys, pictures and help texts directly.
 */
#include "mainwindow/CommandDispatcher.h"
#include "mainwindow/CommandTable.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The dispatcher's callbacks write through this, so a Recorder has to stay where it was built: a
// copy's dispatcher would still count in the original.
struct Recorder {
    int beeps = 0;
    int statusClears = 0;
    QStringList ran;
    mainwindow::CommandDispatcher dispatcher{[this] { ++beeps; }, [this] { ++statusClears; }};
};

} // namespace

TEST(CommandDispatcher, KeysCompareUpperCased)
{
    Recorder r;
    r.dispatcher.setHandler("FileNew", [&](const QString &key) { r.ran << key; });
    r.dispatcher.run("FILENEW");
    r.dispatcher.run("filenew");
    EXPECT_EQ(r.ran, (QStringList{"FILENEW", "filenew"})); // the key as given reaches the command
    EXPECT_EQ(r.statusClears, 2);
}

TEST(CommandDispatcher, UnknownKeyOnlyClearsTheStatusText)
{
    Recorder r;
    r.dispatcher.run("File");
    EXPECT_EQ(r.statusClears, 1);
    EXPECT_EQ(r.beeps, 0);
    EXPECT_FALSE(r.dispatcher.busy());
}

TEST(CommandDispatcher, RefusesASecondCommandWhileOneRuns)
{
    Recorder r;
    r.dispatcher.setHandler("CommunicationTransmit", [&](const QString &) {
        r.ran << "transmit";
        EXPECT_TRUE(r.dispatcher.busy());
        // This call is made from inside the running handler and has to return with only a beep.
        // Had it run or been queued, "new" would show up in ran.
        r.dispatcher.run("FileNew"); // a click that arrives while the transmit waits
        r.ran << "transmit done";
    });
    r.dispatcher.setHandler("FileNew", [&](const QString &) { r.ran << "new"; });
    r.dispatcher.run("CommunicationTransmit");
    EXPECT_EQ(r.ran, (QStringList{"transmit", "transmit done"}));
    EXPECT_EQ(r.beeps, 1);
    EXPECT_EQ(r.statusClears, 1) << "a refused command leaves the status text alone";
    EXPECT_FALSE(r.dispatcher.busy());
    r.dispatcher.run("FileNew");
    EXPECT_EQ(r.ran.last(), "new");
}

TEST(CommandDispatcher, BusyIsClearedWhenACommandThrows)
{
    Recorder r;
    r.dispatcher.setHandler("X", [](const QString &) { throw std::runtime_error("boom"); });
    // The exception has to reach the caller, yet the busy state must be reset on the way out, or
    // later commands would be refused.
    EXPECT_THROW(r.dispatcher.run("X"), std::runtime_error);
    EXPECT_FALSE(r.dispatcher.busy());
}

TEST(CommandTable, ToolbarButtonsAreMenuItemsWithTheirPictures)
{
    QHash<QString, int> menuIcons;
    for (const auto &item : mainwindow::commands::menuTree())
        if (!item.key.isEmpty())
            menuIcons.insert(item.key, item.icon);
    for (const auto &button : mainwindow::commands::toolbar()) {
        if (button.key.isEmpty())
            continue;
        // Checked before the pictures, as value() gives 0 for a missing key, which could pass for
        // a real picture number.
        ASSERT_TRUE(menuIcons.contains(button.key)) << button.key.toStdString();
        EXPECT_EQ(menuIcons.value(button.key), button.icon);
    }
    for (const auto &item : mainwindow::commands::menuTree()) {
        // A negative icon marks an item without a picture, so only numbers from 0 up need a path.
        if (item.icon >= 0) {
            EXPECT_FALSE(mainwindow::commands::iconPath(item.icon).isEmpty()) << item.key.toStdString();
        }
    }
}

TEST(CommandTable, HelpTexts)
{
    struct Case {
        const char *key;
        const char *path;
        const char *text;
    };
    const Case cases[] = {
        {"FileNew", "", "Create new setup"},
        {"FILEEXIT", "", "Exit Parvel R3"},
        {"settingsoptions", "", "Display Options dialog"},
        {"file3", "/p/a.pwf3", "Open /p/a.pwf3"},
        {"CommunicationTransmitNoDiagnose", "", ""},
        {"SettingsService", "", ""},
        {"File", "", ""},
        {"", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mainwindow::commands::helpText(c.key, c.path), QString::fromUtf8(c.text)) << c.key;
    // Both keys begin like file3, so that start alone must not make a recent-file key.
    EXPECT_FALSE(mainwindow::commands::isRecentFileKey("file9"));
    EXPECT_FALSE(mainwindow::commands::isRecentFileKey("filesep"));
}

// Commands are looked up without regard to case, so two keys differing only in case would mean the
// same command.
TEST(CommandTable, MenuKeysAreUniqueIgnoringCase)
{
    QSet<QString> keys;
    for (const auto &item : mainwindow::commands::menuTree()) {
        if (item.key.isEmpty())
            continue;
        EXPECT_FALSE(keys.contains(item.key.toUpper())) << item.key.toStdString();
        keys.insert(item.key.toUpper());
    }
}
