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
#include "pagekit/Page.h"
#include "setup/Setup.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QStackedWidget>

namespace mainwindow {

using namespace mainwindow::pages;

void MainWindow::buildTabBar()
{
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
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
    connect(m_tabBar, &TabBar::clicked, this, &MainWindow::onTabBarClicked);
}

void MainWindow::buildPages()
{
    const auto &items = tabItems();
    for (int c = 0; c < kPageCount; ++c) {
        for (const pagekit::Subsystem &subsystem : std::as_const(m_subsystems)) {
            for (const pagekit::PageFactory &factory : subsystem.pages) {
                if (factory.container == c && factory.create && !m_pages[c])
                    m_pages[c] = factory.create(*this);
            }
        }
        if (!m_pages[c]) {
            QString title = QString::fromLatin1(items[tabOfContainer(c)].caption);
            m_pages[c] = std::make_unique<pagekit::PlaceholderPage>(title.remove(QLatin1Char('&')));
        }
        QWidget *container = m_pages[c]->widget();
        common::ui::fitAccessKeys(container, windowAccessKeys());
        container->setObjectName(QStringLiteral("conMain%1").arg(c));
        container->setEnabled(false);
        m_pageStack->addWidget(container);
    }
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

pagekit::Page *MainWindow::pageAt(int container) const
{
    return container >= 0 && container < kPageCount ? m_pages[container].get() : nullptr;
}

void MainWindow::onTabBarClicked()
{
    // A selection the page frame made itself to turn the bar back.
    if (m_tabBarBusy) {
        m_tabBarBusy = false;
        return;
    }
    const bool ok = m_currentPage == kNoPage || validatePage(m_currentPage);
    if (ok) {
        showPage(m_tabBar->selectedNumber() - 1);
        return;
    }
    // The page on view holds a bad value, which its validator has reported:
    // it stays on view, and the bar shows it again.
    m_tabBarBusy = true;
    m_tabBar->selectKey(QString::fromLatin1(tabItems()[tabOfContainer(m_currentPage)].key));
    m_tabBarBusy = false;
}

void MainWindow::showPage(int tabPosition)
{
    if (tabPosition < 0 || tabPosition >= kPageCount)
        return;
    const int container = containerOfTab(tabPosition);
    if (QWidget *old = m_currentPage == kNoPage ? nullptr : m_pages[m_currentPage]->widget())
        old->setEnabled(false);
    QWidget *page = m_pages[container]->widget();
    page->setEnabled(true);
    m_pageStack->setCurrentWidget(page);
    const common::Status refreshed = runPageRefresh(container);
    m_currentPage = container;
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
    const common::Status refreshed = m_pages[container]->refresh(m_state.setup());
    // A refresh may change captions (the Speed Sensor page names its pulses
    // after the pickup), so their marks are fitted again.
    common::ui::fitAccessKeys(m_pages[container]->widget(), windowAccessKeys());
    return refreshed;
}

void MainWindow::refreshPage(int container)
{
    const common::Status refreshed = runPageRefresh(container);
    if (!refreshed)
        reportError(QStringLiteral("RefreshPage"), container, refreshed.error());
}

bool MainWindow::validatePage(int container)
{
    pagekit::Page *page = pageAt(container);
    return !page || page->validate();
}

bool MainWindow::validateCurrentPage()
{
    return m_currentPage == kNoPage || validatePage(m_currentPage);
}

void MainWindow::selectTab(const QString &key)
{
    m_tabBar->selectKey(key);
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
        m_pages[Fuel]->widget()->setEnabled(false);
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
        const common::Status status = m_pages[step.container]->setDefaults(m_state.setup());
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
    int step = 0;
    common::Status status = common::Status::ok();
    for (const PageStep &show : showOrder()) {
        step = show.step;
        status = m_pages[show.container]->showSetup(m_state.setup());
        if (!status)
            break;
    }
    if (status) {
        step = 17;
        for (auto &page : m_pages)
            page->clear();
        step = 22;
        const int selected = m_tabBar->selectedNumber();
        if (selected > 0)
            status = runPageRefresh(containerOfTab(tabPositionOfKey(m_tabBar->selectedKey())));
    }
    if (status) {
        for (int c = 0; c < kPageCount; ++c)
            m_pages[c]->widget()->setEnabled(c == m_currentPage);
        common::messages::showStatusMessage(0);
        return true;
    }

    common::messages::showStatusMessage(258);
    common::messages::showMessage(105, common::messages::Critical | common::messages::Foreground,
                                  QStringLiteral("Error"), status.error(), step);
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
