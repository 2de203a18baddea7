// The main window's state, start-up and shut-down.
#include "frmMain.h"

#include "Page.h"
#include "StatusPanels.h"
#include "TabBar.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/WindowPlacement.h"
#include "common/clsJData.h"
#include "common/clsXML.h"
#include "common/ui/MessageBoxPresenter.h"
#include "setup/Setup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>

// The pictures live in this static library; the linker keeps them only when
// something calls their initialiser.
static void InitMainWindowResources()
{
    Q_INIT_RESOURCE(mainwindow);
}

namespace {

// The window's size before anything else happens (620 x 620 pixels).
constexpr int kInitialSide = 620;

} // namespace

frmMain::frmMain(MainWindowServices services, MainWindowHooks hooks, QWidget *parent)
    : QMainWindow(parent), m_services(std::move(services)), m_hooks(std::move(hooks)),
      m_commands(
          [this] {
              if (m_services.beep)
                  m_services.beep();
          },
          [] { messages::ShowStatusMessage(0); })
{
    InitMainWindowResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(program::kTitle));
    setWindowIcon(QIcon(QStringLiteral(":/mainwindow/icons/app.png")));
    ui::setMessageBoxMainWindow(this);
}

frmMain::~frmMain()
{
    if (m_built)
        messages::setStatusTextSink({});
    // Pages go before the widgets that hold their containers.
    for (auto &page : m_pages)
        page.reset();
}

setup::Setup &frmMain::SetupObject()
{
    if (!m_setup)
        m_setup = std::make_unique<setup::Setup>();
    return *m_setup;
}

StartupOutcome frmMain::Start(const QStringList &arguments)
{
    // The window starts once; a second call changes nothing.
    if (m_started)
        return {!m_unloaded, 0};
    m_started = true;
    return RunStartup(*this, arguments);
}

void frmMain::RelaySelected(bool terminalCard)
{
    if (m_hooks.relaySelected)
        m_hooks.relaySelected(*this, terminalCard);
}

void frmMain::NewFileListEntry(const QString &path)
{
    if (m_hooks.newFileListEntry)
        m_hooks.newFileListEntry(*this, path);
}

void frmMain::SetDebugInfo(bool on)
{
    m_debugInfo = on;
    if (!m_status)
        return;
    if (on)
        m_status->AddStatusPanel(QStringLiteral("DEBUG"), QStringLiteral("Debug"), 30,
                                 QStringLiteral("Parvel R3 debug mode"), QString(), true, false);
    else
        m_status->RemoveStatusPanel(QStringLiteral("DEBUG"));
}

// ---------------------------------------------------------------- start-up

Status frmMain::BuildWindow()
{
    resize(kInitialSide, kInitialSide);
    m_currentPage = pages::kNoPage;
    BuildToolbar(); // builds the menu first
    BuildTabBar();
    BuildStatusPanels();
    BuildPages();
    BindCommands();
    m_built = true;
    return Status::ok();
}

bool frmMain::LoadLanguageComponent()
{
    bool ok = true;
    if (!m_services.loadMessageLibrary || !m_services.loadMessageLibrary()) {
        if (m_services.showBuiltInMessage && m_services.missingLibraryText)
            m_services.showBuiltInMessage(m_services.missingLibraryText(),
                                          messages::Critical | messages::OkOnly);
        ok = false;
    }
    // Without the library the list stays empty.
    m_displayLanguages =
        ok && m_services.displayLanguageNames ? m_services.displayLanguageNames() : QStringList();
    return ok;
}

Status frmMain::BuildStateIcons()
{
    if (m_hooks.buildStateIcons)
        m_hooks.buildStateIcons(*this);
    return Status::ok();
}

Status frmMain::RegisterDragFormat()
{
    if (m_hooks.registerDragFormat)
        m_dragFormat = m_hooks.registerDragFormat();
    return Status::ok();
}

Status frmMain::RestoreWindowSettings()
{
    if (m_services.storeStartedFrom)
        m_services.storeStartedFrom(QCoreApplication::applicationFilePath());
    if (m_services.savedWindowPosition)
        PlaceWindow(m_services.savedWindowPosition());
    if (m_hooks.loadFileList)
        m_hooks.loadFileList(*this);
    return Status::ok();
}

void frmMain::PlaceWindow(QPoint topLeft)
{
    if (!m_services.workArea)
        return;
    const QRect area = m_services.workArea();
    if (area.isEmpty())
        return;
    // The frame counts: clamping the client area alone would let the title
    // bar push the status bar below the screen's edge.
    const QMargins frame = m_services.frameMargins ? m_services.frameMargins(*this) : QMargins();
    const QSize outer = size().grownBy(frame);
    move(common::PlaceWindow(topLeft, outer, area));
}

bool frmMain::LoadDataDefinitions()
{
    m_dataDefinitions = std::make_unique<clsXML>();
    const Status loaded = m_services.loadCatalogue ? m_services.loadCatalogue(*m_dataDefinitions)
                                                   : Status::fail(QStringLiteral("no catalogue reader"));
    if (!loaded) {
        messages::ShowMessageWithDetailArgs(97, messages::Critical | messages::OkOnly, {}, loaded.error());
        return false;
    }
    // The engine-type and fuel-formula lists come from the catalogue.
    for (auto &page : m_pages)
        page->FillCatalogueLists(*m_dataDefinitions);
    return true;
}

Status frmMain::CreateJ1939Lists()
{
    m_analogJ1939List = std::make_unique<clsJData>();
    m_switchJ1939List = std::make_unique<clsJData>();
    return Status::ok();
}

int frmMain::ProgramModeSetting()
{
    return m_services.programMode ? m_services.programMode() : 0;
}

void frmMain::SetDebug(bool debugInfo, bool debugComm)
{
    m_debugComm = debugComm;
    SetDebugInfo(debugInfo);
}

bool frmMain::RunAvailable(StartupOptions::Run run)
{
    const bool transmit = run == StartupOptions::Run::Transmit;
    if (transmit ? bool(m_hooks.doFileTransmit) : bool(m_hooks.runReport))
        return true;
    // Built-in: the function's subsystem is not part of this build.
    const QString what = transmit ? QStringLiteral("Transmitting a setup to the Control Unit")
                                  : QStringLiteral("Printing a setup");
    if (m_services.showBuiltInMessage)
        m_services.showBuiltInMessage(what + QStringLiteral(" is not available in this version of ") +
                                          QString::fromLatin1(program::kTitle) + QStringLiteral("."),
                                      messages::Exclamation | messages::OkOnly);
    return false;
}

bool frmMain::LoadFileForRun(const QString &path)
{
    const Status loaded = SetupObject().LoadFile(path);
    m_runLoadFailure = loaded.error();
    return loaded.isOk();
}

void frmMain::ShowLoadFailed(const QString &path)
{
    messages::ShowMessageWithDetailArgs(104, messages::Exclamation | messages::OkOnly, {path},
                                        m_runLoadFailure);
}

void frmMain::TransmitLoadedFile()
{
    if (m_hooks.doFileTransmit)
        m_hooks.doFileTransmit(*this, false);
}

void frmMain::PrintLoadedFile()
{
    PrintProject(true);
}

void frmMain::OpenProjectFile(const QString &path)
{
    if (m_hooks.openProjectFile)
        m_hooks.openProjectFile(*this, path);
}

void frmMain::ShowMainPage()
{
    SelectTab(QStringLiteral("MAIN"));
    // The first look at the program names it and its version.
    if (m_status && m_status->PanelText(QStringLiteral("TEXT")).isEmpty())
        SetStatusText(QString::fromLatin1(program::kTitle) + QLatin1Char(' ') + program::version());
}

bool frmMain::Unload()
{
    if (m_unloaded)
        return true;
    if (!RunShutdown(*this))
        return false;
    m_unloaded = true;
    return true;
}

void frmMain::ReportError(const QString &procedure, int step, const QString &reason)
{
    if (m_services.showErrorReport)
        m_services.showErrorReport(procedure, QStringLiteral("frmMain at position %1").arg(step), reason);
}

// ---------------------------------------------------------------- shut-down

void frmMain::closeEvent(QCloseEvent *event)
{
    // A command that waits for the unit or the user still uses the setup and
    // the catalogue; closing under it would pull them away. Exit itself is a
    // command and may close.
    if (m_commands.Busy() && !m_exitRequested) {
        if (m_services.beep)
            m_services.beep();
        event->ignore();
        return;
    }
    m_exitRequested = false;
    if (Unload())
        event->accept();
    else
        event->ignore();
}

bool frmMain::event(QEvent *event)
{
    // Status tips would show as the status bar's temporary message, which
    // hides the panels; the menu help texts go into the "TEXT" panel instead.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void frmMain::ProcessPendingEvents()
{
    if (m_services.processPendingEvents)
        m_services.processPendingEvents();
}

bool frmMain::ShiftHeld()
{
    return m_services.keysDown && m_services.keysDown({common::vk::Shift});
}

void frmMain::QuerySaveOnUnload(bool &cancel)
{
    // Without a setup (start-up ended early) there is nothing to save.
    if (m_setup && m_hooks.querySaveOnUnload)
        m_hooks.querySaveOnUnload(*this, cancel);
}

Status frmMain::ReleaseDataDefinitions()
{
    m_dataDefinitions.reset();
    return Status::ok();
}

Status frmMain::UnloadRelayPicker()
{
    if (m_hooks.unloadRelayPicker)
        m_hooks.unloadRelayPicker(*this);
    return Status::ok();
}

Status frmMain::UnloadLogWindow()
{
    if (m_hooks.unloadLogWindow)
        m_hooks.unloadLogWindow(*this);
    return Status::ok();
}

Status frmMain::SaveWindowPosition()
{
    if (!isMinimized() && m_services.storeWindowPosition)
        m_services.storeWindowPosition(pos());
    return Status::ok();
}

Status frmMain::FreeMessageLibrary()
{
    if (m_services.freeMessageLibrary)
        m_services.freeMessageLibrary();
    return Status::ok();
}
