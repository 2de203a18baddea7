// The main window's page frame: tab bar, page containers, new setup and the
// refresh of all pages.
#include "Page.h"
#include "StatusPanels.h"
#include "TabBar.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "frmMain.h"
#include "setup/Setup.h"

#include <QHBoxLayout>
#include <QStackedWidget>

using namespace pages;

// Must run before BuildPages, which puts its containers into the page stack made here.
void frmMain::BuildTabBar()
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
    const auto &items = TabItems();
    for (int i = 0; i < kPageCount - 1; ++i)
        m_tabBar->AddItem(QString::fromLatin1(items[i].key), QString::fromLatin1(items[i].caption));
    // Connected after the items are added, so nothing that happens while the bar fills can reach
    // OnTabBarClicked before the pages exist.
    connect(m_tabBar, &TabBar::Clicked, this, &frmMain::OnTabBarClicked);
}

void frmMain::BuildPages()
{
    const auto &items = TabItems();
    // Containers and tabs are numbered separately: c indexes m_pages and the object names, while
    // TabOfContainer finds the matching caption.
    for (int c = 0; c < kPageCount; ++c) {
        if (m_hooks.createPage)
            m_pages[c] = m_hooks.createPage(c, *this);
        // A missing hook or a null result gets a placeholder, so every slot is filled afterwards.
        // ShowPage and the loops over m_pages use the slots without a null test.
        if (!m_pages[c]) {
            QString title = QString::fromLatin1(items[TabOfContainer(c)].caption);
            // Drops the mnemonic mark, so a caption such as "&Main" would read "Main".
            m_pages[c] = std::make_unique<PlaceholderPage>(title.remove(QLatin1Char('&')));
        }
        QWidget *container = m_pages[c]->Widget();
        container->setObjectName(QStringLiteral("conMain%1").arg(c));
        // Pages start disabled; ShowPage enables the one it brings to view and disables the one it
        // replaces.
        container->setEnabled(false);
        m_pageStack->addWidget(container);
    }
}

Page *frmMain::PageAt(int container) const
{
    return container >= 0 && container < kPageCount ? m_pages[container].get() : nullptr;
}

// The bar has already moved when this runs, while m_currentPage still names the page being left.
// That page is validated first, and only then is the new one shown.
void frmMain::OnTabBarClicked()
{
    // A selection the page frame made itself to turn the bar back.
    if (m_tabBarBusy) {
        m_tabBarBusy = false;
        return;
    }
    const bool ok = m_currentPage == kNoPage || ValidatePage(m_currentPage);
    if (ok) {
        // The bar counts from 1 and ShowPage from 0; a number of 0 becomes -1, which ShowPage
        // ignores.
        ShowPage(m_tabBar->SelectedNumber() - 1);
        return;
    }
    // The page on view holds a bad value, which its validator has reported:
    // it stays on view, and the bar shows it again.
    m_tabBarBusy = true;
    m_tabBar->SelectKey(QString::fromLatin1(TabItems()[TabOfContainer(m_currentPage)].key));
    // Needed when SelectKey raised no click that would have cleared the flag; left set, it would
    // swallow the user's next click.
    m_tabBarBusy = false;
}

void frmMain::ShowPage(int tabPosition)
{
    if (tabPosition < 0 || tabPosition >= kPageCount)
        return;
    const int container = ContainerOfTab(tabPosition);
    // The old page is disabled before the new one is enabled, so showing the page already on view
    // leaves it enabled.
    if (QWidget *old = m_currentPage == kNoPage ? nullptr : m_pages[m_currentPage]->Widget())
        old->setEnabled(false);
    QWidget *page = m_pages[container]->Widget();
    page->setEnabled(true);
    m_pageStack->setCurrentWidget(page);
    const Status refreshed = RefreshPage(container);
    // Set only after the refresh, so CurrentPage() still names the previous page while the new one
    // refreshes. A failed refresh is reported, but the page stays on view.
    m_currentPage = container;
    messages::ShowStatusMessage(0);
    if (!refreshed)
        ReportError(QStringLiteral("ShowPage"), container, refreshed.error());
}

Status frmMain::RefreshPage(int container)
{
    if (container < 0 || container >= kPageCount)
        return Status::ok();
    // A page with topic 0 keeps the topic of the page before it. The topic is set even when there
    // is no setup to refresh from.
    if (const int topic = pages::HelpTopic(container))
        m_helpTopic = topic;
    return m_setup ? m_pages[container]->Refresh(*m_setup) : Status::ok();
}

bool frmMain::ValidatePage(int container)
{
    // A container number out of range yields no page and counts as valid.
    Page *page = PageAt(container);
    return !page || page->Validate();
}

bool frmMain::ValidateCurrentPage()
{
    return m_currentPage == kNoPage || ValidatePage(m_currentPage);
}

void frmMain::SelectTab(const QString &key)
{
    m_tabBar->SelectKey(key);
}

void frmMain::AddFuelTab()
{
    // Fuel is the last entry of TabItems(), so its coming and going leaves the numbers of the
    // other tabs unchanged.
    const auto &fuel = TabItems()[kPageCount - 1];
    m_tabBar->AddItem(QString::fromLatin1(fuel.key), QString::fromLatin1(fuel.caption));
}

void frmMain::RemoveFuelTab()
{
    const QString key = QString::fromLatin1(TabItems()[kPageCount - 1].key);
    if (!m_tabBar->HasItem(key))
        return;
    const bool wasShown = m_currentPage == Fuel;
    m_tabBar->RemoveItem(key);
    if (wasShown) {
        // The page went with its tab; nothing is left to validate.
        m_pages[Fuel]->Widget()->setEnabled(false);
        // Must precede SelectTab, as OnTabBarClicked would otherwise validate the removed page.
        m_currentPage = kNoPage;
    }
    SelectTab(QStringLiteral("MAIN"));
}

// ---------------------------------------------------------------- new setup

void frmMain::InitApplication()
{
    // Destroys the previous setup, so references taken from SetupObject() before this must not be
    // used afterwards.
    m_setup = std::make_unique<setup::Setup>(setup::Setup::newWithDefaults());
    for (const PageStep &step : DefaultOrder()) {
        const Status status = m_pages[step.container]->SetDefaults(*m_setup);
        if (!status) {
            ReportError(QStringLiteral("InitApplication"), step.step, status.error());
            // Leaves early with the new setup only partly filled; the caption and status panels
            // keep their old texts.
            return;
        }
    }
    if (!RefreshAllTabs())
        return; // a new setup has been started in its place, or recovery ended
    // Comes after the defaults and the refresh, so that changes they mark don't make a new setup
    // count as edited.
    m_setup->ClearChanged();
    UpdateWindowCaption(QString());
    SetStatusPanel(QStringLiteral("MODE"),
                   m_hooks.operationModeText ? m_hooks.operationModeText(*this).trimmed() : QString());
    SetStatusPanel(QStringLiteral("USER"), QString());
}

// Shows the setup on all pages, clears them, then refreshes the selected one. A failure skips the
// remaining stages, and step tells message 105 where it happened: the step from ShowOrder(), or 22
// for the final refresh.
bool frmMain::RefreshAllTabs()
{
    if (!m_setup)
        return false;
    int step = 0;
    Status status = Status::ok();
    for (const PageStep &show : ShowOrder()) {
        step = show.step;
        status = m_pages[show.container]->Show(*m_setup);
        if (!status)
            break;
    }
    if (status) {
        step = 17;
        for (auto &page : m_pages)
            page->Clear();
        step = 22;
        const int selected = m_tabBar->SelectedNumber();
        if (selected > 0)
            status = RefreshPage(ContainerOfTab(TabPositionOfKey(m_tabBar->SelectedKey())));
    }
    if (status) {
        // With no current page this disables them all.
        for (int c = 0; c < kPageCount; ++c)
            m_pages[c]->Widget()->setEnabled(c == m_currentPage);
        messages::ShowStatusMessage(0);
        return true;
    }

    messages::ShowStatusMessage(258);
    messages::ShowMessage(105, messages::Critical | messages::Foreground, QStringLiteral("Error"),
                          status.error(), step);
    // The setup that could not be shown is dropped without a save question;
    // offering to save it would write the damaged data. When a fresh default
    // setup cannot be shown either, recovery ends here instead of looping.
    if (!m_recoveringFromShowFailure) {
        // StartNewSetup leads back here through InitApplication. If that inner call fails too, it
        // finds the flag set, shows its message and returns false, and the outer call ends the
        // same way.
        m_recoveringFromShowFailure = true;
        StartNewSetup();
        m_recoveringFromShowFailure = false;
    }
    // False even when recovery succeeded, because the caller's setup has been replaced and it must
    // not carry on with it.
    return false;
}

void frmMain::StartNewSetup()
{
    // The former value is restored rather than false, since recovery can call this inside another
    // new setup: the inner call then leaves true for the outer one, which still has work to
    // finish.
    const bool filling = m_fillingControls;
    m_fillingControls = true;
    InitApplication();
    m_fillingControls = filling;
}

void frmMain::UpdateWindowCaption(const QString &fileName)
{
    if (m_hooks.updateWindowCaption)
        m_hooks.updateWindowCaption(*this, fileName);
    else
        setWindowTitle(fileName.isEmpty()
                           ? QString::fromLatin1(program::kTitle)
                           : QString::fromLatin1(program::kTitle) + QStringLiteral(" - ") + fileName);
}
