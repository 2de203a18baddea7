/*
 * Waits for a unit, downloads its log with a progress bar and passes the text on. A timer calls
 * poll, which switches the labels and the download button as the unit comes and goes.
 * startDownload ends the polling and starts the LogDownload object, whose signals move the bar and
 * finally call downloaded. The polling flag and the timer change together with the run, so that
 * the search for a unit and the download do not use the line at once. Closing by reject or
 * destruction goes through stopDownload.
 */
#include "LogDownloadWindow.h"

#include "LogDelivery.h"
#include "common/LeadingNumber.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "link/LinkRoutineHooks.h"
#include "link/LogDownload.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace unitlink::ui {

namespace {

// Firmware below this major version keeps no log to download.
constexpr int kFirstLogMajor = 2;
constexpr int kLogSections = 3;
// Three sections of 100 steps give a bar from 0 to 300, and each arrival moves it by 5.
constexpr int kSectionSteps = 100;
constexpr int kArrivalStep = 5;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    // Hidden explicitly, so a label stays hidden when the window is shown and takes no room in the
    // layout until it is needed.
    label->hide();
    return label;
}

bool supportsLog(const QString &firmware)
{
    if (firmware == QLatin1String(kNoVersion))
        return true; // no unit yet: the window waits for one
    // The major part is compared as a number: "10.2" gives 10 and passes, while as text "10" would
    // sort before "2". "1.9" gives 1 and is refused.
    return common::leadingFixedPointNumber(firmware.section(QLatin1Char('.'), 0, 0)) >= kFirstLogMajor;
}

} // namespace

LogDownloadWindow::LogDownloadWindow(QWidget *parent, Hooks hooks)
    : QDialog(parent), m_hooks(std::move(hooks))
{
    if (!m_hooks.readFirmware)
        m_hooks.readFirmware = [] { return readUnitVersion(true); };
    if (!m_hooks.findControlUnit)
        m_hooks.findControlUnit = &findControlUnit;
    // The link hooks are looked up when a port is needed, not when the window is built. Without an
    // installed port dialog the answer is false, which startDownload treats as cancelled.
    if (!m_hooks.choosePort)
        m_hooks.choosePort = [] {
            const auto &link = linkRoutineHooks();
            return link.choosePort && link.choosePort();
        };
    if (!m_hooks.deliver)
        m_hooks.deliver = [this](const QString &text) {
            UnitLogWindowHooks window;
            window.projectFilePath = m_hooks.projectFilePath;
            // The log window gets this window's parent, because this window is already hidden when
            // the text is delivered.
            deliverUnitLog(parentWidget(), text, window);
        };

    setWindowTitle(QStringLiteral("Parvel R2 - Retrieve Log"));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    m_noUnit = makeLabel(this, "logLabel0", QStringLiteral("No Control Unit was detected by Parvel!"));
    m_ready =
        makeLabel(this, "logLabel2",
                  QStringLiteral("Click Download Log to receive all log information from the Control Unit."));
    m_retrieving = makeLabel(this, "logLabel3", QStringLiteral("Retrieving Log. Please wait..."));
    m_unsupported = makeLabel(this, "logLabel4",
                              QStringLiteral("This Control Unit does not support this functionality."));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("proLog"));
    m_progress->setRange(0, kSectionSteps * kLogSections);
    m_progress->setTextVisible(false);
    m_progress->hide();

    auto *buttons = new QDialogButtonBox(this);
    m_download = buttons->addButton(QStringLiteral("&Download Log"), QDialogButtonBox::AcceptRole);
    m_download->setObjectName(QStringLiteral("downloadButton"));
    m_download->setEnabled(false);
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_download, &QPushButton::clicked, this, &LogDownloadWindow::startDownload);
    connect(cancel, &QPushButton::clicked, this, &LogDownloadWindow::reject);

    auto *layout = new QVBoxLayout(this);
    for (QWidget *w : {static_cast<QWidget *>(m_noUnit), static_cast<QWidget *>(m_ready),
                       static_cast<QWidget *>(m_retrieving), static_cast<QWidget *>(m_unsupported),
                       static_cast<QWidget *>(m_progress)})
        layout->addWidget(w);
    layout->addStretch();
    layout->addWidget(buttons);

    m_run = new LogDownload(this);
    m_run->setSilenceMs(m_hooks.silenceMs);
    // The bar has a third for each section: it steps on at every arrival
    // and jumps to the next third when the next request goes out. Counting
    // arrivals against a maximum of thousands (as the unit's own count runs)
    // left it standing still for a log of a few dozen arrivals.
    connect(m_run, &LogDownload::requested, this, [this](int section) {
        m_sectionProgress = 0;
        m_progress->setValue(section * kSectionSteps);
    });
    connect(m_run, &LogDownload::arrived, this, [this] {
        // Stops at 99 so that a long section cannot run into the next third. In section 1 the bar
        // starts at 100, reaches 195 after 19 arrivals and stays at 199 from the 20th until the
        // next request.
        m_sectionProgress = std::min(m_sectionProgress + kArrivalStep, kSectionSteps - 1);
        m_progress->setValue(m_run->currentSection() * kSectionSteps + m_sectionProgress);
    });
    connect(m_run, &LogDownload::finished, this, &LogDownloadWindow::downloaded);

    m_poll = new QTimer(this);
    connect(m_poll, &QTimer::timeout, this, &LogDownloadWindow::poll);

    // For unsupported firmware the constructor returns with m_polling still false, so showEvent
    // starts no timer and the download button stays disabled.
    if (!supportsLog(m_hooks.readFirmware())) {
        m_unsupported->show();
        return;
    }
    m_noUnit->show();
    m_polling = true;
}

LogDownloadWindow::~LogDownloadWindow()
{
    // Covers a window destroyed without reject. It runs while m_run and m_poll still exist, as Qt
    // deletes child objects later, in the base destructor.
    stopDownload();
}

bool LogDownloadWindow::showsNoUnit() const
{
    // isHidden reports the label's own state. isVisible would also be false whenever the window
    // itself is not on screen.
    return !m_noUnit->isHidden();
}

bool LogDownloadWindow::showsReady() const
{
    return !m_ready->isHidden();
}

bool LogDownloadWindow::showsRetrieving() const
{
    return !m_retrieving->isHidden();
}

bool LogDownloadWindow::showsUnsupported() const
{
    return !m_unsupported->isHidden();
}

void LogDownloadWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first look comes at once, the next ones at the poll interval.
    if (m_polling && !m_poll->isActive() && !m_run->isRunning()) {
        // The zero delay lets the show event return before the first search, which runs on this
        // same thread. If the window is destroyed first, Qt drops the call.
        QTimer::singleShot(0, this, &LogDownloadWindow::poll);
        m_poll->start(m_hooks.pollMs);
    }
}

void LogDownloadWindow::poll()
{
    // Stopping the timer does not withdraw the single shot queued by showEvent, so the flag is
    // tested here as well.
    if (!m_polling || m_run->isRunning())
        return;
    const bool found = m_hooks.findControlUnit();
    // Both labels and the button follow the latest search, so a unit that stops answering takes
    // the window back to its waiting state.
    m_noUnit->setVisible(!found);
    m_ready->setVisible(found);
    m_download->setEnabled(found);
}

void LogDownloadWindow::startDownload()
{
    if (m_run->isRunning())
        return;
    // Asked before anything changes: when no port is chosen, the window goes on polling as before.
    if (common::programsettings::getCommPort() == 0 && !m_hooks.choosePort())
        return;
    // Polling has to end before the run starts, or a timer tick could look for the unit while the
    // download needs the port.
    m_polling = false;
    m_poll->stop();
    m_download->setEnabled(false);
    m_noUnit->hide();
    m_ready->hide();
    m_retrieving->show();
    m_progress->setValue(0);
    m_progress->show();
    if (const common::Status started = m_run->start(); !started) {
        // The window stays usable: the user may free the port and try again.
        m_retrieving->hide();
        m_progress->hide();
        common::messages::showFixedMessage(
            QStringLiteral("The log could not be downloaded.\n%1").arg(started.error()),
            common::messages::OkOnly | common::messages::Exclamation);
        // The flag must be set before poll is called, or poll would return at once. The direct
        // call restores the right label and button now instead of after a full interval of 5
        // seconds by default.
        m_polling = true;
        poll();
        m_poll->start(m_hooks.pollMs);
    }
}

void LogDownloadWindow::downloaded(const QString &text)
{
    m_progress->setValue(m_progress->maximum());
    // The log window takes this one's place.
    hide();
    // With the default hook this call returns when the user closes the log window, since
    // deliverUnitLog runs it with exec; the dialog is accepted after that.
    m_hooks.deliver(text);
    accept();
}

// Runs from reject and again from the destructor, so each step is one that may be repeated, also
// when no download was started.
void LogDownloadWindow::stopDownload()
{
    m_poll->stop();
    m_polling = false;
    m_run->cancel();
}

void LogDownloadWindow::reject()
{
    // Cancel and the close box both end here: the wait ends at once and
    // the port is closed before the window goes.
    stopDownload();
    QDialog::reject();
}

} // namespace unitlink::ui
