// The main window's page frame: tab bar, page containers, new setup and the
// refresh of all pages.
#include "MainWindow.h"
#include "Page.h"
#include "StatusPanels.h"
#include "TabBar.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "setup/Setup.h"

#include <QHBoxLayout>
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
        if (m_hooks.createPage)
            m_pages[c] = m_hooks.createPage(c, *this);
        if (!m_pages[c]) {
            QString title = QString::fromLatin1(items[tabOfContainer(c)].caption);
            m_pages[c] = std::make_unique<PlaceholderPage>(title.remove(QLatin1Char('&')));
        }
        QWidget *container = m_pages[c]->pageWidget();
        container->setObjectName(QStringLiteral("conMain%1").arg(c));
        container->setEnabled(false);
        m_pageStack->addWidget(container);
    }
}

Page *MainWindow::pageAt(int container) const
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
    if (QWidget *old = m_currentPage == kNoPage ? nullptr : m_pages[m_currentPage]->pageWidget())
        old->setEnabled(false);
    QWidget *page = m_pages[container]->pageWidget();
    page->setEnabled(true);
    m_pageStack->setCurrentWidget(page);
    const common::Status refreshed = refreshPage(container);
    m_currentPage = container;
    common::messages::showStatusMessage(0);
    if (!refreshed)
        reportError(QStringLiteral("ShowPage"), container, refreshed.error());
}

common::Status MainWindow::refreshPage(int container)
{
    if (container < 0 || container >= kPageCount)
        return common::Status::ok();
    if (const int topic = mainwindow::pages::helpTopic(container))
        m_helpTopic = topic;
    return m_setup ? m_pages[container]->Refresh(*m_setup) : common::Status::ok();
}

bool MainWindow::validatePage(int container)
{
    Page *page = pageAt(container);
    return !page || page->Validate();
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
        m_pages[Fuel]->pageWidget()->setEnabled(false);
        m_currentPage = kNoPage;
    }
    selectTab(QStringLiteral("MAIN"));
}

// ---------------------------------------------------------------- new setup

void MainWindow::initApplication()
{
    m_setup = std::make_unique<setup::Setup>();
    for (const PageStep &step : defaultOrder()) {
        const common::Status status = m_pages[step.container]->SetDefaults(*m_setup);
        if (!status) {
            reportError(QStringLiteral("InitApplication"), step.step, status.error());
            return;
        }
    }
    if (!refreshAllTabs())
        return; // a new setup has been started in its place, or recovery ended
    m_setup->clearChanged();
    updateWindowCaption(QString());
    setStatusPanel(QStringLiteral("MODE"),
                   m_hooks.operationModeText ? m_hooks.operationModeText(*this).trimmed() : QString());
    setStatusPanel(QStringLiteral("USER"), QString());
}

bool MainWindow::refreshAllTabs()
{
    if (!m_setup)
        return false;
    int step = 0;
    common::Status status = common::Status::ok();
    for (const PageStep &show : showOrder()) {
        step = show.step;
        status = m_pages[show.container]->show(*m_setup);
        if (!status)
            break;
    }
    if (status) {
        step = 17;
        for (auto &page : m_pages)
            page->Clear();
        step = 22;
        const int selected = m_tabBar->selectedNumber();
        if (selected > 0)
            status = refreshPage(containerOfTab(tabPositionOfKey(m_tabBar->selectedKey())));
    }
    if (status) {
        for (int c = 0; c < kPageCount; ++c)
            m_pages[c]->pageWidget()->setEnabled(c == m_currentPage);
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
    const bool filling = m_fillingControls;
    m_fillingControls = true;
    initApplication();
    m_fillingControls = filling;
}

void MainWindow::updateWindowCaption(const QString &fileName)
{
    if (m_hooks.updateWindowCaption)
        m_hooks.updateWindowCaption(*this, fileName);
    else
        setWindowTitle(fileName.isEmpty()
                           ? QString::fromLatin1(common::program::kTitle)
                           : QString::fromLatin1(common::program::kTitle) + QStringLiteral(" - ") + fileName);
}

} // namespace mainwindow
