// Menu, toolbar and the command dispatcher of the main window.
#include "MainWindowFixture.h"
#include "TestEnvironment.h"

#include "app/ProgramSubsystems.h"
#include "common/KeyState.h"
#include "common/ui/ListDragData.h"
#include "link/LinkRoutineHooks.h"
#include "mainwindow/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace {

// Finds the popup behind a menu key. The result is null both for an unknown key and for an item
// that opens no menu, so callers check it before use where a failure should be reported.
QMenu *topMenu(mainwindow::MainWindow &window, const char *key)
{
    QAction *title = window.menuItem(QString::fromLatin1(key));
    return title ? title->menu() : nullptr;
}

} // namespace

using MainWindowMenu = MainWindowFixture;

TEST_F(MainWindowMenu, MenuItemsCarryKeysCaptionsShortcutsAndPictures)
{
    ASSERT_TRUE(start().showWindow);
    struct Case {
        const char *key;
        const char *caption;
        const char *shortcut;
        bool icon;
    };
    // An empty shortcut stands for none: it makes an empty QKeySequence, which equals that of an
    // action without a shortcut. Captions include the ampersand that marks the access key.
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
        QAction *a = mainWindow().menuItem(QString::fromLatin1(c.key));
        // A missing item ends the whole test here, since the checks below use the pointer; the
        // trace names the key that failed.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        EXPECT_EQ(!a->icon().isNull(), c.icon);
    }
    QStringList titles;
    for (QAction *a : mainWindow().mainMenu()->actions())
        titles << a->objectName();
    // Compares object names, which hold the menu keys, so both the set of top menus and their
    // order are fixed.
    EXPECT_EQ(titles, (QStringList{"File", "Communication", "Settings", "Help"}));

    // The service submenu and its own submenu.
    QMenu *service = mainWindow().menuItem("SettingsService")->menu();
    ASSERT_NE(service, nullptr);
    QMenu *counters = mainWindow().menuItem("SettingsServiceCounters")->menu();
    ASSERT_NE(counters, nullptr);
    // Finding the counters menu's own action in the service menu proves the nesting; the two
    // lookups above only prove that both menus exist.
    EXPECT_TRUE(service->actions().contains(counters->menuAction()));
    EXPECT_EQ(counters->actions().size(), 2);

    // Recent files start hidden, before their hidden separator.
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(mainWindow().menuItem(QStringLiteral("file%1").arg(i))->isVisible());
    EXPECT_FALSE(mainWindow().menuItem("filesep")->isVisible());
}

TEST_F(MainWindowMenu, ToolbarSharesTheMenusActions)
{
    ASSERT_TRUE(start().showWindow);
    auto *toolbar = mainWindow().findChild<QToolBar *>("tlbMain");
    ASSERT_NE(toolbar, nullptr);
    QStringList keys;
    for (QAction *a : toolbar->actions())
        keys << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    // Buttons are compared by object name and in order, with a bar for the separator, so a moved
    // button fails as well as a missing one.
    EXPECT_EQ(keys, (QStringList{"FileNew", "FileOpen", "FileSave", "FilePrint", "|", "CommunicationReceive",
                                 "CommunicationTransmit"}));
    // The tooltip is read from the menu's action.
    EXPECT_EQ(mainWindow().menuItem("FileOpen")->toolTip(), QStringLiteral("Open file"));
    EXPECT_EQ(mainWindow().menuItem("CommunicationReceive")->toolTip(),
              QStringLiteral("Receive Parvel R3 setup"));
}

// Binds a handler for FileNew alone. The other enabled keys are the window's own, and the disabled
// ones have no handler, which is what decides their state.
TEST_F(MainWindowMenu, CommandsOutsideThisBuildAreDisabled)
{
    int newCommands = 0;
    bindCommands = [&](pagekit::CommandRegistry &commands, pagekit::CommandHost &) {
        // Registered in capitals although the menu key is FileNew, so the trigger below also shows
        // that case does not matter.
        commands.setHandler("FILENEW", [&](const QString &) { ++newCommands; });
    };
    ASSERT_TRUE(start().showWindow);
    // The window's own commands are always there; a subsystem's only when
    // the program is built with it.
    for (const char *key :
         {"FileNew", "FileOpen", "FileExit", "SettingsOptions", "HelpAbout", "HelpContents", "HelpWeb"})
        EXPECT_TRUE(mainWindow().menuItem(key)->isEnabled()) << key;
    for (const char *key : {"FilePrint", "CommunicationTransmit", "SettingsServiceDeleteLog"})
        EXPECT_FALSE(mainWindow().menuItem(key)->isEnabled()) << key;

    mainWindow().menuItem("FileNew")->trigger();
    EXPECT_EQ(newCommands, 1);
}

// Starts two commands from inside a running one, through a menu click and through runCommand. Each
// is refused with one beep, which gives the count of 2, and neither is kept for later.
TEST_F(MainWindowMenu, BusyCommandRefusesASecondOneWithABeep)
{
    QStringList ran;
    bindCommands = [&](pagekit::CommandRegistry &commands, pagekit::CommandHost &) {
        // Works only because the binding runs once the fixture already holds its window; called
        // during construction, mainWindow() would start building another one.
        mainwindow::MainWindow &window = mainWindow();
        commands.setHandler("CommunicationReceive", [&](const QString &) {
            ran << "receive";
            // The handler runs inside trigger(), so the busy state can be observed only from here;
            // after trigger() returns it is over.
            EXPECT_TRUE(window.commandBusy());
            window.menuItem("HelpContents")->trigger(); // a click while the receive waits
            window.runCommand("FILEEXIT");
        });
    };
    ASSERT_TRUE(start().showWindow);
    mainWindow().show();
    mainWindow().statusPanels()->showStatusText("Loading setup from Control Unit...");
    mainWindow().menuItem("CommunicationReceive")->trigger();
    EXPECT_EQ(ran, QStringList{"receive"});
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(helpAnchors.isEmpty()) << "the help command did not run";
    EXPECT_TRUE(mainWindow().isVisible()) << "the exit command did not run";
    EXPECT_FALSE(mainWindow().commandBusy());

    // Once the command is over the next one runs, with the status text cleared.
    mainWindow().statusPanels()->showStatusText("Setup successfully loaded!");
    mainWindow().menuItem("HelpContents")->trigger();
    EXPECT_EQ(helpAnchors.size(), 1);
    // Still 2 from before: the accepted command adds no beep.
    EXPECT_EQ(beeps, 2);
}

// Emits the menu signals directly, so the texts are tested without a pointer or an open menu. Each
// step leaves a text behind for the next one to replace or clear.
TEST_F(MainWindowMenu, HighlightedMenuItemsShowTheirHelpText)
{
    ASSERT_TRUE(start().showWindow);
    QMenu *file = topMenu(mainWindow(), "File");
    ASSERT_NE(file, nullptr);
    mainwindow::StatusPanels *bar = mainWindow().statusPanels();

    emit file->hovered(mainWindow().menuItem("FileSaveAs"));
    EXPECT_EQ(bar->panelText("TEXT"), QStringLiteral("Save setup as a new file"));

    QAction *recent = mainWindow().menuItem("file2");
    // A recent file has no fixed help text; it is made from the path in the action's data, here
    // giving Open /p/two.pwf3.
    recent->setData(QStringLiteral("/p/two.pwf3"));
    emit file->hovered(recent);
    EXPECT_EQ(bar->panelText("TEXT"), QStringLiteral("Open /p/two.pwf3"));

    QMenu *communication = topMenu(mainWindow(), "Communication");
    emit communication->hovered(mainWindow().menuItem("CommunicationTransmitNoDiagnose"));
    // This item has no help text, and the panel must become empty instead of keeping the recent
    // file's path.
    EXPECT_TRUE(bar->panelText("TEXT").isEmpty());

    emit file->hovered(mainWindow().menuItem("FileExit"));
    // Puts a text back first, otherwise the check after aboutToHide would pass on a panel that was
    // already empty.
    EXPECT_FALSE(bar->panelText("TEXT").isEmpty());
    emit file->aboutToHide();
    EXPECT_TRUE(bar->panelText("TEXT").isEmpty());
}

// Uses real pointer moves, because leaving an item for a spot outside the menu is a different path
// from the hovered and aboutToHide signals: the menu stays open and neither another item nor a
// closing menu clears the text.
TEST_F(MainWindowMenu, AHelpTextGoesWhenThePointerLeavesItsItem)
{
    ASSERT_TRUE(start().showWindow);
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow(), testenv::kHangMs));
    QMenu *file = topMenu(mainWindow(), "File");
    mainwindow::StatusPanels *bar = mainWindow().statusPanels();
    file->popup(mainWindow().mapToGlobal(QPoint(10, 10)));
    // The item's rectangle and the pointer moves below need a menu that is laid out and on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file, testenv::kHangMs));
    const QRect item = file->actionGeometry(mainWindow().menuItem("FileSaveAs"));
    QTest::mouseMove(file, item.center());
    // Returns as soon as the text appears; the time limit matters only when it never does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->panelText("TEXT") == "Save setup as a new file"; },
                                testenv::kHangMs));

    // Beside the menu, which stays open.
    QTest::mouseMove(file, QPoint(file->width() + 20, item.center().y()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->panelText("TEXT").isEmpty(); }, testenv::kHangMs))
        << bar->panelText("TEXT").toStdString();
    // Shows that the text went because the pointer left, not because the menu closed.
    EXPECT_TRUE(file->isVisible());
    file->hide();
}

TEST_F(MainWindowMenu, ServiceSubmenuIsOfferedInExpertOrDebugModeOrWithCtrlShift)
{
    ASSERT_TRUE(start().showWindow);
    QMenu *settings = topMenu(mainWindow(), "Settings");
    QAction *service = mainWindow().menuItem("SettingsService");
    struct Case {
        bool ctrlShift, expert, debug, enabled;
    };
    // Each of the three conditions is tried alone and is enough by itself. The last row repeats
    // the first to show that the submenu is disabled again after having been enabled.
    const Case cases[] = {
        {false, false, false, false}, {true, false, false, true},   {false, true, false, true},
        {false, false, true, true},   {false, false, false, false},
    };
    for (const Case &c : cases) {
        // Keys from the previous row would otherwise carry over and enable the submenu in rows
        // that expect otherwise.
        keysHeld.clear();
        if (c.ctrlShift)
            keysHeld = {common::vk::Control, common::vk::Shift};
        mainWindow().setExpertMode(c.expert);
        mainWindow().setDebugInfo(c.debug);
        // The item is brought up to date when its menu is about to open, so the signal has to
        // follow the mode and key changes.
        emit settings->aboutToShow();
        EXPECT_EQ(service->isEnabled(), c.enabled) << c.ctrlShift << c.expert << c.debug;
    }
}

TEST_F(MainWindowMenu, RecentFileThatDoesNotOpenIsRemoved)
{
    QStringList openedPaths, removed;
    // Both hooks are set before start(), which creates the window and hands them over. Returning
    // false plays the part of a file that cannot be opened.
    hooks.openProjectFile = [&](const QString &path) {
        openedPaths << path;
        return false;
    };
    hooks.removeRecentFile = [&](const QString &key) { removed << key; };
    ASSERT_TRUE(start().showWindow);
    mainWindow().menuItem("file1")->trigger(); // no path: nothing happens
    mainWindow().menuItem("file3")->setData(QStringLiteral("/gone/old.pwf3"));
    mainWindow().menuItem("file3")->trigger();
    EXPECT_EQ(openedPaths, QStringList{"/gone/old.pwf3"});
    // The removal hook receives the menu key, not the path, so it identifies the slot to drop.
    EXPECT_EQ(removed, QStringList{"file3"});
}

TEST_F(MainWindowMenu, WindowDoesNotCloseUnderARunningCommand)
{
    // Starts as true so that a handler that never ran fails the check below instead of passing it.
    bool closed = true;
    bindCommands = [&](pagekit::CommandRegistry &commands, pagekit::CommandHost &) {
        mainwindow::MainWindow &window = mainWindow();
        commands.setHandler("CommunicationDownloadLog", [&](const QString &) { closed = window.close(); });
    };
    ASSERT_TRUE(start().showWindow);
    // An unshown window would be invisible anyway, and the visibility checks would prove nothing.
    mainWindow().show();
    mainWindow().runCommand("CommunicationDownloadLog");
    EXPECT_FALSE(closed);
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(beeps, 1);
    // The close is refused before the save question is reached, so the user is not asked about a
    // window that stays.
    EXPECT_EQ(saveQuestions, 0);

    // Exit is a command too, yet its own close must go through. It asks the save question once,
    // and cancelSaveQuestion is false, so the window goes.
    mainWindow().runCommand("FileExit");
    EXPECT_FALSE(mainWindow().isVisible()) << "File Exit closes the window";
    EXPECT_EQ(saveQuestions, 1);
}

TEST_F(MainWindowMenu, HelpKeyAndShortcutsReachTheirCommands)
{
    int newCommands = 0;
    bindCommands = [&](pagekit::CommandRegistry &commands, pagekit::CommandHost &) {
        commands.setHandler("FileNew", [&](const QString &) { ++newCommands; });
    };
    ASSERT_TRUE(start().showWindow);
    mainWindow().show();
    mainWindow().activateWindow();
    // Shortcuts fire only in the active window, and activateWindow() alone depends on the window
    // system granting the request.
    QApplication::setActiveWindow(&mainWindow());
    QTest::keyClick(&mainWindow(), Qt::Key_F1);
    EXPECT_EQ(helpAnchors, QStringList{"topic-26"});
    QTest::keyClick(&mainWindow(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newCommands, 1);
}

TEST_F(MainWindowMenu, ProgramBindsTheSubsystemsOfThisBuild)
{
    // The link's binding installs the window side of its routines; put the
    // former back afterwards.
    const common::SeamGuard restore = unitlink::linkRoutineHooksSeam().install({});
    // Built directly with the real subsystems; the fixture's own window is never created here, so
    // its fakes and counters play no part.
    mainwindow::MainWindow window(quietServices(), app::programSubsystems());
    ASSERT_TRUE(window.start({}).showWindow);
    EXPECT_EQ(window.state().dragFormat(), common::ui::listDragFormat());
    for (const char *key :
         {"HelpAbout", "SettingsOptions", "HelpContents", "HelpWeb", "FileExit", "FileEMail", "FileSave",
          "FilePrint", "HelpCommTest", "CommunicationReceive", "CommunicationTransmit",
          "CommunicationTransmitNoDiagnose", "CommunicationPassword", "CommunicationDownloadLog",
          "SettingsServiceDeleteLog", "SettingsServiceCountersReset", "SettingsServiceCountersConfigure"})
        EXPECT_TRUE(window.menuItem(key)->isEnabled()) << key;
}
