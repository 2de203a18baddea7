#pragma once

// Developer's trace: while a trace viewer runs on the same machine, each trace
// call sends it one time-stamped text line; without a viewer a call costs one
// test of a flag and formats nothing.
//
// The viewer is a local socket server (a QLocalServer) named kTraceWindowName.
// It is looked for once per run, at the first trace call; a viewer started
// later is not found until the program starts again. Each line travels as one
// record: a 32-bit data tag 0, a 32-bit byte count and the line's bytes in the
// local 8-bit encoding, both numbers low byte first, no terminating NUL.
// The line is
//   <program name>: <process id>: <thread id>: <yyyyMMdd HHmmss>: <item>\t<item>\t...
// Trace failures are never reported and never change what the caller does.

#include "Seam.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace common {
class LocalStreamClient;
}

namespace common::trace {

// Name of the viewer's local socket server.
inline constexpr const char *kTraceWindowName = "VEXTRACER_TRACEWIN";
// Longest wait for the viewer to take one line.
inline constexpr int kSendTimeoutMs = 5000;

// The items part of a line: each item as text followed by a TAB; an item
// that is a list contributes each of its elements that way. Items that
// cannot be turned into text are passed over.
QString traceItemsText(const QVariantList &items);

// A whole trace line.
QString traceLineText(const QString &programName, std::uint32_t firstNumber, std::uint32_t secondNumber,
                      const QDateTime &time, const QVariantList &items);

// The connection to one viewer, looked for once.
class TraceChannel {
public:
    explicit TraceChannel(QString serverName = QString::fromLatin1(kTraceWindowName));
    ~TraceChannel();
    TraceChannel(const TraceChannel &) = delete;
    TraceChannel &operator=(const TraceChannel &) = delete;

    // On the first call looks for the viewer; afterwards only tells whether
    // one was found.
    bool traceWindowPresent();
    // Sends one line built from the items to the viewer found, waiting at most
    // kSendTimeoutMs; does nothing when there is none or it has gone.
    void sendTraceLine(const QVariantList &items);
    // sendTraceLine when a viewer was found.
    void trace(const QVariantList &items);

    // How often the viewer was looked for (0 or 1).
    int searchCount() const { return m_searches; }

private:
    void findTraceWindow();

    QString m_serverName;
    bool m_searched = false;
    int m_searches = 0;
    std::unique_ptr<LocalStreamClient> m_socket;
};

// The program's channel to the viewer named kTraceWindowName.
TraceChannel &traceChannel();

namespace detail {
template <typename T> QVariant toItem(const T &item)
{
    if constexpr (std::is_same_v<T, QVariant>)
        return item;
    else if constexpr (std::is_same_v<T, QVariantList> || std::is_same_v<T, QStringList>)
        return QVariant(item);
    else if constexpr (std::is_same_v<T, bool>)
        return QVariant(item);
    else if constexpr (std::is_arithmetic_v<T>)
        return QVariant::fromValue(item);
    else if constexpr (std::is_convertible_v<T, QString>)
        return QVariant(QString(item));
    else
        return QVariant::fromValue(item);
}
} // namespace detail

namespace testing {
// Receives the items of every line the program traces, whether a viewer runs
// or not; empty to stop. For tests only.
Seam<std::function<void(const QVariantList &items)>> &traceRecorderSeam();
} // namespace testing

// Traces the items (texts, numbers, lists) as one line.
template <typename... A> void trace(const A &...items)
{
    if (const auto &recorder = testing::traceRecorderSeam())
        recorder(QVariantList{detail::toItem(items)...});
    TraceChannel &channel = traceChannel();
    if (!channel.traceWindowPresent())
        return;
    channel.sendTraceLine(QVariantList{detail::toItem(items)...});
}

} // namespace common::trace
