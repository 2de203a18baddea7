/*
 * Builds main windows whose services are replaced by recorders and switches, so a test can steer
 * what the window meets and read back what it did. SetUp empties the stored settings and takes
 * over the message box; the first call of mainWindow() or start() then creates the window, and
 * later calls return that same one. The replaced services read the fixture's members when they are
 * called, so those can change mid-test, whereas the subsystems and the containers for fake pages
 * are read once, at creation. quietServices() serves windows built without the fixture.
 */
#include "MainWindowFixture.h"

#include "common/Catalogue.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "mainwindow/StatusPanels.h"

#include <QSettings>

mainwindow::MainWindowServices quietServices()
{
    // Starts from the real services, so a field not assigned below, such as keysDown or workArea,
    // keeps its default.
    mainwindow::MainWindowServices s = mainwindow::defaultServices();
    s.loadMessageLibrary = [] { return true; };
    s.freeMessageLibrary = [] {};
    s.storeWindowPosition = [](QPoint) {};
    s.beep = [] {};
    // The catalogue the program ships.
    s.loadCatalogue = [](common::Catalogue &catalogue) {
        return catalogue.init(QStringLiteral(PARVEL_SOURCE_DIR "/data/Parvelr3.xml"));
    };
    s.showHelp = [](const QString &) { return common::Status::ok(); };
    s.openWebSite = [](const std::function<void(const common::Status &)> &) {};
    s.showErrorReport = [](const QString &, const QString &, const QString &) {};
    return s;
}

void MainWindowFixture::SetUp()
{
    // Removes what an earlier test stored, such as recent files, which would otherwise show up in
    // the next window.
    QSettings(common::program::kSettingsOrganisation, common::program::kSettingsApplication).clear();
    presenterGuard = common::messages::messageBoxPresenterSeam().install(
        [this](const QString &text, std::uint32_t style, const common::messages::MessageBoxExtras &extras) {
            // The box is recorded before the answer goes back, and answer is read at each call, so
            // a test can reply differently to successive questions.
            messageBoxes.append({text, style, extras.detail});
            return answer;
        });
    hooks.querySaveOnUnload = [this](bool &cancel) {
        ++saveQuestions;
        cancel = cancelSaveQuestion;
    };
}

void MainWindowFixture::TearDown()
{
    // Destroys the window while the members its lambdas reach through this still exist. The
    // pointers in fakePages are dangling from here on.
    m_window.reset();
}

mainwindow::MainWindow &MainWindowFixture::mainWindow()
{
    if (m_window)
        return *m_window;
    mainwindow::MainWindowServices s = mainwindow::defaultServices();
    s.loadMessageLibrary = [this] { return libraryLoads; };
    s.freeMessageLibrary = [] {};
    s.displayLanguageNames = [this] { return languages; };
    s.showBuiltInMessage = [this](const QString &text, std::uint32_t style) {
        builtInBoxes.append({text, style});
        return answer;
    };
    // Success leaves the catalogue as it was passed in; nothing is loaded into it.
    s.loadCatalogue = [this](common::Catalogue &) {
        return catalogueLoads ? common::Status::ok() : common::Status::fail(QStringLiteral("no catalogue"));
    };
    // True only when the whole list is held: Control and Shift with just Control in keysHeld gives
    // false. An empty list gives true.
    s.keysDown = [this](const QList<int> &keys) {
        for (int k : keys)
            if (!keysHeld.contains(k))
                return false;
        return true;
    };
    s.beep = [this] { ++beeps; };
    s.showHelp = [this](const QString &anchor) {
        helpAnchors << anchor;
        return common::Status::ok();
    };
    s.openWebSite = [this](const std::function<void(const common::Status &)> &ended) {
        ++webSiteOpened;
        // Reports the outcome before openWebSite returns, so a test needs no waiting.
        ended(webSiteFails
                  ? common::Status::fail(QStringLiteral("No web browser could be started to show the site."))
                  : common::Status::ok());
    };
    s.showErrorReport = [this](const QString &procedure, const QString &module, const QString &description) {
        errorReports << procedure + QLatin1Char('|') + module + QLatin1Char('|') + description;
    };
    s.workArea = [this] { return workArea; };
    s.storeWindowPosition = [this](QPoint p) { storedPositions << p; };

    pagekit::Subsystem fakes;
    fakes.name = QStringLiteral("test");
    for (int container : fakePages.keys()) {
        fakes.pages.append(
            {container, [this, container](pagekit::PageHost &) -> std::unique_ptr<pagekit::Page> {
                 auto page = std::make_unique<FakePage>();
                 // The page belongs to the window; the map keeps a plain pointer for the test,
                 // null until the window asks for that page.
                 fakePages[container] = page.get();
                 return page;
             }});
    }
    fakes.bindCommands = [this](pagekit::CommandRegistry &registry, pagekit::CommandHost &host) {
        // Calling an empty std::function would throw, and most tests leave this one unset.
        if (bindCommands)
            bindCommands(registry, host);
    };
    QList<pagekit::Subsystem> all = subsystems;
    all.prepend(fakes);
    m_window = std::make_unique<mainwindow::MainWindow>(std::move(s), std::move(all), hooks);
    return *m_window;
}

mainwindow::StartupOutcome MainWindowFixture::start(const QStringList &arguments)
{
    return mainWindow().start(arguments);
}

QStringList MainWindowFixture::panelKeys() const
{
    // Reads m_window directly, so the window must have been created by mainWindow() or start()
    // first.
    return m_window->statusPanels()->keys();
}
