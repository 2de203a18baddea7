#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace unitlink {
class LogDownload;
}

namespace unitlink::ui {

// What the window reaches outside itself; empty entries use the link
// routines, the port dialog of the link routine hooks and deliverUnitLog.
struct LogDownloadWindowHooks {
    std::function<QString()> readFirmware;
    std::function<bool()> findControlUnit;
    std::function<bool()> choosePort;
    std::function<void(const QString &text)> deliver;
    // The open project's file: the log window offers to save beside it.
    QString projectFilePath;
    // How often the window looks for the unit, and how long the line must
    // be silent before an answer is complete.
    int pollMs = 5000;
    int silenceMs = 2000;
};

// "Parvel R2 - Retrieve Log": watches for a unit (at once, then every
// 5 s), and on Download asks it for its information text, counters and log,
// shows the progress, hands the text on and closes. Cancel or the close box
// end a running download at once and close the port. A unit whose firmware
// major version is below 2 cannot do this: the window then only says so.
class LogDownloadWindow : public QDialog {
    Q_OBJECT
public:
    using Hooks = LogDownloadWindowHooks;

    explicit LogDownloadWindow(QWidget *parent = nullptr, Hooks hooks = {});
    ~LogDownloadWindow() override;

    QPushButton *downloadButton() const { return m_download; }
    QProgressBar *progressBar() const { return m_progress; }
    LogDownload &download() const { return *m_run; }
    // Visible state of the labels: no unit, ready, retrieving, not supported.
    bool showsNoUnit() const;
    bool showsReady() const;
    bool showsRetrieving() const;
    bool showsUnsupported() const;

    // Download Log.
    void startDownload();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void poll();
    void downloaded(const QString &text);
    void stopDownload();

    Hooks m_hooks;
    LogDownload *m_run = nullptr;
    QTimer *m_poll = nullptr;
    QLabel *m_noUnit = nullptr;
    QLabel *m_ready = nullptr;
    QLabel *m_retrieving = nullptr;
    QLabel *m_unsupported = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_download = nullptr;
    bool m_polling = false;
    int m_sectionProgress = 0; // the bar's value within the running section
};

} // namespace unitlink::ui
