// The main window's menu, toolbar, command dispatch and help.
#include "CommandTable.h"
#include "MainWindow.h"
#include "StatusPanels.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "common/ui/HourglassPointer.h"
#include "setup/Setup.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace mainwindow {

namespace {

QIcon iconOf(int index)
{
    const QString path = mainwindow::commands::iconPath(index);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

} // namespace

QMenuBar *MainWindow::mainMenu() const
{
    return menuBar();
}

QAction *MainWindow::MenuItem(const QString &key) const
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

void MainWindow::buildMenu()
{
    const auto &tree = mainwindow::commands::menuTree();
    QMenu *parents[5] = {};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const mainwindow::commands::MenuItem &item = tree[i];
        const bool hasChildren = i + 1 < tree.size() && tree[i + 1].level > item.level;
        QAction *action = nullptr;
        if (item.level == 1) {
            parents[1] = menuBar()->addMenu(item.caption);
            action = parents[1]->menuAction();
            connect(parents[1], &QMenu::hovered, this, &MainWindow::onMenuHighlighted);
            // Closing a menu empties the help text, also when the panel held
            // a status text before.
            connect(parents[1], &QMenu::aboutToHide, this, [this] { setStatusText(QString()); });
        } else if (hasChildren) {
            parents[item.level] = parents[item.level - 1]->addMenu(item.caption);
            action = parents[item.level]->menuAction();
            connect(parents[item.level], &QMenu::hovered, this, &MainWindow::onMenuHighlighted);
            connect(parents[item.level], &QMenu::aboutToHide, this, [this] { setStatusText(QString()); });
        } else if (item.isSeparator()) {
            action = parents[item.level - 1]->addSeparator();
        } else {
            action = parents[item.level - 1]->addAction(iconOf(item.icon), item.caption);
            if (!item.shortcut.isEmpty())
                action->setShortcut(QKeySequence(item.shortcut));
            const QString key = item.key;
            connect(action, &QAction::triggered, this, [this, key] { runCommand(key); });
        }
        action->setObjectName(item.key);
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
    }
    if (QAction *settings = menuItem(QStringLiteral("Settings")))
        connect(settings->menu(), &QMenu::aboutToShow, this, &MainWindow::onSettingsMenuOpening);
}

void MainWindow::buildToolbar()
{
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

void MainWindow::bindCommands()
{
    m_commands.setHandler(QStringLiteral("FileExit"), [this](const QString &) {
        m_exitRequested = true;
        close();
        m_exitRequested = false;
    });
    m_commands.setHandler(QStringLiteral("HelpContents"), [this](const QString &) { showHelpContents(); });
    m_commands.setHandler(QStringLiteral("HelpWeb"), [this](const QString &) {
        if (m_services.openWebSite)
            m_services.openWebSite();
    });
    if (m_hooks.runReport)
        m_commands.setHandler(QStringLiteral("FilePrint"), [this](const QString &) {
            printProject(m_services.keysDown && m_services.keysDown({common::vk::Shift}));
        });
    if (m_hooks.showOptionsDialog)
        m_commands.setHandler(QStringLiteral("SettingsOptions"), [this](const QString &) { showOptions(); });
    if (m_hooks.showBackupSystemSettings)
        m_commands.setHandler(QStringLiteral("SettingsBackup"),
                              [this](const QString &) { showBackupSystemSettings(); });
    if (m_hooks.doFileTransmit) {
        m_commands.setHandler(QStringLiteral("CommunicationTransmit"),
                              [this](const QString &) { m_hooks.doFileTransmit(*this, false); });
        m_commands.setHandler(QStringLiteral("CommunicationTransmitNoDiagnose"),
                              [this](const QString &) { m_hooks.doFileTransmit(*this, true); });
    }
    if (m_hooks.openProjectFile)
        for (int i = 1; i <= 8; ++i)
            m_commands.setHandler(QStringLiteral("file%1").arg(i),
                                  [this](const QString &key) { openRecentFile(key); });
    if (m_hooks.bindCommands)
        m_hooks.bindCommands(*this, m_commands);
    updateCommandStates();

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
        if (action && !action->menu())
            action->setEnabled(m_commands.hasHandler(item.key));
    }
}

void MainWindow::runCommand(const QString &key)
{
    m_commands.run(key);
}

void MainWindow::openRecentFile(const QString &key)
{
    QAction *item = menuItem(key);
    const QString path = item ? item->data().toString() : QString();
    if (path.isEmpty())
        return;
    if (!m_hooks.openProjectFile(*this, path) && m_hooks.removeRecentFile)
        m_hooks.removeRecentFile(*this, key);
}

void MainWindow::onMenuHighlighted(QAction *action)
{
    setStatusText(QString());
    if (action)
        setStatusText(mainwindow::commands::helpText(action->objectName(), action->data().toString()));
}

void MainWindow::onSettingsMenuOpening()
{
    const bool chord = m_services.keysDown && m_services.keysDown({common::vk::Control, common::vk::Shift});
    if (QAction *service = menuItem(QStringLiteral("SettingsService")))
        service->setEnabled(chord || m_expertMode || m_debugInfo);
}

void MainWindow::printProject(bool quick)
{
    if (!m_hooks.runReport || !validateCurrentPage())
        return;
    common::ui::HourglassPointer busy;
    common::messages::showStatusMessage(238);
    // The report prints the relay lists' display texts, so they must match
    // the setup first.
    if (m_hooks.refreshRelayLists)
        m_hooks.refreshRelayLists(*this);
    m_hooks.runReport(*this, quick);
}

void MainWindow::showOptions()
{
    if (!m_hooks.showOptionsDialog)
        return;
    m_hooks.showOptionsDialog(*this);
    // Expert mode set by the hidden toggle ends with the dialog.
    m_expertMode = m_services.programMode && m_services.programMode() != 0;
    common::messages::showStatusMessage(0);
}

void MainWindow::showBackupSystemSettings()
{
    if (!m_hooks.showBackupSystemSettings)
        return;
    {
        common::ui::HourglassPointer busy;
        m_unitFirmwareVersion =
            m_hooks.readUnitFirmwareVersion ? m_hooks.readUnitFirmwareVersion() : QStringLiteral("N/A");
    }
    m_hooks.showBackupSystemSettings(*this);
}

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
