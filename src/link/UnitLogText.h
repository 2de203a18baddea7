#pragma once

// The text a log download hands the user: the unit's information text, its
// counters and its event log, each under a heading, between a start line
// and a closing line that carry the date and time, each underlined with
// "=" over its whole length. Lines end in CR LF; the text ends without one.

#include "common/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace unitlink {

// The three answers, as the unit sent them.
struct UnitLogAnswers {
    QByteArray information;
    QByteArray counters;
    QByteArray log;
    // The section (0 information, 1 counters, 2 log) that was being asked
    // for when the port vanished: it and the ones after it are not whole.
    // -1 when the download ran to its end.
    int cutAtSection = -1;
};

// The system's short date, a blank and the system's time.
QString logTimestamp(const QDateTime &when);

// The whole text; started and completed are timestamps (logTimestamp).
// Control characters in the answers are shown by name ("<NUL>", "<ESC>"),
// so the text shows, copies and saves whole. A download cut off by a
// vanished port closes with "Receive log cut off " instead of "Receive log
// completed ", and each section it did not receive whole says so, so that
// an empty log does not read as a log without events.
QString unitLogText(const QString &started, const UnitLogAnswers &answers, const QString &completed);

// Saves the text as a file (UTF-8) with the program's one writer: a target
// that is not a regular file is refused, a failed save keeps the old file.
common::Status writeUnitLogFile(const QString &path, const QString &text);

// The progress of a download counts arrivals, not bytes: its maximum grows
// by a step whenever the count reaches it, so it never overflows however
// long the log is.
struct LogProgress {
    static constexpr int kInitialMaximum = 4000;
    static constexpr int kStep = 2000;
    int value = 0;
    int maximum = kInitialMaximum;
    void arrival()
    {
        if (value >= maximum)
            maximum += kStep;
        ++value;
    }
};

} // namespace unitlink
