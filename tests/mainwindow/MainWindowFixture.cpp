#include "MainWindowFixture.h"

#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/clsXML.h"
#include "mainwindow/StatusPanels.h"

#include <QSettings>

MainWindowServices QuietServices()
{
    MainWindowServices s = DefaultServices();
    s.loadMessageLibrary = [] { return true; };
    s.freeMessageLibrary = [] {};
    s.storeWindowPosition = [](QPoint) {};
    s.beep = [] {};
    // The catalogue the program ships.
    s.loadCatalogue = [](clsXML &catalogue) {
        return catalogue.Init(QStringLiteral(PARVEL_SOURCE_DIR "/data/Parvelr3.xml"));
    };
    s.showHelp = [](const QString &) { return Status::ok(); };
    s.openWebSite = [] { return Status::ok(); };
    s.showErrorReport = [](const QString &, const QString &, const QString &) {};
    return s;
}

void MainWindowFixture::SetUp()
{
    QSettings(program::kSettingsOrganisation, program::kSettingsApplication).clear();
    messages::setMessageBoxPresenter(
        [this](const QString &text, std::uint32_t style, const messages::MessageBoxExtras &extras) {
            messageBoxes.append({text, style, extras.detail});
            return answer;
        });
    hooks.querySaveOnUnload = [this](frmMain &, bool &cancel) {
        ++saveQuestions;
        cancel = cancelSaveQuestion;
    };
}

void MainWindowFixture::TearDown()
{
    m_window.reset();
    messages::setMessageBoxPresenter({});
}

frmMain &MainWindowFixture::Window()
{
    if (m_window)
        return *m_window;
    MainWindowServices s = DefaultServices();
    s.loadMessageLibrary = [this] { return libraryLoads; };
    s.freeMessageLibrary = [] {};
    s.displayLanguageNames = [this] { return languages; };
    s.showBuiltInMessage = [this](const QString &text, std::uint32_t style) {
        builtInBoxes.append({text, style});
        return answer;
    };
    s.loadCatalogue = [this](clsXML &) {
        return catalogueLoads ? Status::ok() : Status::fail(QStringLiteral("no catalogue"));
    };
    s.keysDown = [this](const QList<int> &keys) {
        for (int k : keys)
            if (!keysHeld.contains(k))
                return false;
        return true;
    };
    s.beep = [this] { ++beeps; };
    s.showHelp = [this](const QString &anchor) {
        helpAnchors << anchor;
        return Status::ok();
    };
    s.openWebSite = [this] {
        ++webSiteOpened;
        return webSiteFails
                   ? Status::fail(QStringLiteral("No web browser could be started to show the site."))
                   : Status::ok();
    };
    s.showErrorReport = [this](const QString &procedure, const QString &module, const QString &description) {
        errorReports << procedure + QLatin1Char('|') + module + QLatin1Char('|') + description;
    };
    s.workArea = [this] { return workArea; };
    s.storeWindowPosition = [this](QPoint p) { storedPositions << p; };

    MainWindowHooks h = hooks;
    if (!h.createPage)
        h.createPage = [this](int container, frmMain &) -> std::unique_ptr<Page> {
            if (!fakePages.contains(container))
                return nullptr;
            auto page = std::make_unique<FakePage>();
            fakePages[container] = page.get();
            return page;
        };
    m_window = std::make_unique<frmMain>(std::move(s), std::move(h));
    return *m_window;
}

StartupOutcome MainWindowFixture::Start(const QStringList &arguments)
{
    return Window().Start(arguments);
}

QStringList MainWindowFixture::PanelKeys() const
{
    return m_window->StatusBar()->Keys();
}
