// The main window's page frame: tab bar, page containers, new setup and the
// refresh of all pages.
#include "MainWindow.h"
#include "ProjectFileBinding.h"
#include "ProjectFileCommands.h"
#include "StatusPanels.h"
#include "TabBar.h"

#include "common/CodeWords.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/AccessKeys.h"
#include "common/ui/StateIcons.h"
#include "pagekit/Page.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace mainwindow {

using namespace mainwindow::pages;

namespace {

// The width of the window the pages are made for (each fits at 1000 x 700).
// The window is never narrower: a page built while the window is idle,
// after its first frame, then finds the room it needs and does not widen
// the window under the user's eyes.
constexpr int kPagesWindowWidth = 1000;

} // namespace

void MainWindow::buildTabBar()
{
    auto *central = new QWidget(this);
    // The strut keeps the bar and the pages at least that wide together; a
    // page that needs more still gets it.
    auto *reserve = new QVBoxLayout(central);
    reserve->setContentsMargins(0, 0, 0, 0);
    reserve->addStrut(kPagesWindowWidth);
    auto *layout = new QHBoxLayout;
    reserve->addLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_tabBar = new TabBar(central);
    m_pageStack = new QStackedWidget(central);
    m_pageStack->setObjectName(QStringLiteral("conMain"));
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pageStack, 1);
    setCentralWidget(central);

    // Every page but fuel consumption, which only Propulsion mode shows.
    const auto &items = tabItems();
    for (int i = 0; i < kPageCount - 1; ++i)
        m_tabBar->addItem(QString::fromLatin1(items[i].key), QString::fromLatin1(items[i].caption));
    connect(m_tabBar, &TabBar::chosen, this, &MainWindow::onTabChosen);
}

void MainWindow::buildPages()
{
    for (int c = 0; c < kPageCount; ++c) {
        for (const pagekit::Subsystem &subsystem : std::as_const(m_subsystems)) {
            for (const pagekit::PageFactory &factory : subsystem.pages) {
                if (factory.container == c && factory.create && !m_pageFactories[c].create)
                    m_pageFactories[c] = factory;
            }
        }
    }
    // The window shows with Main on view; a page that may wait is built on
    // its first view or while the window is idle.
    for (int c = 0; c < kPageCount; ++c) {
        if (c == Main || m_pageFactories[c].build == pagekit::PageFactory::Build::WithWindow)
            buildPage(c);
    }
    if (!m_hooks.buildPagesWhenIdle)
        return;
    m_pageBuilder = new QTimer(this);
    m_pageBuilder->setSingleShot(true);
    m_pageBuilder->setInterval(0);
    connect(m_pageBuilder, &QTimer::timeout, this, &MainWindow::buildNextPageWhenIdle);
}

void MainWindow::buildPage(int c)
{
    const pagekit::PageFactory &factory = m_pageFactories[c];
    if (factory.create)
        m_pages[c] = factory.create(*this);
    if (!m_pages[c]) {
        QString title = QString::fromLatin1(tabItems()[tabOfContainer(c)].caption);
        m_pages[c] = std::make_unique<pagekit::PlaceholderPage>(title.remove(QLatin1Char('&')));
    }
    pagekit::Page &built = *m_pages[c];
    QWidget *container = built.widget();
    common::ui::fitAccessKeys(container, windowAccessKeys());
    container->setObjectName(QStringLiteral("conMain%1").arg(c));
    container->setEnabled(false);
    // The stack puts a page it takes in below the page on view, and Qt
    // draws again the area the page covers, hidden or not: a page built
    // while the window is on view would have the page on view drawn once
    // more for nothing. Beside the stack it covers nothing; it has the
    // stack's size already, and the stack moves it in when it comes into view.
    container->setGeometry(QRect(QPoint(m_pageStack->width(), 0), m_pageStack->size()));
    m_pageStack->addWidget(container);

    // A page built after start-up gets what the pages built with the window
    // got: the catalogue's lists, the engine-bus read entries a new setup
    // asks for (each list takes them once), and the setup shown as a
    // refresh of all pages shows it.
    if (m_state.catalogue())
        built.fillCatalogueLists(*m_state.catalogue());
    if (!m_setupStarted)
        return;
    m_notifications.canReadOptionsRequested();
    int step = 0;
    for (const PageStep &show : showOrder()) {
        if (show.container == c)
            step = show.step;
    }
    common::Status shown = common::Status::ok();
    {
        pagekit::FillingScope filling(m_state);
        shown = built.showSetup(m_state.setup());
    }
    if (shown)
        built.clear();
    else
        dropUnshownSetup(step, shown.error());
}

pagekit::Page &MainWindow::page(int container)
{
    if (!m_pages[container])
        buildPage(container);
    return *m_pages[container];
}

bool MainWindow::pageBuilt(int container) const
{
    return container >= 0 && container < kPageCount && m_pages[container];
}

void MainWindow::buildNextPageWhenIdle()
{
    // A window that has been closed is ending: no page is needed any more.
    if (!isVisible())
        return;
    // Not under a dialog or a command that waits, nor while a setup is being
    // filled in: the page would show a setup that is still changing.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || m_commands.busy() ||
        m_state.fillingControls()) {
        m_pageBuilder->start(50);
        return;
    }
    // First the state pictures of the input lists, which the start-up left
    // to their first use, and one of the style's notice pictures, whose first
    // use reads the desktop's icon theme: no notice that shows later waits
    // for that. Then the pages, one per turn.
    if (!m_stateIconsDrawn) {
        common::ui::stateIcons();
        style()->standardIcon(QStyle::SP_MessageBoxWarning);
        m_stateIconsDrawn = true;
        m_pageBuilder->start(0);
        return;
    }
    for (const PageStep &show : showOrder()) {
        if (!m_pages[show.container]) {
            buildPage(show.container);
            m_pageBuilder->start(0);
            return;
        }
    }
    m_pageBuilder->deleteLater();
    m_pageBuilder = nullptr;
}

QSet<QChar> MainWindow::windowAccessKeys() const
{
    // The menus' and the tabs' letters, which no field of a page may take.
    QSet<QChar> keys;
    for (const QAction *menu : menuBar()->actions())
        keys.insert(common::ui::accessKeyOf(menu->text()));
    for (const TabItem &tab : tabItems())
        keys.insert(common::ui::accessKeyOf(QString::fromLatin1(tab.caption)));
    keys.remove(QChar());
    return keys;
}

pagekit::Page *MainWindow::pageAt(int container)
{
    return container >= 0 && container < kPageCount ? &page(container) : nullptr;
}

void MainWindow::onTabChosen()
{
    const bool ok = m_currentPage == kNoPage || validatePage(m_currentPage);
    if (ok) {
        showPage(m_tabBar->selectedNumber() - 1);
        return;
    }
    // The page on view holds a bad value, which its validator has reported:
    // it stays on view, and the bar shows it again.
    m_tabBar->selectKey(QString::fromLatin1(tabItems()[tabOfContainer(m_currentPage)].key));
}

void MainWindow::showPage(int tabPosition)
{
    if (tabPosition < 0 || tabPosition >= kPageCount)
        return;
    const int container = containerOfTab(tabPosition);
    // The page is enabled while still hidden and the page left is disabled
    // once hidden: a change of enabled state reaches every control of a page,
    // and a visible control would be redrawn for it.
    QWidget *old = m_currentPage == kNoPage ? nullptr : m_pages[m_currentPage]->widget();
    QWidget *shown = page(container).widget();
    shown->setEnabled(true);
    m_pageStack->setCurrentWidget(shown);
    if (old && old != shown)
        old->setEnabled(false);
    // The page is current before its refresh runs: the Main page enables
    // its Classifiable box only while it is on view.
    m_currentPage = container;
    const common::Status refreshed = runPageRefresh(container);
    common::messages::showStatusMessage(0);
    if (!refreshed)
        reportError(QStringLiteral("ShowPage"), container, refreshed.error());
}

common::Status MainWindow::runPageRefresh(int container)
{
    if (container < 0 || container >= kPageCount)
        return common::Status::ok();
    if (const int topic = mainwindow::pages::helpTopic(container))
        m_helpTopic = topic;
    pagekit::Page &refreshed = page(container);
    const common::Status status = refreshed.refresh(m_state.setup());
    // A refresh may change captions (the Speed Sensor page names its pulses
    // after the pickup), so their marks are fitted again.
    common::ui::fitAccessKeys(refreshed.widget(), windowAccessKeys());
    return status;
}

void MainWindow::refreshPage(int container)
{
    const common::Status refreshed = runPageRefresh(container);
    if (!refreshed)
        reportError(QStringLiteral("RefreshPage"), container, refreshed.error());
}

bool MainWindow::validatePage(int container)
{
    // A page not built yet holds nothing the user typed.
    return !pageBuilt(container) || m_pages[container]->validate();
}

bool MainWindow::validateCurrentPage()
{
    return m_currentPage == kNoPage || validatePage(m_currentPage);
}

void MainWindow::selectTab(const QString &key)
{
    // A tab the program selects (a project shown in another operation mode
    // brings back the Main page) is no leaving by the user: the page on view
    // is not checked, so showing a project asks nothing.
    if (!m_tabBar->hasItem(key))
        return;
    m_tabBar->selectKey(key);
    showPage(m_tabBar->selectedNumber() - 1);
}

void MainWindow::addFuelTab()
{
    const auto &fuel = tabItems()[kPageCount - 1];
    if (!m_tabBar->hasItem(QString::fromLatin1(fuel.key)))
        m_tabBar->addItem(QString::fromLatin1(fuel.key), QString::fromLatin1(fuel.caption));
}

void MainWindow::removeFuelTab()
{
    const QString key = QString::fromLatin1(tabItems()[kPageCount - 1].key);
    if (!m_tabBar->hasItem(key))
        return;
    const bool wasShown = m_currentPage == Fuel;
    m_tabBar->removeItem(key);
    if (wasShown) {
        // The page went with its tab; nothing is left to validate.
        page(Fuel).widget()->setEnabled(false);
        m_currentPage = kNoPage;
    }
    selectTab(QStringLiteral("MAIN"));
}

// ---------------------------------------------------------------- new setup

void MainWindow::initApplication()
{
    m_state.replaceSetup(std::make_unique<setup::Setup>(setup::Setup::newWithDefaults()));
    m_setupStarted = true;
    for (const PageStep &step : defaultOrder()) {
        // A page that may be built late writes its defaults without itself.
        const pagekit::PageFactory &factory = m_pageFactories[step.container];
        common::Status status = common::Status::ok();
        if (factory.writeDefaults)
            status = factory.writeDefaults(m_state.setup());
        else if (m_pages[step.container])
            status = m_pages[step.container]->setDefaults(m_state.setup());
        if (!status) {
            reportError(QStringLiteral("InitApplication"), step.step, status.error());
            return;
        }
    }
    if (!refreshAllTabs())
        return; // a new setup has been started in its place, or recovery ended
    m_state.setup().clearChanged();
    updateWindowCaption(QString());
    setStatusPanel(QStringLiteral("MODE"),
                   common::codewords::operationModeWord(int(m_state.setup().mainSettings().OperationMode())));
    setStatusPanel(QStringLiteral("USER"), QString());
}

bool MainWindow::refreshAllTabs()
{
    // Pages not built yet show the setup when they are built.
    int step = 0;
    common::Status status = common::Status::ok();
    for (const PageStep &show : showOrder()) {
        step = show.step;
        if (m_pages[show.container])
            status = m_pages[show.container]->showSetup(m_state.setup());
        if (!status)
            break;
    }
    if (status) {
        step = 17;
        for (auto &page : m_pages) {
            if (page)
                page->clear();
        }
        step = 22;
        const int selected = m_tabBar->selectedNumber();
        if (selected > 0)
            status = runPageRefresh(containerOfTab(tabPositionOfKey(m_tabBar->selectedKey())));
    }
    if (!status)
        return dropUnshownSetup(step, status.error());
    for (int c = 0; c < kPageCount; ++c) {
        if (m_pages[c])
            m_pages[c]->widget()->setEnabled(c == m_currentPage);
    }
    common::messages::showStatusMessage(0);
    return true;
}

bool MainWindow::dropUnshownSetup(int step, const QString &reason)
{
    common::messages::showStatusMessage(258);
    common::messages::showMessage(105, common::messages::Critical | common::messages::Foreground,
                                  QStringLiteral("Error"), reason, step);
    // The setup that could not be shown is dropped without a save question;
    // offering to save it would write the damaged data. When a fresh default
    // setup cannot be shown either, recovery ends here instead of looping.
    if (!m_recoveringFromShowFailure) {
        m_recoveringFromShowFailure = true;
        startNewSetup();
        m_recoveringFromShowFailure = false;
    }
    return false;
}

void MainWindow::startNewSetup()
{
    pagekit::FillingScope filling(m_state);
    initApplication();
}

void MainWindow::updateWindowCaption(const QString &fileName)
{
    if (m_hooks.updateWindowCaption)
        m_hooks.updateWindowCaption(fileName);
    else
        m_projectFiles->commands().updateWindowCaption(fileName);
}

} // namespace mainwindow
