// The main window's status bar: its panels, the status texts and the
// functions behind a click on a panel.
#include "MainWindow.h"
#include "StatusPanels.h"
#include "common/KeyState.h"
#include "common/Messages.h"
#include "common/ProgramInfo.h"
#include "setup/Setup.h"

namespace mainwindow {

namespace {

// Letters of the hidden functions of the operation-mode panel, each held
// together with Shift and Ctrl while the panel is clicked.
constexpr int kSecretSettingsKey = 'S';
constexpr int kDebugKey = 'D';
constexpr int kUnitServiceKey = 'C';
constexpr int kUnitServiceAllKey = 'A'; // with the previous: both, no questions
constexpr int kExpertKey = 'G';

} // namespace

void MainWindow::buildStatusPanels()
{
    m_status = new StatusPanels(this);
    setStatusBar(m_status);
    const QString version = common::program::version();
    m_status->addStatusPanel(QStringLiteral("TEXT"),
                             QString::fromLatin1(common::program::kTitle) + QLatin1Char(' ') + version, 60,
                             QString(), QString(), false, true);
    m_status->addStatusPanel(QStringLiteral("USER"), QString(), 70, QString(), QString(), true, false);
    m_status->addStatusPanel(QStringLiteral("CLASSIFIABLE"), QString(), 70, QString(), QString(), true,
                             false);
    m_status->addStatusPanel(QStringLiteral("MODE"), QString(), 66, QStringLiteral("Operation mode"),
                             QString(), true, false);
    connect(m_status, &StatusPanels::panelClicked, this, &MainWindow::onStatusPanelClicked);
    connect(m_status, &StatusPanels::panelDoubleClicked, this, [this] {
        if (m_services.beep)
            m_services.beep();
    });
    m_statusText = common::messages::statusTextSinkSeam().install(
        [this](const QString &text) { m_status->showStatusText(text); });
}

void MainWindow::setStatusPanel(const QString &key, const QString &text)
{
    if (m_status)
        m_status->setStatusPanel(key, text);
}

void MainWindow::setStatusText(const QString &text)
{
    if (m_status)
        m_status->setStatusText(text);
}

void MainWindow::onStatusPanelClicked(const QString &key)
{
    if (key == QLatin1String("TEXT"))
        m_status->copyStatusText();
    else if (key == QLatin1String("USER"))
        m_status->copyUserName();
    else if (key == QLatin1String("MODE"))
        onModePanelClicked();
    else if (key == QLatin1String("DEBUG"))
        setDebugInfo(false);
}

void MainWindow::onModePanelClicked()
{
    if (!m_services.keysDown)
        return;
    const auto chord = [this](int letter) {
        return m_services.keysDown({common::vk::Shift, common::vk::Control, letter});
    };
    // The hidden functions of other subsystems are commands without a menu
    // item; a build without them has no handler and nothing happens.
    if (chord(kSecretSettingsKey))
        runCommand(QString::fromLatin1(pagekit::keys::kSecretSettings));
    if (chord(kDebugKey))
        setDebugInfo(!m_state.debugInfo());
    if (chord(kUnitServiceKey))
        runCommand(QString::fromLatin1(m_services.keysDown({kUnitServiceAllKey})
                                           ? pagekit::keys::kUnitServiceShortcutAll
                                           : pagekit::keys::kUnitServiceShortcut));
    if (chord(kExpertKey)) {
        m_state.setExpertMode(!m_state.expertMode());
        // Not a timed notice: it stays until the next status text.
        setStatusText(m_state.expertMode() ? QStringLiteral("God Mode activated")
                                           : QStringLiteral("God Mode de-activated"));
    }
}

} // namespace mainwindow
