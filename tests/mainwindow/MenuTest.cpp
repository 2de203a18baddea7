// Menu, toolbar and the command dispatcher of the main window.
#include "MainWindowFixture.h"

#include "common/KeyState.h"
#include "common/ui/ListDragData.h"
#include "mainwindow/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace {

QMenu *TopMenu(frmMain &window, const char *key)
{
    QAction *title = window.MenuItem(QString::fromLatin1(key));
    return title ? title->menu() : nullptr;
}

} // namespace

using MainWindowMenu = MainWindowFixture;

TEST_F(MainWindowMenu, MenuItemsCarryKeysCaptionsShortcutsAndPictures)
{
    ASSERT_TRUE(Start().showWindow);
    struct Case {
        const char *key;
        const char *caption;
        const char *shortcut;
        bool icon;
    };
    const Case cases[] = {
        {"FileNew", "&New", "Ctrl+N", true},
        {"FileOpen", "&Open...", "Ctrl+O", true},
        {"FileSave", "&Save", "Ctrl+S", true},
        {"FileSaveAs", "Save &As...", "", false},
        {"FilePrint", "&Print...", "Ctrl+P", true},
        {"CommunicationTransmitNoDiagnose", "Transmit setup, no &Diagnose...", "", true},
        {"SettingsServiceCountersConfigure", "&Configure counters...", "", true},
        {"HelpAbout", "&About...", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        QAction *a = Window().MenuItem(QString::fromLatin1(c.key));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        EXPECT_EQ(!a->icon().isNull(), c.icon);
    }
    QStringList titles;
    for (QAction *a : Window().MainMenu()->actions())
        titles << a->objectName();
    EXPECT_EQ(titles, (QStringList{"File", "Communication", "Settings", "Help"}));

    // The service submenu and its own submenu.
    QMenu *service = Window().MenuItem("SettingsService")->menu();
    ASSERT_NE(service, nullptr);
    QMenu *counters = Window().MenuItem("SettingsServiceCounters")->menu();
    ASSERT_NE(counters, nullptr);
    EXPECT_TRUE(service->actions().contains(counters->menuAction()));
    EXPECT_EQ(counters->actions().size(), 2);

    // Recent files start hidden, before their hidden separator.
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(Window().MenuItem(QStringLiteral("file%1").arg(i))->isVisible());
    EXPECT_FALSE(Window().MenuItem("filesep")->isVisible());
}

TEST_F(MainWindowMenu, ToolbarSharesTheMenusActions)
{
    ASSERT_TRUE(Start().showWindow);
    auto *toolbar = Window().findChild<QToolBar *>("tlbMain");
    ASSERT_NE(toolbar, nullptr);
    QStringList keys;
    for (QAction *a : toolbar->actions())
        keys << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    EXPECT_EQ(keys, (QStringList{"FileNew", "FileOpen", "FileSave", "FilePrint", "|", "CommunicationReceive",
                                 "CommunicationTransmit"}));
    EXPECT_EQ(Window().MenuItem("FileOpen")->toolTip(), QStringLiteral("Open file"));
    EXPECT_EQ(Window().MenuItem("CommunicationReceive")->toolTip(),
              QStringLiteral("Receive Parvel R3 setup"));
}

TEST_F(MainWindowMenu, CommandsOutsideThisBuildAreDisabled)
{
    int newCommands = 0;
    hooks.bindCommands = [&](frmMain &, CommandDispatcher &commands) {
        commands.SetHandler("FILENEW", [&](const QString &) { ++newCommands; });
    };
    ASSERT_TRUE(Start().showWindow);
    for (const char *key : {"FileNew", "FileExit", "HelpContents", "HelpWeb"})
        EXPECT_TRUE(Window().MenuItem(key)->isEnabled()) << key;
    for (const char *key : {"FileOpen", "FilePrint", "CommunicationTransmit", "SettingsOptions", "HelpAbout",
                            "SettingsServiceDeleteLog"})
        EXPECT_FALSE(Window().MenuItem(key)->isEnabled()) << key;

    Window().MenuItem("FileNew")->trigger();
    EXPECT_EQ(newCommands, 1);
}

TEST_F(MainWindowMenu, BusyCommandRefusesASecondOneWithABeep)
{
    QStringList ran;
    hooks.bindCommands = [&](frmMain &window, CommandDispatcher &commands) {
        commands.SetHandler("CommunicationReceive", [&](const QString &) {
            ran << "receive";
            EXPECT_TRUE(window.CommandBusy());
            window.MenuItem("HelpContents")->trigger(); // a click while the receive waits
            window.RunCommand("FILEEXIT");
        });
    };
    ASSERT_TRUE(Start().showWindow);
    Window().show();
    Window().StatusBar()->ShowStatusText("Loading setup from Control Unit...");
    Window().MenuItem("CommunicationReceive")->trigger();
    EXPECT_EQ(ran, QStringList{"receive"});
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(helpAnchors.isEmpty()) << "the help command did not run";
    EXPECT_TRUE(Window().isVisible()) << "the exit command did not run";
    EXPECT_FALSE(Window().CommandBusy());

    // Once the command is over the next one runs, with the status text cleared.
    Window().StatusBar()->ShowStatusText("Setup successfully loaded!");
    Window().MenuItem("HelpContents")->trigger();
    EXPECT_EQ(helpAnchors.size(), 1);
    EXPECT_EQ(beeps, 2);
}

TEST_F(MainWindowMenu, HighlightedMenuItemsShowTheirHelpText)
{
    ASSERT_TRUE(Start().showWindow);
    QMenu *file = TopMenu(Window(), "File");
    ASSERT_NE(file, nullptr);
    StatusPanels *bar = Window().StatusBar();

    emit file->hovered(Window().MenuItem("FileSaveAs"));
    EXPECT_EQ(bar->PanelText("TEXT"), QStringLiteral("Save setup as a new file"));

    QAction *recent = Window().MenuItem("file2");
    recent->setData(QStringLiteral("/p/two.pwf3"));
    emit file->hovered(recent);
    EXPECT_EQ(bar->PanelText("TEXT"), QStringLiteral("Open /p/two.pwf3"));

    QMenu *communication = TopMenu(Window(), "Communication");
    emit communication->hovered(Window().MenuItem("CommunicationTransmitNoDiagnose"));
    EXPECT_TRUE(bar->PanelText("TEXT").isEmpty());

    emit file->hovered(Window().MenuItem("FileExit"));
    EXPECT_FALSE(bar->PanelText("TEXT").isEmpty());
    emit file->aboutToHide();
    EXPECT_TRUE(bar->PanelText("TEXT").isEmpty());
}

TEST_F(MainWindowMenu, ServiceSubmenuIsOfferedInExpertOrDebugModeOrWithCtrlShift)
{
    ASSERT_TRUE(Start().showWindow);
    QMenu *settings = TopMenu(Window(), "Settings");
    QAction *service = Window().MenuItem("SettingsService");
    struct Case {
        bool ctrlShift, expert, debug, enabled;
    };
    const Case cases[] = {
        {false, false, false, false}, {true, false, false, true},   {false, true, false, true},
        {false, false, true, true},   {false, false, false, false},
    };
    for (const Case &c : cases) {
        keysHeld.clear();
        if (c.ctrlShift)
            keysHeld = {common::vk::Control, common::vk::Shift};
        Window().SetExpertMode(c.expert);
        Window().SetDebugInfo(c.debug);
        emit settings->aboutToShow();
        EXPECT_EQ(service->isEnabled(), c.enabled) << c.ctrlShift << c.expert << c.debug;
    }
}

TEST_F(MainWindowMenu, RecentFileThatDoesNotOpenIsRemoved)
{
    QStringList openedPaths, removed;
    hooks.openProjectFile = [&](frmMain &, const QString &path) {
        openedPaths << path;
        return false;
    };
    hooks.removeRecentFile = [&](frmMain &, const QString &key) { removed << key; };
    ASSERT_TRUE(Start().showWindow);
    Window().MenuItem("file1")->trigger(); // no path: nothing happens
    Window().MenuItem("file3")->setData(QStringLiteral("/gone/old.pwf3"));
    Window().MenuItem("file3")->trigger();
    EXPECT_EQ(openedPaths, QStringList{"/gone/old.pwf3"});
    EXPECT_EQ(removed, QStringList{"file3"});
}

TEST_F(MainWindowMenu, WindowDoesNotCloseUnderARunningCommand)
{
    bool closed = true;
    hooks.bindCommands = [&](frmMain &window, CommandDispatcher &commands) {
        commands.SetHandler("CommunicationDownloadLog", [&](const QString &) { closed = window.close(); });
    };
    ASSERT_TRUE(Start().showWindow);
    Window().show();
    Window().RunCommand("CommunicationDownloadLog");
    EXPECT_FALSE(closed);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(saveQuestions, 0);

    Window().RunCommand("FileExit");
    EXPECT_FALSE(Window().isVisible()) << "File Exit closes the window";
    EXPECT_EQ(saveQuestions, 1);
}

TEST_F(MainWindowMenu, HelpKeyAndShortcutsReachTheirCommands)
{
    int newCommands = 0;
    hooks.bindCommands = [&](frmMain &, CommandDispatcher &commands) {
        commands.SetHandler("FileNew", [&](const QString &) { ++newCommands; });
    };
    ASSERT_TRUE(Start().showWindow);
    Window().show();
    Window().activateWindow();
    QApplication::setActiveWindow(&Window());
    QTest::keyClick(&Window(), Qt::Key_F1);
    EXPECT_EQ(helpAnchors, QStringList{"topic-26"});
    QTest::keyClick(&Window(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newCommands, 1);
}

TEST_F(MainWindowMenu, ProgramBindsTheSubsystemsOfThisBuild)
{
    frmMain window(QuietServices(), DefaultHooks());
    ASSERT_TRUE(window.Start(QString()).showWindow);
    EXPECT_EQ(window.DragFormat(), ListDragFormat());
    // The link's commands (HelpCommTest among them) come with its subsystem.
    for (const char *key :
         {"HelpAbout", "SettingsOptions", "HelpContents", "HelpWeb", "FileExit", "FileEMail", "FileSave"})
        EXPECT_TRUE(window.MenuItem(key)->isEnabled()) << key;
}
