#pragma once

#include "CommandDispatcher.h"
#include "MainWindowServices.h"
#include "PageTable.h"
#include "StartupSequence.h"

#include "common/Seam.h"
#include "pagekit/Notifications.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "pagekit/Subsystem.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QStackedWidget;
class QTimer;
class QToolBar;
namespace pagekit {
class Page;
}
namespace mainwindow::projectfiles {
class WindowProjectFiles;
}

namespace mainwindow {

class StatusPanels;
class TabBar;

// The main window: menu, toolbar, the tab bar with its pages, the status bar
// and the command dispatcher. It owns the program state (the setup, the
// catalogue, modes) for the whole run and is the host its pages, dialogs
// and commands talk to. Subsystems plug in through their registrations.
class MainWindow : public QMainWindow,
                   public pagekit::CommandHost,
                   private StartupSteps,
                   private ShutdownSteps {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowServices services = defaultServices(),
                        QList<pagekit::Subsystem> subsystems = {}, MainWindowHooks hooks = {},
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // Builds the window, loads the message texts and the catalogue, starts a
    // new setup and evaluates the command line. The caller shows the window
    // when asked to, or ends the program with the exit code.
    StartupOutcome start(const QStringList &arguments);

    // --- Host of pages and commands ---------------------------------------
    pagekit::ProgramState &state() override { return m_state; }
    const pagekit::ProgramState &state() const { return m_state; }
    pagekit::Notifications &notifications() override { return m_notifications; }
    void setStatusText(const QString &text) override;
    void setStatusPanel(const QString &key, const QString &text) override;
    int showMessage(int id, std::uint32_t style, const QStringList &args = {}) override;
    int showFixedMessage(const QString &text, std::uint32_t style, const QString &title = QString()) override;
    QString chooseFile(const FileDialogRequest &request) override;
    QWidget *dialogParent() override { return this; }
    bool keysDown(const QList<int> &virtualKeys) override;
    void beep() override;
    void selectTab(const QString &key) override;
    // The fuel-consumption tab exists only in Propulsion mode.
    void addFuelTab() override;
    void removeFuelTab() override;
    int currentPage() const override { return m_currentPage; }
    void refreshPage(int container) override;
    // Validates the page on view (true when none is).
    bool validateCurrentPage() override;
    bool querySave() override;
    void initApplication() override;
    bool refreshAllTabs() override;
    void updateWindowCaption(const QString &fileName) override;
    void commandDone() override;

    // Expert mode (also a start-up step: "-q" and the "Mode" setting).
    bool expertMode() const override { return m_state.expertMode(); }
    void setExpertMode(bool on) override { m_state.setExpertMode(on); }
    // Debug mode with its "DEBUG" status panel.
    void setDebugInfo(bool on);
    void newFileListEntry(const QString &path);
    mainwindow::projectfiles::WindowProjectFiles &projectFiles() { return *m_projectFiles; }

    // --- Menu and commands ------------------------------------------------
    QMenuBar *mainMenu() const;
    // The menu item or toolbar action of a key; exact key first, then in
    // any case. Null when there is none.
    QAction *menuItem(const QString &key) const;
    CommandDispatcher &commandDispatcher() { return m_commands; }
    bool commandBusy() const { return m_commands.busy(); }
    void runCommand(const QString &key);
    // Enables exactly the menu items and buttons whose command has a handler
    // (call after handlers were added or removed).
    void updateCommandStates();
    void showOptions();

    // --- Pages ------------------------------------------------------------
    TabBar *tabBarWidget() const { return m_tabBar; }
    // The page of a container, built now when it has not been yet.
    pagekit::Page *pageAt(int container);
    // True once the page of a container has been built (pages are built
    // with the window, on their first view or while the window is idle).
    bool pageBuilt(int container) const;
    void showPage(int tabPosition);
    bool validatePage(int container);
    int helpTopic() const { return m_helpTopic; }
    // The body of File New after its save question: a fresh default setup
    // with the change handlers held off.
    void startNewSetup();

    // --- Status bar -------------------------------------------------------
    StatusPanels *statusPanels() const { return m_status; }

    // --- Help -------------------------------------------------------------
    void showHelpTopic(); // the help key: the page on view
    void showHelpContents();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void setVisible(bool visible) override;

private:
    // Start-up.
    common::Status buildWindow() override;
    bool loadLanguageComponent() override;
    common::Status buildStateIcons() override;
    common::Status registerDragFormat() override;
    common::Status restoreWindowSettings() override;
    bool loadCatalogue() override;
    common::Status createJ1939Lists() override;
    int programModeSetting() override;
    void setDebug(bool debugInfo, bool debugComm) override;
    bool isRunAvailable(StartupOptions::Run run) override;
    bool loadFileForRun(const QString &path) override;
    void showLoadFailed(const QString &path) override;
    bool transmitLoadedFile() override;
    bool printLoadedFile() override;
    void openProjectFile(const QString &path) override;
    void showMainPage() override;
    bool unload() override;
    void reportError(const QString &procedure, int step, const QString &reason) override;

    // Shut-down.
    void processPendingEvents() override;
    bool shiftHeld() override;
    void querySaveOnUnload(bool &cancel) override;
    common::Status releaseCatalogue() override;
    common::Status unloadSubsystemWindows() override;
    common::Status saveWindowPosition() override;
    common::Status freeMessageLibrary() override;

    // Places the window at the saved position, kept inside the work area
    // now and again when it is first shown.
    void placeWindow(QPoint topLeft);
    void clampWindow(QPoint topLeft);
    void buildMenu();
    void buildToolbar();
    void bindCommands();
    void openRecentFile(const QString &key);
    // Opens a project file by its path (a recent file, the command line's
    // "-f") through the hook, else the project-file commands.
    bool openProjectByPath(const QString &path);
    void onMenuHighlighted(QAction *action);
    void onSettingsMenuOpening();
    void buildTabBar();
    void buildPages();
    pagekit::Page &page(int container);
    void buildPage(int container);
    void buildNextPageWhenIdle();
    bool dropUnshownSetup(int step, const QString &reason);
    QSet<QChar> windowAccessKeys() const;
    void onTabChosen();
    void buildStatusPanels();
    void onStatusPanelClicked(const QString &key);
    void onModePanelClicked();
    void openHelp(const QString &anchor);
    common::Status runPageRefresh(int container);

    MainWindowServices m_services;
    MainWindowHooks m_hooks;
    // Why the file of "-t" or "-p" did not load, for the box that says so.
    QString m_runLoadFailure;
    QList<pagekit::Subsystem> m_subsystems;
    CommandDispatcher m_commands;
    pagekit::ProgramState m_state;
    pagekit::Notifications m_notifications;
    std::unique_ptr<mainwindow::projectfiles::WindowProjectFiles> m_projectFiles;
    std::array<std::unique_ptr<pagekit::Page>, mainwindow::pages::kPageCount> m_pages;
    // The factory of each container's page (none: a placeholder page).
    std::array<pagekit::PageFactory, mainwindow::pages::kPageCount> m_pageFactories;
    // Builds the pages not built yet, one per turn of the event loop, once
    // the window has been painted.
    QTimer *m_pageBuilder = nullptr;
    bool m_stateIconsDrawn = false;

    // The menu's items by key, for menuItem.
    QHash<QString, QPointer<QAction>> m_menuItems;
    QToolBar *m_toolbar = nullptr;
    TabBar *m_tabBar = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    StatusPanels *m_status = nullptr;
    // Status texts of every subsystem go to this window while it is built.
    common::SeamGuard m_statusText;
    // Message boxes stand over this window while it lives.
    common::SeamGuard m_boxesOver;

    int m_currentPage = mainwindow::pages::kNoPage;
    int m_helpTopic = 0;
    bool m_setupStarted = false; // the first new setup has been made
    bool m_started = false;
    StartupOutcome m_startOutcome; // what the first start answered
    bool m_built = false;
    std::optional<QPoint> m_placeWhenShown; // the saved position, clamped again on the first show
    bool m_unloaded = false;
    bool m_exitRequested = false; // File Exit is closing the window
    bool m_commandDone = false;   // the last command did its work
    // Set while a new setup replaces one that could not be shown, so that a
    // second failure ends the recovery instead of starting it again.
    bool m_recoveringFromShowFailure = false;
};

} // namespace mainwindow
