#pragma once

#include "CommandDispatcher.h"
#include "MainWindowServices.h"
#include "PageTable.h"
#include "StartupSequence.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>

class QAction;
namespace common {
class SignalMap;
}
namespace common {
class Catalogue;
}
class QMenu;
class QStackedWidget;
class QToolBar;
namespace setup {
class Setup;
}

namespace mainwindow {

class Page;
class StatusPanels;
class TabBar;

// The main window: menu, toolbar, the tab bar with its pages, the status bar
// and the command dispatcher. It owns the current setup for the whole run.
class MainWindow : public QMainWindow, private StartupSteps, private ShutdownSteps {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowServices services = defaultServices(),
                        MainWindowHooks hooks = defaultHooks(), QWidget *parent = nullptr);
    ~MainWindow() override;

    // Builds the window, loads the message texts and the catalogue, starts a
    // new setup and evaluates the command line. The caller shows the window
    // when asked to, or ends the program with the exit code.
    StartupOutcome start(const QString &commandLine);

    // --- Public members ---------------------------------------------------
    bool debugInfo() const { return m_debugInfo; }
    bool debugComm() const { return m_debugComm; }
    bool emergency() const { return m_emergency; }
    void relaySelected(bool terminalCard);
    void newFileListEntry(const QString &path);

    // --- State other parts of the program read and write ------------------
    setup::Setup &setupObject();
    bool hasSetup() const { return m_setup != nullptr; }
    QString setupPassword() const { return m_setupPassword; }
    void setSetupPassword(const QString &password) { m_setupPassword = password; }
    void setEmergency(bool on) { m_emergency = on; }
    int previousOperationMode() const { return m_previousOperationMode; }
    void setPreviousOperationMode(int mode) { m_previousOperationMode = mode; }
    bool expertMode() const override { return m_expertMode; }
    void setExpertMode(bool on) override { m_expertMode = on; }
    // Debug mode with its "DEBUG" status panel.
    void setDebugInfo(bool on);
    bool fillingControls() const { return m_fillingControls; }
    void setFillingControls(bool on) { m_fillingControls = on; }
    QString unitFirmwareVersion() const { return m_unitFirmwareVersion; }
    void setUnitFirmwareVersion(const QString &version) { m_unitFirmwareVersion = version; }
    QString dragFormat() const { return m_dragFormat; }
    // The configuration catalogue and the two J1939 signal lists (analog and
    // switch inputs); null before start-up made them.
    common::Catalogue *catalogue() const { return m_catalogue.get(); }
    common::SignalMap *analogJ1939List() const { return m_analogJ1939List.get(); }
    common::SignalMap *switchJ1939List() const { return m_switchJ1939List.get(); }
    // Display languages of the unit, by block number (0 = the first).
    QStringList displayLanguages() const { return m_displayLanguages; }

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
    void printProject(bool quick);
    void showOptions();
    void showBackupSystemSettings();

    // --- Pages ------------------------------------------------------------
    TabBar *tabBarWidget() const { return m_tabBar; }
    Page *pageAt(int container) const;
    int currentPage() const { return m_currentPage; }
    void showPage(int tabPosition);
    common::Status refreshPage(int container);
    bool validatePage(int container);
    // Validates the page on view (true when none is).
    bool validateCurrentPage();
    void selectTab(const QString &key);
    // The fuel-consumption tab exists only in Propulsion mode.
    void addFuelTab();
    void removeFuelTab();
    int helpTopic() const { return m_helpTopic; }

    // --- New setup --------------------------------------------------------
    void initApplication() override;
    bool refreshAllTabs();
    // The body of File New after its save question: a fresh default setup
    // with the change handlers held off.
    void startNewSetup();

    // --- Status bar -------------------------------------------------------
    StatusPanels *statusPanels() const { return m_status; }
    void setStatusPanel(const QString &key, const QString &text);
    void setStatusText(const QString &text);

    // --- Help -------------------------------------------------------------
    void showHelpTopic(); // the help key: the page on view
    void showHelpContents();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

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
    void transmitLoadedFile() override;
    void printLoadedFile() override;
    void openProjectFile(const QString &path) override;
    void showMainPage() override;
    bool unload() override;
    void reportError(const QString &procedure, int step, const QString &reason) override;

    // Shut-down.
    void processPendingEvents() override;
    bool shiftHeld() override;
    void querySaveOnUnload(bool &cancel) override;
    common::Status releaseCatalogue() override;
    common::Status unloadRelayPicker() override;
    common::Status unloadLogWindow() override;
    common::Status saveWindowPosition() override;
    common::Status freeMessageLibrary() override;

    void placeWindow(QPoint topLeft);
    void buildMenu();
    void buildToolbar();
    void bindCommands();
    void openRecentFile(const QString &key);
    void onMenuHighlighted(QAction *action);
    void onSettingsMenuOpening();
    void buildTabBar();
    void buildPages();
    void onTabBarClicked();
    void buildStatusPanels();
    void onStatusPanelClicked(const QString &key);
    void onModePanelClicked();
    void updateWindowCaption(const QString &fileName);
    void openHelp(const QString &anchor);

    MainWindowServices m_services;
    MainWindowHooks m_hooks;
    CommandDispatcher m_commands;

    std::unique_ptr<setup::Setup> m_setup;
    std::unique_ptr<common::Catalogue> m_catalogue;
    std::unique_ptr<common::SignalMap> m_analogJ1939List;
    std::unique_ptr<common::SignalMap> m_switchJ1939List;
    std::array<std::unique_ptr<Page>, mainwindow::pages::kPageCount> m_pages;

    QToolBar *m_toolbar = nullptr;
    TabBar *m_tabBar = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    StatusPanels *m_status = nullptr;

    QStringList m_displayLanguages;
    QString m_setupPassword;
    QString m_unitFirmwareVersion;
    QString m_dragFormat;
    int m_currentPage = mainwindow::pages::kNoPage;
    int m_previousOperationMode = 0;
    int m_helpTopic = 0;
    bool m_debugInfo = false;
    bool m_debugComm = false;
    bool m_expertMode = false;
    bool m_emergency = false;
    bool m_fillingControls = false;
    bool m_tabBarBusy = false;
    bool m_started = false;
    bool m_built = false;
    bool m_unloaded = false;
    bool m_exitRequested = false; // File Exit is closing the window
    // Set while a new setup replaces one that could not be shown, so that a
    // second failure ends the recovery instead of starting it again.
    bool m_recoveringFromShowFailure = false;
};

} // namespace mainwindow
