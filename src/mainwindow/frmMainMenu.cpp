// The main window's menu, toolbar, command dispatch and help.
#include "CommandTable.h"
#include "StatusPanels.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/HourglassPointer.h"
#include "frmMain.h"
#include "setup/Setup.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace {

// An index without a picture path gives a null icon, so the action shows its text only.
QIcon IconOf(int index)
{
    const QString path = commands::IconPath(index);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

} // namespace

QMenuBar *frmMain::MainMenu() const
{
    return menuBar();
}

// Searches the window's whole object tree by object name, the name BuildMenu gives each action.
// The first pass looks for the exact key among all actions before the second ignores case, so a
// key that differs only in case can't win over an exact one. An empty key is refused first,
// because it would match any unnamed action.
QAction *frmMain::MenuItem(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    const auto actions = findChildren<QAction *>();
    for (QAction *a : actions)
        if (a->objectName() == key)
            return a;
    for (QAction *a : actions)
        if (a->objectName().compare(key, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

// Turns the flat menu table into nested menus. parents[n] holds the menu opened last at level n,
// and an item goes into parents[level - 1]. With levels 1, 2, 3, 2 the second item becomes a
// submenu because a deeper one follows, the third goes into it, and the fourth returns to the top
// menu. The table must start at level 1, and a submenu may sit no deeper than level 4, the last
// slot of parents.
void frmMain::BuildMenu()
{
    const auto &tree = commands::MenuTree();
    QMenu *parents[5] = {};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const commands::MenuItem &item = tree[i];
        const bool hasChildren = i + 1 < tree.size() && tree[i + 1].level > item.level;
        QAction *action = nullptr;
        if (item.level == 1) {
            parents[1] = menuBar()->addMenu(item.caption);
            action = parents[1]->menuAction();
            connect(parents[1], &QMenu::hovered, this, &frmMain::OnMenuHighlighted);
            // Closing a menu empties the help text, also when the panel held
            // a status text before.
            connect(parents[1], &QMenu::aboutToHide, this, [this] { SetStatusText(QString()); });
        } else if (hasChildren) {
            parents[item.level] = parents[item.level - 1]->addMenu(item.caption);
            action = parents[item.level]->menuAction();
            connect(parents[item.level], &QMenu::hovered, this, &frmMain::OnMenuHighlighted);
            connect(parents[item.level], &QMenu::aboutToHide, this, [this] { SetStatusText(QString()); });
        } else if (item.IsSeparator()) {
            action = parents[item.level - 1]->addSeparator();
        } else {
            action = parents[item.level - 1]->addAction(IconOf(item.icon), item.caption);
            if (!item.shortcut.isEmpty())
                action->setShortcut(QKeySequence(item.shortcut));
            // The handler captures its own copy of the key and so doesn't depend on the table
            // entry.
            const QString key = item.key;
            connect(action, &QAction::triggered, this, [this, key] { RunCommand(key); });
        }
        // MenuItem finds actions by this name, so the toolbar, the command states and the recent
        // files all depend on it.
        action->setObjectName(item.key);
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
    }
    // Must follow the loop, since the lookup needs the object names set there.
    if (QAction *settings = MenuItem(QStringLiteral("Settings")))
        connect(settings->menu(), &QMenu::aboutToShow, this, &frmMain::OnSettingsMenuOpening);
}

void frmMain::BuildToolbar()
{
    BuildMenu();
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("tlbMain"));
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setMovable(false);
    for (const auto &button : commands::Toolbar()) {
        // An empty key in the toolbar table stands for a separator. Any other key must name a menu
        // item, because the button is made from that item's action.
        if (button.key.isEmpty()) {
            m_toolbar->addSeparator();
            continue;
        }
        // The button is the menu item's own action, so both share picture,
        // key and enabled state.
        QAction *action = MenuItem(button.key);
        action->setToolTip(button.tooltip);
        m_toolbar->addAction(action);
    }
}

// Binds a handler only where the hook behind it exists; UpdateCommandStates then disables the
// commands left without one. A new command therefore needs its handler set before that call at the
// end.
void frmMain::BindCommands()
{
    m_commands.SetHandler(QStringLiteral("FileExit"), [this](const QString &) {
        // Exit runs as a command itself, so closeEvent would find the dispatcher busy and refuse.
        // closeEvent clears the flag again; the reset after close() covers a call that returned
        // without a close event.
        m_exitRequested = true;
        close();
        m_exitRequested = false;
    });
    m_commands.SetHandler(QStringLiteral("HelpContents"), [this](const QString &) { ShowHelpContents(); });
    m_commands.SetHandler(QStringLiteral("HelpWeb"), [this](const QString &) {
        if (!m_services.openWebSite)
            return;
        const Status opened = m_services.openWebSite();
        if (!opened && m_services.showBuiltInMessage)
            m_services.showBuiltInMessage(opened.error(), messages::Exclamation | messages::OkOnly);
    });
    if (m_hooks.runReport)
        m_commands.SetHandler(QStringLiteral("FilePrint"), [this](const QString &) {
            // Shift held while the command starts makes it a quick print; without the key service
            // it is an ordinary one.
            PrintProject(m_services.keysDown && m_services.keysDown({common::vk::Shift}));
        });
    if (m_hooks.showOptionsDialog)
        m_commands.SetHandler(QStringLiteral("SettingsOptions"), [this](const QString &) { ShowOptions(); });
    if (m_hooks.showBackupSystemSettings)
        m_commands.SetHandler(QStringLiteral("SettingsBackup"),
                              [this](const QString &) { ShowBackupSystemSettings(); });
    if (m_hooks.doFileTransmit) {
        m_commands.SetHandler(QStringLiteral("CommunicationTransmit"),
                              [this](const QString &) { m_hooks.doFileTransmit(*this, false); });
        m_commands.SetHandler(QStringLiteral("CommunicationTransmitNoDiagnose"),
                              [this](const QString &) { m_hooks.doFileTransmit(*this, true); });
    }
    // The eight entries share one method, which tells them apart by the key passed in, "file1" to
    // "file8".
    if (m_hooks.openProjectFile)
        for (int i = 1; i <= 8; ++i)
            m_commands.SetHandler(QStringLiteral("file%1").arg(i),
                                  [this](const QString &key) { OpenRecentFile(key); });
    if (m_hooks.bindCommands)
        m_hooks.bindCommands(*this, m_commands);
    UpdateCommandStates();

    // Despite the name of the key sequence, this opens the topic of the page on view, not the
    // contents.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &frmMain::ShowHelpTopic);
}

void frmMain::UpdateCommandStates()
{
    // A command whose subsystem is not in this build is offered disabled.
    for (const commands::MenuItem &item : commands::MenuTree()) {
        if (item.key.isEmpty() || item.IsSeparator() || item.level == 1)
            continue;
        QAction *action = MenuItem(item.key);
        // An action that opens a submenu stays as it is, since disabling it would lock away the
        // commands below it.
        if (action && !action->menu())
            action->setEnabled(m_commands.HasHandler(item.key));
    }
}

void frmMain::RunCommand(const QString &key)
{
    m_commands.Run(key);
}

// The entry's path is kept in its action's data; an entry without one does nothing. The hook is
// called untested because BindCommands binds this method only when the hook is set.
void frmMain::OpenRecentFile(const QString &key)
{
    QAction *item = MenuItem(key);
    const QString path = item ? item->data().toString() : QString();
    if (path.isEmpty())
        return;
    // A false result takes the entry off the list, if there is a hook to do so.
    if (!m_hooks.openProjectFile(*this, path) && m_hooks.removeRecentFile)
        m_hooks.removeRecentFile(*this, key);
}

void frmMain::OnMenuHighlighted(QAction *action)
{
    SetStatusText(QString());
    // The action's data goes along because a recent-file entry carries its path there.
    if (action)
        SetStatusText(commands::HelpText(action->objectName(), action->data().toString()));
}

// Runs at each opening of the menu and reads the keys at that moment, so pressing them while the
// menu is already open changes nothing. Expert mode or debug mode enables the item without the
// keys.
void frmMain::OnSettingsMenuOpening()
{
    const bool chord = m_services.keysDown && m_services.keysDown({common::vk::Control, common::vk::Shift});
    if (QAction *service = MenuItem(QStringLiteral("SettingsService")))
        service->setEnabled(chord || m_expertMode || m_debugInfo);
}

void frmMain::PrintProject(bool quick)
{
    // Validation comes before the hourglass and the status message, so a bad value on the current
    // page stops printing with neither shown.
    if (!m_hooks.runReport || !ValidateCurrentPage())
        return;
    HourglassPointer busy;
    messages::ShowStatusMessage(238);
    // The report prints the relay lists' display texts, so they must match
    // the setup first.
    if (m_hooks.refreshRelayLists)
        m_hooks.refreshRelayLists(*this);
    m_hooks.runReport(*this, quick);
}

void frmMain::ShowOptions()
{
    if (!m_hooks.showOptionsDialog)
        return;
    m_hooks.showOptionsDialog(*this);
    // Expert mode set by the hidden toggle ends with the dialog.
    m_expertMode = m_services.programMode && m_services.programMode() != 0;
    messages::ShowStatusMessage(0);
}

void frmMain::ShowBackupSystemSettings()
{
    if (!m_hooks.showBackupSystemSettings)
        return;
    {
        // The inner block ends the hourglass before the dialog opens. The version is stored first,
        // so that the dialog can read it through UnitFirmwareVersion().
        HourglassPointer busy;
        m_unitFirmwareVersion =
            m_hooks.readUnitFirmwareVersion ? m_hooks.readUnitFirmwareVersion() : QStringLiteral("N/A");
    }
    m_hooks.showBackupSystemSettings(*this);
}

void frmMain::ShowHelpTopic()
{
    // Topic 12 gives the anchor "topic-12". While no page has set a topic, the anchor is empty and
    // the help opens as ShowHelpContents opens it.
    OpenHelp(m_helpTopic > 0 ? QStringLiteral("topic-%1").arg(m_helpTopic) : QString());
}

void frmMain::ShowHelpContents()
{
    OpenHelp(QString());
}

void frmMain::OpenHelp(const QString &anchor)
{
    if (!m_services.showHelp)
        return;
    const Status shown = m_services.showHelp(anchor);
    if (!shown && m_services.showBuiltInMessage)
        m_services.showBuiltInMessage(shown.error(), messages::Exclamation | messages::OkOnly);
}
