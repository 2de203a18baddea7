// The main window's menu, toolbar, command dispatch and help.
#include "AboutBox.h"
#include "CommandTable.h"
#include "MailProject.h"
#include "MainWindow.h"
#include "OptionsDialog.h"
#include "ProjectFileBinding.h"
#include "ProjectFileCommands.h"
#include "RecentFileList.h"
#include "StatusPanels.h"
#include "common/Catalogue.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/HourglassPointer.h"
#include "common/ui/PictureIcon.h"
#include "setup/Setup.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include <functional>

namespace mainwindow {

namespace {

QIcon iconOf(int index)
{
    return common::ui::pictureIcon(mainwindow::commands::iconPath(index));
}

// A menu says when an item is highlighted, but not when the pointer leaves
// it for a separator or for outside the menu; the help text of the item must
// then go too, or it would stay in the status bar with nothing under the
// pointer.
class HelpTextLeaves : public QObject {
public:
    // The filter is a child of the menu it watches, so Qt deletes it together with that menu; this
    // is why buildMenu can create one with new and keep no pointer to it.
    HelpTextLeaves(QMenu *menu, std::function<void()> clear)
        : QObject(menu), m_menu(menu), m_clear(std::move(clear))
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Leave || event->type() == QEvent::MouseMove) {
            // The menu settles its highlighted item after the event.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // This runs from the event loop, when the highlight is settled. The visibility
                    // test matters because a menu that closed in the meantime has already cleared
                    // the text through aboutToHide; clearing again here could wipe a status text
                    // set since then.
                    if (!m_menu->activeAction() && m_menu->isVisible())
                        m_clear();
                },
                Qt::QueuedConnection);
        }
        // Returning false passes the event on, so the menu still handles its own mouse tracking.
        return false;
    }

private:
    QMenu *m_menu;
    std::function<void()> m_clear;
};

} // namespace

QMenuBar *MainWindow::mainMenu() const
{
    return menuBar();
}

// Finds an action by its key and returns null for an empty or unknown key, so callers test the
// result where a key may be absent.
QAction *MainWindow::menuItem(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    // The menu's own items first: they come first among the window's
    // actions, so the index answers as the search below would, without
    // walking every widget of the window.
    if (const QAction *item = m_menuItems.value(key))
        return const_cast<QAction *>(item);
    // Reached only for keys missing from the index, such as actions that buildMenu did not create.
    // The search covers all descendants of the window.
    const auto actions = findChildren<QAction *>();
    for (QAction *a : actions)
        if (a->objectName() == key)
            return a;
    // A second pass, so that an exact match anywhere wins over one that differs only in case but
    // comes earlier.
    for (QAction *a : actions)
        if (a->objectName().compare(key, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

// Turns the flat command table into nested menus in one pass. Each item goes into the latest menu
// one level above it, so a parent must precede its children. With levels 1, 2, 3, 2 the second row
// becomes a submenu because a deeper row follows, the third lands inside it, and the fourth goes
// back into the level 1 menu.
void MainWindow::buildMenu()
{
    const auto &tree = mainwindow::commands::menuTree();
    // Indexed by level, with slot 0 unused. Menus can therefore sit at levels 1 to 4, and a plain
    // item at level 5 at the deepest; a deeper table needs a larger array.
    QMenu *parents[5] = {};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const mainwindow::commands::MenuItem &item = tree[i];
        // The last row has no successor and so counts as childless.
        const bool hasChildren = i + 1 < tree.size() && tree[i + 1].level > item.level;
        QAction *action = nullptr;
        if (item.level == 1) {
            parents[1] = menuBar()->addMenu(item.caption);
            action = parents[1]->menuAction();
            connect(parents[1], &QMenu::hovered, this, &MainWindow::onMenuHighlighted);
            // Closing a menu empties the help text, also when the panel held
            // a status text before.
            connect(parents[1], &QMenu::aboutToHide, this, [this] { setStatusText(QString()); });
            new HelpTextLeaves(parents[1], [this] { setStatusText(QString()); });
        } else if (hasChildren) {
            parents[item.level] = parents[item.level - 1]->addMenu(item.caption);
            action = parents[item.level]->menuAction();
            connect(parents[item.level], &QMenu::hovered, this, &MainWindow::onMenuHighlighted);
            connect(parents[item.level], &QMenu::aboutToHide, this, [this] { setStatusText(QString()); });
            new HelpTextLeaves(parents[item.level], [this] { setStatusText(QString()); });
        } else if (item.isSeparator()) {
            action = parents[item.level - 1]->addSeparator();
        } else {
            action = parents[item.level - 1]->addAction(iconOf(item.icon), item.caption);
            if (!item.shortcut.isEmpty())
                action->setShortcut(QKeySequence(item.shortcut));
            // The lambda keeps its own copy of the key, and the handler is looked up only when the
            // item is triggered. The menu can thus be built before bindCommands registers
            // anything.
            const QString key = item.key;
            connect(action, &QAction::triggered, this, [this, key] { runCommand(key); });
        }
        action->setObjectName(item.key);
        // The first item with a key keeps it, just as the search in menuItem returns the first
        // match.
        if (!item.key.isEmpty() && !m_menuItems.contains(item.key))
            m_menuItems.insert(item.key, action);
        // For plain items with a key this is only the starting state: updateCommandStates later
        // sets it by whether a handler exists. Menus and submenus keep the table's value.
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
    }
    if (QAction *settings = menuItem(QStringLiteral("Settings")))
        connect(settings->menu(), &QMenu::aboutToShow, this, &MainWindow::onSettingsMenuOpening);
}

void MainWindow::buildToolbar()
{
    // The menu must exist first, because the buttons below are looked up among its actions. Each
    // toolbar entry with a key therefore needs a menu item of that key.
    buildMenu();
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("tlbMain"));
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setMovable(false);
    for (const auto &button : mainwindow::commands::toolbar()) {
        if (button.key.isEmpty()) {
            m_toolbar->addSeparator();
            continue;
        }
        // The button is the menu item's own action, so both share picture,
        // key and enabled state.
        QAction *action = menuItem(button.key);
        action->setToolTip(button.tooltip);
        m_toolbar->addAction(action);
    }
}

// Registers the command handlers by key. It needs the menu built and the project-file object and
// subsystems in place, since it uses all of them.
void MainWindow::bindCommands()
{
    m_commands.setHandler(QStringLiteral("FileExit"), [this](const QString &) {
        // The flag is set only while close() runs, which delivers the close event before
        // returning. Resetting it keeps a refused close from leaving an exit request behind.
        m_exitRequested = true;
        close();
        m_exitRequested = false;
    });
    m_commands.setHandler(QStringLiteral("HelpContents"), [this](const QString &) { showHelpContents(); });
    m_commands.setHandler(QStringLiteral("HelpWeb"), [this](const QString &) {
        if (!m_services.openWebSite)
            return;
        // The browser's outcome comes after the command has ended.
        m_services.openWebSite([window = QPointer<MainWindow>(this)](const common::Status &opened) {
            if (!opened && window && window->m_services.showBuiltInMessage)
                window->m_services.showBuiltInMessage(opened.error(), common::messages::Exclamation |
                                                                          common::messages::OkOnly);
        });
    });
    m_commands.setHandler(QStringLiteral("SettingsOptions"), [this](const QString &) { showOptions(); });
    m_commands.setHandler(QStringLiteral("HelpAbout"), [this](const QString &) {
        QString pwfVersion;
        {
            // The inner block ends the life of the hourglass object before the About box opens.
            common::ui::HourglassPointer busy;
            pwfVersion = setup::Setup::version();
        }
        const common::Catalogue *catalogue = m_state.catalogue();
        AboutBox::showAbout(this, pwfVersion,
                            catalogue ? catalogue->getSupportedFW() : QStringLiteral("N/A"));
    });
    m_commands.setHandler(QStringLiteral("FileEMail"), [this](const QString &) {
        // The mailer lives only for this one call and reaches the window through these hooks:
        // which file to send, whether the page on view is valid, and how to save.
        ProjectMailer::Hooks mail;
        mail.projectFile = [this] { return mailProjectFileOf(m_state.setup()); };
        mail.pageChecked = [this] { return validateCurrentPage(); };
        mail.saveProjectFile = [this] { return m_projectFiles->commands().saveProjectFile(); };
        ProjectMailer(std::move(mail)).mailProject();
    });
    m_projectFiles->bindCommands(m_commands);
    // The eight recent-file items share one handler, which tells them apart by the key it is
    // given, "file1" to "file8".
    for (int i = 1; i <= 8; ++i)
        m_commands.setHandler(QStringLiteral("file%1").arg(i),
                              [this](const QString &key) { openRecentFile(key); });
    for (const pagekit::Subsystem &subsystem : std::as_const(m_subsystems)) {
        if (subsystem.bindCommands)
            subsystem.bindCommands(m_commands, *this);
    }
    // Must follow all the bindings above, since a command without a handler at this point is
    // disabled.
    updateCommandStates();

    // The help key opens the topic of the current page, while the HelpContents menu command opens
    // the contents.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &MainWindow::showHelpTopic);
}

void MainWindow::updateCommandStates()
{
    // A command whose subsystem is not in this build is offered disabled.
    for (const mainwindow::commands::MenuItem &item : mainwindow::commands::menuTree()) {
        if (item.key.isEmpty() || item.isSeparator() || item.level == 1)
            continue;
        QAction *action = menuItem(item.key);
        // Submenus are passed over: they have no handler of their own, and disabling one would
        // shut off the items inside it.
        if (action && !action->menu())
            action->setEnabled(m_commands.hasHandler(item.key));
    }
}

void MainWindow::runCommand(const QString &key)
{
    m_commands.run(key);
}

// The path is stored as data on the menu item, so "file3" opens whatever path the third item
// carries. An item without a path does nothing, and one whose project does not open is taken off
// the list.
void MainWindow::openRecentFile(const QString &key)
{
    QAction *item = menuItem(key);
    const QString path = item ? item->data().toString() : QString();
    if (path.isEmpty())
        return;
    if (openProjectByPath(path))
        return;
    if (m_hooks.removeRecentFile)
        m_hooks.removeRecentFile(key);
    else
        m_projectFiles->recentFiles().remove(key);
}

void MainWindow::onMenuHighlighted(QAction *action)
{
    setStatusText(QString());
    if (action)
        setStatusText(mainwindow::commands::helpText(action->objectName(), action->data().toString()));
}

// The keys are sampled each time the menu opens, so Ctrl and Shift must be held at that moment
// unless expert mode or debug info is on. Without a key service the chord counts as not held.
void MainWindow::onSettingsMenuOpening()
{
    const bool chord = m_services.keysDown && m_services.keysDown({common::vk::Control, common::vk::Shift});
    if (QAction *service = menuItem(QStringLiteral("SettingsService")))
        service->setEnabled(chord || m_state.expertMode() || m_state.debugInfo());
}

// Afterwards expert mode is read again from the stored program mode: 0 or a missing service turns
// it off, any other value leaves it on.
void MainWindow::showOptions()
{
    if (m_hooks.showOptionsDialog)
        m_hooks.showOptionsDialog(this);
    else
        OptionsDialog::showOptions(this);
    // Expert mode set by the hidden toggle ends with the dialog.
    m_state.setExpertMode(m_services.programMode && m_services.programMode() != 0);
    common::messages::showStatusMessage(0);
}

// A topic number of 12 gives the anchor "topic-12"; zero or less gives an empty anchor, which
// means the contents. runPageRefresh sets the number only for pages that have a topic, so the
// others keep the previous page's.
void MainWindow::showHelpTopic()
{
    openHelp(m_helpTopic > 0 ? QStringLiteral("topic-%1").arg(m_helpTopic) : QString());
}

void MainWindow::showHelpContents()
{
    openHelp(QString());
}

void MainWindow::openHelp(const QString &anchor)
{
    if (!m_services.showHelp)
        return;
    const common::Status shown = m_services.showHelp(anchor);
    if (!shown && m_services.showBuiltInMessage)
        m_services.showBuiltInMessage(shown.error(),
                                      common::messages::Exclamation | common::messages::OkOnly);
}

} // namespace mainwindow
