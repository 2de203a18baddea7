/*
 * Turns trace items into one text line and sends it as a framed record over a local socket.
 * TraceChannel::trace first asks traceWindowPresent, which tries to connect on its first call and
 * from then on reports whether that gave a socket. sendTraceLine then checks that the connection
 * still stands and is not clogged before it formats and writes.
 */
#include "DebugTrace.h"

#include "LocalStreamClient.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <QtEndian>

namespace common::trace {

namespace {

// A viewer that stops reading must not make the program hoard lines.
constexpr qint64 kMaxPendingBytes = 1 << 20;
constexpr int kConnectTimeoutMs = 1000;

bool itemText(const QVariant &item, QString &text)
{
    // Numbers with a fraction follow the default locale's decimal sign, with at most 15
    // significant digits: 1234.5 becomes 1234.5 or 1234,5.
    switch (item.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        text = locale.toString(item.toDouble(), 'g', 15);
        return true;
    }
    default:
        break;
    }
    // On false, appendItem adds neither text nor TAB, so the items after it move up one column.
    if (!item.isValid() || !item.canConvert<QString>())
        return false;
    text = item.toString();
    return true;
}

void appendItem(QString &line, const QVariant &item)
{
    QString text;
    if (itemText(item, text)) {
        line += text;
        line += QLatin1Char('\t');
    }
}

QString programName()
{
    if (!QCoreApplication::instance())
        return QString();
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

QString traceItemsText(const QVariantList &items)
{
    QString line;
    for (const QVariant &item : items) {
        // Opens one level of lists: an element that is itself a list goes to appendItem as a
        // single item.
        if (item.typeId() == QMetaType::QVariantList || item.typeId() == QMetaType::QStringList) {
            for (const QVariant &element : item.toList())
                appendItem(line, element);
        } else {
            appendItem(line, item);
        }
    }
    return line;
}

QString traceLineText(const QString &programName, std::uint32_t firstNumber, std::uint32_t secondNumber,
                      const QDateTime &time, const QVariantList &items)
{
    const QString separator = QStringLiteral(": ");
    return programName + separator + QString::number(firstNumber) + separator +
           QString::number(secondNumber) + separator + time.toString(QStringLiteral("yyyyMMdd HHmmss")) +
           separator + traceItemsText(items);
}

TraceChannel::TraceChannel(QString serverName) : m_serverName(std::move(serverName)) {}

TraceChannel::~TraceChannel() = default;

bool TraceChannel::traceWindowPresent()
{
    if (!m_searched) {
        // Set before the search, so that a failed one is not repeated; otherwise each trace call
        // without a viewer could wait for kConnectTimeoutMs again.
        m_searched = true;
        findTraceWindow();
    }
    return m_socket != nullptr;
}

void TraceChannel::findTraceWindow()
{
    ++m_searches;
    m_socket.reset();
    auto socket = std::make_unique<LocalStreamClient>();
    if (socket->connectToServer(m_serverName, kConnectTimeoutMs))
        m_socket = std::move(socket);
}

void TraceChannel::sendTraceLine(const QVariantList &items)
{
    if (!m_socket || !m_socket->isConnected())
        return;
    // While more than 1048576 bytes are unsent the line is dropped, before any formatting is done
    // for it.
    if (m_socket->bytesToWrite() > kMaxPendingBytes)
        return;
    const auto threadId = static_cast<std::uint32_t>(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    const QByteArray line =
        traceLineText(programName(), static_cast<std::uint32_t>(QCoreApplication::applicationPid()), threadId,
                      QDateTime::currentDateTime(), items)
            .toLocal8Bit();
    // The count is of encoded bytes, not characters: a line of 300 bytes gets the header 00 00 00
    // 00 2C 01 00 00.
    QByteArray record(8, '\0');
    qToLittleEndian<quint32>(0, record.data());
    qToLittleEndian<quint32>(static_cast<quint32>(line.size()), record.data() + 4);
    record += line;
    m_socket->write(record, kSendTimeoutMs);
}

void TraceChannel::trace(const QVariantList &items)
{
    if (traceWindowPresent())
        sendTraceLine(items);
}

TraceChannel &traceChannel()
{
    static TraceChannel channel;
    return channel;
}

namespace testing {
Seam<std::function<void(const QVariantList &items)>> &traceRecorderSeam()
{
    static Seam<std::function<void(const QVariantList &items)>> seam;
    return seam;
}
} // namespace testing

} // namespace common::trace
