#pragma once

#include "CommandDispatcher.h"
#include "MainWindowServices.h"
#include "PageTable.h"
#include "StartupSequence.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>

class Page;
class QAction;
class clsJData;
class clsXML;
class QMenu;
class QStackedWidget;
class QToolBar;
namespace setup {
class Setup;
}
class StatusPanels;
class TabBar;

// The main window: menu, toolbar, the tab bar with its pages, the status bar
// and the command dispatcher. It owns the current setup for the whole run.
class frmMain : public QMainWindow, private StartupSteps, private ShutdownSteps {
    Q_OBJECT
public:
    explicit frmMain(MainWindowServices services = DefaultServices(), MainWindowHooks hooks = DefaultHooks(),
                     QWidget *parent = nullptr);
    ~frmMain() override;

    // Builds the window, loads the message texts and the catalogue, starts a
    // new setup and evaluates the command line. The caller shows the window
    // when asked to, or ends the program with the exit code.
    StartupOutcome Start(const QStringList &arguments);

    // --- Public members ---------------------------------------------------
    bool DebugInfo() const { return m_debugInfo; }
    bool DebugComm() const { return m_debugComm; }
    bool Emergency() const { return m_emergency; }
    void RelaySelected(bool terminalCard);
    void NewFileListEntry(const QString &path);

    // --- State other parts of the program read and write ------------------
    setup::Setup &SetupObject();
    bool HasSetup() const { return m_setup != nullptr; }
    QString SetupPassword() const { return m_setupPassword; }
    void SetSetupPassword(const QString &password) { m_setupPassword = password; }
    void SetEmergency(bool on) { m_emergency = on; }
    int PreviousOperationMode() const { return m_previousOperationMode; }
    void SetPreviousOperationMode(int mode) { m_previousOperationMode = mode; }
    bool ExpertMode() const override { return m_expertMode; }
    void SetExpertMode(bool on) override { m_expertMode = on; }
    // Debug mode with its "DEBUG" status panel.
    void SetDebugInfo(bool on);
    bool FillingControls() const { return m_fillingControls; }
    void SetFillingControls(bool on) { m_fillingControls = on; }
    QString UnitFirmwareVersion() const { return m_unitFirmwareVersion; }
    void SetUnitFirmwareVersion(const QString &version) { m_unitFirmwareVersion = version; }
    QString DragFormat() const { return m_dragFormat; }
    // The configuration catalogue and the two J1939 signal lists (analog and
    // switch inputs); null before start-up made them.
    clsXML *DataDefinitions() const { return m_dataDefinitions.get(); }
    clsJData *AnalogJ1939List() const { return m_analogJ1939List.get(); }
    clsJData *SwitchJ1939List() const { return m_switchJ1939List.get(); }
    // Display languages of the unit, by block number (0 = the first).
    QStringList DisplayLanguages() const { return m_displayLanguages; }

    // --- Menu and commands ------------------------------------------------
    QMenuBar *MainMenu() const;
    // The menu item or toolbar action of a key; exact key first, then in
    // any case. Null when there is none.
    QAction *MenuItem(const QString &key) const;
    CommandDispatcher &Commands() { return m_commands; }
    bool CommandBusy() const { return m_commands.Busy(); }
    void RunCommand(const QString &key);
    // Enables exactly the menu items and buttons whose command has a handler
    // (call after handlers were added or removed).
    void UpdateCommandStates();
    void PrintProject(bool quick);
    void ShowOptions();
    void ShowBackupSystemSettings();

    // --- Pages ------------------------------------------------------------
    TabBar *TabBarWidget() const { return m_tabBar; }
    Page *PageAt(int container) const;
    int CurrentPage() const { return m_currentPage; }
    void ShowPage(int tabPosition);
    Status RefreshPage(int container);
    bool ValidatePage(int container);
    // Validates the page on view (true when none is).
    bool ValidateCurrentPage();
    void SelectTab(const QString &key);
    // The fuel-consumption tab exists only in Propulsion mode.
    void AddFuelTab();
    void RemoveFuelTab();
    int HelpTopic() const { return m_helpTopic; }

    // --- New setup --------------------------------------------------------
    void InitApplication() override;
    bool RefreshAllTabs();
    // The body of File New after its save question: a fresh default setup
    // with the change handlers held off.
    void StartNewSetup();

    // --- Status bar -------------------------------------------------------
    StatusPanels *StatusBar() const { return m_status; }
    void SetStatusPanel(const QString &key, const QString &text);
    void SetStatusText(const QString &text);

    // --- Help -------------------------------------------------------------
    void ShowHelpTopic(); // the help key: the page on view
    void ShowHelpContents();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Start-up.
    Status BuildWindow() override;
    bool LoadLanguageComponent() override;
    Status BuildStateIcons() override;
    Status RegisterDragFormat() override;
    Status RestoreWindowSettings() override;
    bool LoadDataDefinitions() override;
    Status CreateJ1939Lists() override;
    int ProgramModeSetting() override;
    void SetDebug(bool debugInfo, bool debugComm) override;
    bool RunAvailable(StartupOptions::Run run) override;
    bool LoadFileForRun(const QString &path) override;
    void ShowLoadFailed(const QString &path) override;
    void TransmitLoadedFile() override;
    void PrintLoadedFile() override;
    void OpenProjectFile(const QString &path) override;
    void ShowMainPage() override;
    bool Unload() override;
    void ReportError(const QString &procedure, int step, const QString &reason) override;

    // Shut-down.
    void ProcessPendingEvents() override;
    bool ShiftHeld() override;
    void QuerySaveOnUnload(bool &cancel) override;
    Status ReleaseDataDefinitions() override;
    Status UnloadRelayPicker() override;
    Status UnloadLogWindow() override;
    Status SaveWindowPosition() override;
    Status FreeMessageLibrary() override;

    void PlaceWindow(QPoint topLeft);
    void BuildMenu();
    void BuildToolbar();
    void BindCommands();
    void OpenRecentFile(const QString &key);
    void OnMenuHighlighted(QAction *action);
    void OnSettingsMenuOpening();
    void BuildTabBar();
    void BuildPages();
    void OnTabBarClicked();
    void BuildStatusPanels();
    void OnStatusPanelClicked(const QString &key);
    void OnModePanelClicked();
    void UpdateWindowCaption(const QString &fileName);
    void OpenHelp(const QString &anchor);

    MainWindowServices m_services;
    MainWindowHooks m_hooks;
    // Why the file of "-t" or "-p" did not load, for the box that says so.
    QString m_runLoadFailure;
    CommandDispatcher m_commands;

    std::unique_ptr<setup::Setup> m_setup;
    std::unique_ptr<clsXML> m_dataDefinitions;
    std::unique_ptr<clsJData> m_analogJ1939List;
    std::unique_ptr<clsJData> m_switchJ1939List;
    std::array<std::unique_ptr<Page>, pages::kPageCount> m_pages;

    QToolBar *m_toolbar = nullptr;
    TabBar *m_tabBar = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    StatusPanels *m_status = nullptr;

    QStringList m_displayLanguages;
    QString m_setupPassword;
    QString m_unitFirmwareVersion;
    QString m_dragFormat;
    int m_currentPage = pages::kNoPage;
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
