#pragma once

// Downloading the unit's information text, counters and event log. This is
// not Modbus: on the same line (9600 8O1) the program sends escape and a
// letter ("I", "C", "L") and takes every byte that comes back as the answer
// until the line has been silent for a while (2000 ms). The three requests
// go one after the other; a section the unit leaves unanswered stays empty
// and the download still completes. A port that vanishes ends the download
// at once, and its text says where it was cut off.
//
// Everything runs on the thread's event loop: start() returns at once, the
// port's arrivals and the silence timer drive the run, and finished() or
// cancel() end it with the port closed.

#include "UnitLogText.h"
#include "common/Result.h"

#include <QDateTime>
#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <functional>

namespace unitlink {

class LogDownload : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultSilenceMs = 2000;

    explicit LogDownload(QObject *parent = nullptr);
    ~LogDownload() override;

    // How long the line must be silent before an answer counts as complete;
    // 0: only endAnswer() ends it (a test, whose simulated unit tells when it
    // has sent all it will, owns that clock instead of the wall clock).
    void setSilenceMs(int ms) { m_silenceMs = ms; }
    // Ends the answer asked for now, as the silence does.
    void endAnswer();
    // The clock of the start and closing lines (the system's by default).
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // Opens the configured port (COMn of "CommPort") and sends the first
    // request. Fails, leaving nothing open, when no port is configured or
    // it cannot be opened.
    common::Status start();
    // Ends a running download at once and closes the port; finished() is
    // not emitted.
    void cancel();
    bool isRunning() const { return m_section >= 0; }
    // The section asked for now: 0 information, 1 counters, 2 log.
    int currentSection() const { return m_section; }

    const LogProgress &progress() const { return m_progress; }
    const UnitLogAnswers &answers() const { return m_answers; }

signals:
    // Bytes arrived; the progress counts arrivals.
    void arrived();
    // The request of a section went out.
    void requested(int section);
    // All three answers are in (or ended in silence); the port is closed.
    void finished(const QString &text);

private:
    void request();
    void restartSilence();
    void takeArrival();
    void sectionEnded();
    void finish();
    QByteArray *section();

    QSerialPort m_port;
    QTimer m_silence;
    std::function<QDateTime()> m_now;
    UnitLogAnswers m_answers;
    LogProgress m_progress;
    QString m_started;
    int m_silenceMs = kDefaultSilenceMs;
    int m_section = -1; // 0 information, 1 counters, 2 log; -1 idle
};

} // namespace unitlink
