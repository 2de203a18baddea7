// The main window's state, start-up and shut-down.
#include "MainWindow.h"

#include "OptionsDialog.h"
#include "ProjectFileBinding.h"
#include "ProjectFileCommands.h"
#include "ProjectFileSeams.h"
#include "RecentFileList.h"
#include "StatusPanels.h"
#include "TabBar.h"
#include "common/Catalogue.h"
#include "common/CodeWords.h"
#include "common/DialogFolders.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/WindowPlacement.h"
#include "common/ui/ListDragData.h"
#include "common/ui/ListFocus.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/PictureIcon.h"
#include "link/TransmitChecks.h"
#include "pagekit/Page.h"
#include "setup/Setup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLayout>
#include <QTimer>

#include <utility>

// The pictures live in this static library; the linker keeps them only when
// something calls their initialiser.
static void initMainWindowResources()
{
    Q_INIT_RESOURCE(mainwindow);
}

namespace mainwindow {

namespace {

// The window's size before anything else happens (620 x 620 pixels).
constexpr int kInitialSide = 620;

} // namespace

MainWindow::MainWindow(MainWindowServices services, QList<pagekit::Subsystem> subsystems,
                       MainWindowHooks hooks, QWidget *parent)
    : QMainWindow(parent), m_services(std::move(services)), m_hooks(std::move(hooks)),
      m_subsystems(std::move(subsystems)), m_commands(
                                               [this] {
                                                   if (m_services.beep)
                                                       m_services.beep();
                                               },
                                               [] { common::messages::showStatusMessage(0); })
{
    initMainWindowResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(common::program::kTitle));
    setWindowIcon(common::ui::pictureIcon(QStringLiteral(":/mainwindow/icons/app.png")));
    m_boxesOver = common::ui::messageBoxMainWindowSeam().install(this);
    // Every list of the window and its dialogs shows its row when the
    // keyboard brings the focus to it; the rule goes with the window.
    QCoreApplication::instance()->installEventFilter(new common::ui::ListFocusRule(this));
    m_projectFiles = std::make_unique<mainwindow::projectfiles::WindowProjectFiles>(*this);
    // A save asks the transmit's prelube questions (relay, "prelube done"
    // input); a No keeps the file as it was.
    m_projectFiles->setStandbyRelayCheck([this] {
        if (!m_state.hasSetup())
            return true;
        return unitlink::checkStandbyRelaySetup(m_state.setup(), true,
                                                [this](int id, std::uint32_t style, const QStringList &args) {
                                                    return showMessage(id, style, args);
                                                });
    });
}

MainWindow::~MainWindow()
{
    m_statusText = {};
    // Pages go before the widgets that hold their containers.
    for (auto &page : m_pages)
        page.reset();
}

StartupOutcome MainWindow::start(const QStringList &arguments)
{
    // The window starts once; a second call changes nothing, and a start
    // that ended the program (a "-t" or "-p" run) stays ended even when its
    // shut-down was cancelled.
    if (m_started)
        return {m_startOutcome.showWindow && !m_unloaded, m_startOutcome.exitCode};
    m_started = true;
    m_startOutcome = runStartup(*this, arguments);
    return m_startOutcome;
}

void MainWindow::newFileListEntry(const QString &path)
{
    if (m_hooks.newFileListEntry)
        m_hooks.newFileListEntry(path);
    else
        m_projectFiles->recentFiles().add(path);
}

void MainWindow::setDebugInfo(bool on)
{
    m_state.setDebug(on, m_state.debugComm());
    if (!m_status)
        return;
    if (on)
        m_status->addStatusPanel(QStringLiteral("DEBUG"), QStringLiteral("Debug"), 30,
                                 QStringLiteral("Parvel R3 debug mode"), QString(), true, false);
    else
        m_status->removeStatusPanel(QStringLiteral("DEBUG"));
}

// ---------------------------------------------------------------- start-up

common::Status MainWindow::buildWindow()
{
    resize(kInitialSide, kInitialSide);
    m_currentPage = mainwindow::pages::kNoPage;
    buildToolbar(); // builds the menu first
    buildTabBar();
    if (m_services.waitForFonts)
        m_services.waitForFonts();
    buildStatusPanels();
    buildPages();
    bindCommands();
    m_built = true;
    return common::Status::ok();
}

bool MainWindow::loadLanguageComponent()
{
    bool ok = true;
    if (!m_services.loadMessageLibrary || !m_services.loadMessageLibrary()) {
        if (m_services.showBuiltInMessage && m_services.missingLibraryText)
            m_services.showBuiltInMessage(m_services.missingLibraryText(),
                                          common::messages::Critical | common::messages::OkOnly);
        ok = false;
    }
    // Without the library the list stays empty.
    m_state.setDisplayLanguages(ok && m_services.displayLanguageNames ? m_services.displayLanguageNames()
                                                                      : QStringList());
    return ok;
}

common::Status MainWindow::buildStateIcons()
{
    // The input lists' state pictures are drawn while the window is idle
    // after it has been shown, or by the first list that shows one: the page
    // on view at start-up has none, and the window shows sooner without them.
    return common::Status::ok();
}

common::Status MainWindow::registerDragFormat()
{
    m_state.setDragFormat(common::ui::listDragFormat());
    return common::Status::ok();
}

common::Status MainWindow::restoreWindowSettings()
{
    if (m_services.storeStartedFrom)
        m_services.storeStartedFrom(QCoreApplication::applicationFilePath());
    if (m_services.savedWindowPosition)
        placeWindow(m_services.savedWindowPosition());
    if (m_hooks.loadFileList)
        m_hooks.loadFileList();
    else
        m_projectFiles->recentFiles().load();
    return common::Status::ok();
}

void MainWindow::placeWindow(QPoint topLeft)
{
    // The layout may still grow the window before it is shown: the clamp
    // is made again with the size it is shown in.
    m_placeWhenShown = topLeft;
    clampWindow(topLeft);
}

void MainWindow::clampWindow(QPoint topLeft)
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
    move(common::placeWindow(topLeft, outer, area));
}

bool MainWindow::loadCatalogue()
{
    auto catalogue = std::make_unique<common::Catalogue>();
    const common::Status loaded = m_services.loadCatalogue
                                      ? m_services.loadCatalogue(*catalogue)
                                      : common::Status::fail(QStringLiteral("no catalogue reader"));
    if (!loaded) {
        common::messages::showMessageWithDetailArgs(97, common::messages::Critical | common::messages::OkOnly,
                                                    {}, loaded.error());
        return false;
    }
    m_state.setCatalogue(std::move(catalogue));
    // The engine-type and fuel-formula lists come from the catalogue; a
    // page built later gets them when it is built.
    for (auto &page : m_pages) {
        if (page)
            page->fillCatalogueLists(*m_state.catalogue());
    }
    return true;
}

common::Status MainWindow::createJ1939Lists()
{
    m_state.resetSignalMaps();
    return common::Status::ok();
}

int MainWindow::programModeSetting()
{
    return m_services.programMode ? m_services.programMode() : 0;
}

void MainWindow::setDebug(bool debugInfo, bool debugComm)
{
    m_state.setDebug(debugInfo, debugComm);
    setDebugInfo(debugInfo);
}

bool MainWindow::isRunAvailable(StartupOptions::Run run)
{
    const bool transmit = run == StartupOptions::Run::Transmit;
    if (m_commands.hasHandler(
            QString::fromLatin1(transmit ? pagekit::keys::kTransmit : pagekit::keys::kPrintAtOnce)))
        return true;
    // Built-in: the function's subsystem is not part of this build.
    const QString what = transmit ? QStringLiteral("Transmitting a setup to the Control Unit")
                                  : QStringLiteral("Printing a setup");
    if (m_services.showBuiltInMessage)
        m_services.showBuiltInMessage(what + QStringLiteral(" is not available in this version of ") +
                                          QString::fromLatin1(common::program::kTitle) + QStringLiteral("."),
                                      common::messages::Exclamation | common::messages::OkOnly);
    return false;
}

bool MainWindow::loadFileForRun(const QString &path)
{
    const common::Status loaded = m_state.setup().loadFile(path);
    m_runLoadFailure = loaded.error();
    return loaded.isOk();
}

void MainWindow::showLoadFailed(const QString &path)
{
    common::messages::showMessageWithDetailArgs(104, common::messages::Exclamation | common::messages::OkOnly,
                                                {path}, m_runLoadFailure);
}

bool MainWindow::transmitLoadedFile()
{
    m_commandDone = false;
    runCommand(QString::fromLatin1(pagekit::keys::kTransmit));
    return m_commandDone;
}

bool MainWindow::printLoadedFile()
{
    m_commandDone = false;
    runCommand(QString::fromLatin1(pagekit::keys::kPrintAtOnce));
    return m_commandDone;
}

void MainWindow::commandDone()
{
    m_commandDone = true;
}

// ---------------------------------------------------------------- host

int MainWindow::showMessage(int id, std::uint32_t style, const QStringList &args)
{
    return common::messages::showMessageArgs(id, style, args);
}

int MainWindow::showFixedMessage(const QString &text, std::uint32_t style, const QString &title)
{
    return common::messages::showFixedMessage(text, style, {QString(), title});
}

QString MainWindow::chooseFile(const FileDialogRequest &request)
{
    // The pages' files go through the window's own file dialogs, the seam
    // the project-file commands use; a page's initial path may name a file
    // (offered in its folder) or a folder.
    projectfiles::FileDialogRequest dialog;
    dialog.title = request.title;
    dialog.filter = request.filter;
    if (!request.initialPath.isEmpty()) {
        const QFileInfo initial(request.initialPath);
        dialog.initialFolder = initial.isDir() ? initial.absoluteFilePath() : initial.absolutePath();
        if (!initial.isDir())
            dialog.fileName = request.initialPath;
    } else {
        dialog.initialFolder = common::dialogStartFolder(
            m_state.hasSetup() ? m_state.setup().filePath() : QString(), request.folderKind);
    }
    projectfiles::ProjectFileDialogs &dialogs = m_projectFiles->dialogs();
    const std::optional<QString> chosen = request.kind == FileDialogRequest::Save
                                              ? dialogs.chooseFileToSave(dialog)
                                              : dialogs.chooseFileToOpen(dialog);
    if (chosen && !chosen->isEmpty())
        common::rememberDialogFolder(request.folderKind, *chosen);
    return chosen.value_or(QString());
}

bool MainWindow::keysDown(const QList<int> &virtualKeys)
{
    return m_services.keysDown && m_services.keysDown(virtualKeys);
}

void MainWindow::beep()
{
    if (m_services.beep)
        m_services.beep();
}

bool MainWindow::querySave()
{
    return m_projectFiles->commands().querySave();
}

void MainWindow::openProjectFile(const QString &path)
{
    (void)openProjectByPath(path);
}

bool MainWindow::openProjectByPath(const QString &path)
{
    return m_hooks.openProjectFile ? m_hooks.openProjectFile(path)
                                   : m_projectFiles->commands().openProjectFile(path);
}

void MainWindow::showMainPage()
{
    selectTab(QStringLiteral("MAIN"));
    // The first look at the program names it and its version.
    if (m_status && m_status->panelText(QStringLiteral("TEXT")).isEmpty())
        setStatusText(QString::fromLatin1(common::program::kTitle) + QLatin1Char(' ') +
                      common::program::version());
}

bool MainWindow::unload()
{
    if (m_unloaded)
        return true;
    if (!runShutdown(*this))
        return false;
    m_unloaded = true;
    return true;
}

void MainWindow::reportError(const QString &procedure, int step, const QString &reason)
{
    if (m_services.showErrorReport)
        m_services.showErrorReport(procedure, QStringLiteral("frmMain at position %1").arg(step), reason);
}

// ---------------------------------------------------------------- shut-down

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A command that waits for the unit or the user still uses the setup and
    // the catalogue; closing under it would pull them away. Exit itself is a
    // command and may close.
    if (m_commands.busy() && !m_exitRequested) {
        if (m_services.beep)
            m_services.beep();
        event->ignore();
        return;
    }
    m_exitRequested = false;
    if (unload())
        event->accept();
    else
        event->ignore();
}

void MainWindow::setVisible(bool visible)
{
    // The controls take their style now and the layouts what that changes,
    // while none is on view yet. The status bar rebuilds its layout when its
    // panels' height changes, and when it does so on view it shows its size
    // grip a second time, which draws it again after the window's first
    // frame.
    if (visible && !isVisible()) {
        ensurePolished();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QMainWindow::setVisible(visible);
}

void MainWindow::showEvent(QShowEvent *event)
{
    // The window's controls have just been shown, which makes some of them
    // measure their contents again (a list sized to its entries); the
    // layouts take that in now, so the window is mapped in the size it
    // keeps rather than growing after its first frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QMainWindow::showEvent(event);
}

bool MainWindow::event(QEvent *event)
{
    // Status tips would show as the status bar's temporary message, which
    // hides the panels; the menu help texts go into the "TEXT" panel instead.
    if (event->type() == QEvent::StatusTip)
        return true;
    // Once the window has been painted, the pages not on view are built
    // while the event loop is idle.
    if (event->type() == QEvent::Paint && m_pageBuilder && !m_pageBuilder->isActive())
        m_pageBuilder->start();
    // Before the window reaches the screen, its layout gives it the final
    // size, which the clamp needs.
    if (event->type() == QEvent::Show && m_placeWhenShown) {
        if (layout())
            layout()->activate();
        clampWindow(*std::exchange(m_placeWhenShown, std::nullopt));
    }
    return QMainWindow::event(event);
}

void MainWindow::processPendingEvents()
{
    if (m_services.processPendingEvents)
        m_services.processPendingEvents();
}

bool MainWindow::shiftHeld()
{
    return m_services.keysDown && m_services.keysDown({common::vk::Shift});
}

void MainWindow::querySaveOnUnload(bool &cancel)
{
    // A start-up that ended before the first new setup has nothing to save.
    if (!m_setupStarted)
        return;
    if (m_hooks.querySaveOnUnload)
        m_hooks.querySaveOnUnload(cancel);
    else
        m_projectFiles->commands().querySaveOnUnload(cancel);
}

common::Status MainWindow::releaseCatalogue()
{
    m_state.releaseCatalogue();
    return common::Status::ok();
}

common::Status MainWindow::unloadSubsystemWindows()
{
    for (const pagekit::Subsystem &subsystem : std::as_const(m_subsystems)) {
        if (subsystem.shutdown)
            subsystem.shutdown();
    }
    return common::Status::ok();
}

common::Status MainWindow::saveWindowPosition()
{
    if (!isMinimized() && m_services.storeWindowPosition)
        m_services.storeWindowPosition(pos());
    return common::Status::ok();
}

common::Status MainWindow::freeMessageLibrary()
{
    if (m_services.freeMessageLibrary)
        m_services.freeMessageLibrary();
    return common::Status::ok();
}

} // namespace mainwindow
