#include "PageWindow.h"

#include "TestEnvironment.h"
#include "common/Catalogue.h"
#include "common/Messages.h"
#include "mainwindow/PageTable.h"
#include "setup/Setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QSaveFile>

namespace testenv {

namespace {

// The program's services without anything stored, sounded or opened.
mainwindow::MainWindowServices quietServices()
{
    mainwindow::MainWindowServices s = mainwindow::defaultServices();
    s.beep = [] {};
    s.showHelp = [](const QString &) { return common::Status::ok(); };
    s.openWebSite = [](const std::function<void(const common::Status &)> &) {};
    s.storeWindowPosition = [](QPoint) {};
    s.storeStartedFrom = [](const QString &) {};
    s.programMode = [] { return 0; };
    s.freeMessageLibrary = [] {};
    s.loadCatalogue = [](common::Catalogue &catalogue) {
        return catalogue.init(QStringLiteral(PARVEL_TESTKIT_SOURCE_DIR "/data/Parvelr3.xml"));
    };
    return s;
}

} // namespace

QString screenshotDir()
{
    const QString dir = QDir(binDir()).absoluteFilePath(QStringLiteral("../screenshots"));
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

PageWindow::PageWindow(QList<pagekit::Subsystem> subsystems)
{
    if (!common::messages::isMessageLibraryLoaded())
        common::messages::loadMessageLibrary(QStringLiteral(PARVEL_TESTKIT_MESSAGE_LIBRARY));
    mainwindow::MainWindowHooks hooks;
    hooks.querySaveOnUnload = [](bool &) {}; // a test window closes without a question
    m_window = std::make_unique<mainwindow::MainWindow>(quietServices(), std::move(subsystems), hooks);
    m_started = m_window->start({}).showWindow;
}

PageWindow::~PageWindow() = default;

bool PageWindow::showSetup(const setup::Setup &project)
{
    if (!m_started)
        return false;
    m_window->state().replaceSetup(std::make_unique<setup::Setup>(project));
    return m_window->refreshAllTabs();
}

QString PageWindow::screenshot(int container, const QString &name, QSize size)
{
    if (!m_started || container < 0 || container >= mainwindow::pages::kPageCount)
        return {};
    const auto &tab = mainwindow::pages::tabItems()[mainwindow::pages::tabOfContainer(container)];
    if (container == mainwindow::pages::Fuel)
        m_window->addFuelTab();
    // The program's own selection: a screenshot is no leaving of the page on
    // view, so a page that refuses a value of the setup (a sample value
    // outside its limits) does not keep the next page out of the picture.
    m_window->selectTab(QString::fromLatin1(tab.key));
    m_window->resize(size);
    m_window->show();
    QCoreApplication::processEvents();
    QPixmap shot = m_window->grab();
    if (shot.isNull())
        return {};
    const QString path = QDir(screenshotDir()).absoluteFilePath(name + QStringLiteral(".png"));
    // Written aside and renamed into place: the whole program and its single
    // tests run at the same time and must never read a half-written picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !shot.save(&file, "PNG"))
        return {};
    return file.commit() ? path : QString();
}

} // namespace testenv
