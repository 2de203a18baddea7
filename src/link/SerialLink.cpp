/*
 * Carries Modbus RTU requests over a serial port through libmodbus. open() builds the context from
 * the settings; reads and writes are cut into runs of permitted length, and exchange() sends each
 * run with its own time-out and repeats it after a line fault. A line fault sets m_unsettled,
 * which makes the next try, or close(), wait in settleLine() until no late reply can be mistaken
 * for a new one. Line settings, port and device are read in open(), so they must be set before it;
 * reply time, factor and retries count from the next request on.
 */
#include "SerialLink.h"

#include "CommPortList.h"
#include "UnitMemoryMap.h"
#include "common/ProgramSettingsValues.h"
#include "common/RegularFile.h"

#include <QStringList>

#include <modbus/modbus.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace unitlink {

namespace {

constexpr int kModbusAddressSpace = 0x10000;

struct LineSettings {
    int baud = 0;
    char parity = 'N';
    int dataBits = 0;
    int stopBits = 0;
};

// Takes baud rate, parity, data bits and stop bits in this order, as in "9600,O,8,1"; blanks
// around a part and a lower-case parity letter are accepted.
std::optional<LineSettings> parseSettings(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    LineSettings s;
    bool baudOk = false, dataOk = false, stopOk = false;
    s.baud = parts.at(0).trimmed().toInt(&baudOk);
    s.dataBits = parts.at(2).trimmed().toInt(&dataOk);
    s.stopBits = parts.at(3).trimmed().toInt(&stopOk);
    const QString parity = parts.at(1).trimmed().toUpper();
    // The length test on the parity is needed beside contains(), which would also find an empty
    // text or "NE" in "NEO".
    if (!baudOk || !dataOk || !stopOk || s.baud <= 0 || s.dataBits < 5 || s.dataBits > 8 || s.stopBits < 1 ||
        s.stopBits > 2 || parity.size() != 1 || !QStringLiteral("NEO").contains(parity))
        return std::nullopt;
    s.parity = parity.at(0).toLatin1();
    return s;
}

// libmodbus reports exception code n of the unit as MODBUS_ENOBASE + n; its own errors, such as a
// bad checksum, lie above that range.
bool isUnitRefusal(int error)
{
    return error > MODBUS_ENOBASE && error < MODBUS_ENOBASE + MODBUS_EXCEPTION_MAX;
}

// Worth another try: the reply did not come, or came damaged, or the unit
// said it was busy (it did nothing and asks to be asked again).
bool isLineFault(int error)
{
    return error == ETIMEDOUT || error == EMBBADCRC || error == EMBBADDATA || error == EMBBADSLAVE ||
           error == EMBBADEXC || error == EMBXSBUSY;
}

QString causeOf(int error)
{
    if (error == ETIMEDOUT)
        return QStringLiteral("the unit did not answer (time-out)");
    // Busy is an exception code too, so it must be tested before the general refusal to get its
    // own text.
    if (error == EMBXSBUSY)
        return QStringLiteral("the unit stayed busy (exception code %1)")
            .arg(MODBUS_EXCEPTION_SLAVE_OR_SERVER_BUSY);
    if (isUnitRefusal(error))
        return QStringLiteral("the unit refused it with exception code %1 (%2)")
            .arg(error - MODBUS_ENOBASE)
            .arg(QString::fromLocal8Bit(modbus_strerror(error)));
    return QString::fromLocal8Bit(modbus_strerror(error));
}

QString runText(const char *verb, int address, int count)
{
    return QStringLiteral("%1 %2 word(s) at %3").arg(QLatin1String(verb)).arg(count).arg(address);
}

bool runFits(int address, int count)
{
    // The end may equal 65536: one word at 65535 fits, two do not.
    return address >= 0 && count >= 0 && address + count <= kModbusAddressSpace;
}

} // namespace

SerialLink::SerialLink() = default;

SerialLink::~SerialLink()
{
    // This can block for a while, because close() first waits for an unsettled line to fall quiet.
    close();
}

bool SerialLink::isOpen() const
{
    return m_ctx != nullptr;
}

void SerialLink::setSettings(const QString &text)
{
    m_settings = text;
}

int SerialLink::port() const
{
    return m_port;
}

void SerialLink::setPort(int n)
{
    m_port = n;
}

void SerialLink::setDevice(const QString &device)
{
    m_device = device;
}

void SerialLink::setOptionA(int replyMs)
{
    // A fixed time also drops the source, which would otherwise keep precedence in applyTimeout().
    m_replyMs = std::max(0, replyMs);
    m_replySource = {};
}

void SerialLink::setReplyTimeSource(std::function<int()> replyMs)
{
    m_replySource = std::move(replyMs);
}

void SerialLink::setOptionB(int retries)
{
    // Retries come on top of the first try: 2 allows three requests in all.
    m_retries = std::max(0, retries);
}

void SerialLink::setOptionC(int factor)
{
    m_factor = std::max(1, factor);
}

void SerialLink::setStatus(bool tracing)
{
    m_tracing = tracing;
    // An open context is switched at once; without one, open() passes the stored flag on.
    if (m_ctx)
        modbus_set_debug(m_ctx, tracing ? TRUE : FALSE);
}

common::Status SerialLink::open()
{
    // Opening over an existing context would lose the only pointer to it and leave its port open.
    if (m_ctx)
        return common::Status::fail(QStringLiteral("The port is open already."));
    const auto line = parseSettings(m_settings);
    if (!line)
        return common::Status::fail(
            QStringLiteral("The line settings \"%1\" are not valid.").arg(m_settings));
    // A device set directly wins over the port number, which is then used in no lookup.
    const QString device = m_device.isEmpty() ? serialPortDevice(m_port) : m_device;
    if (device.isEmpty())
        return common::Status::fail(
            m_port == 0 ? QStringLiteral("No serial port is configured.")
                        : QStringLiteral("COM%1 is not a port of this computer.").arg(m_port));

    const QByteArray path = device.toLocal8Bit();
    // A path the user pointed a port at may be anything: only a terminal
    // carries a line, and libmodbus's own reason for a file or a folder
    // ("Inappropriate ioctl for device") would not say what is wrong.
    if (struct stat st{}; ::stat(path.constData(), &st) == 0 && !S_ISCHR(st.st_mode))
        return common::Status::fail(
            QStringLiteral("%1 is %2, not a serial port.").arg(device, common::fileKindName(st.st_mode)));
    // The context stays in a local until the connection stands, so a failed open leaves m_ctx null
    // and isOpen() false.
    modbus_t *ctx =
        modbus_new_rtu(path.constData(), line->baud, line->parity, line->dataBits, line->stopBits);
    if (!ctx)
        return common::Status::fail(
            QStringLiteral("%1: %2").arg(device, QString::fromLocal8Bit(std::strerror(errno))));
    // The unit address is read here, so a changed setting takes effect at the next open().
    modbus_set_slave(ctx, common::programsettings::getUnitAddress());
    modbus_set_debug(ctx, m_tracing ? TRUE : FALSE);
    // The last argument is in microseconds and libmodbus takes no more than 999999 there, so
    // kByteTimeoutMs has to stay below 1000.
    modbus_set_byte_timeout(ctx, 0, kByteTimeoutMs * 1000);
    if (modbus_connect(ctx) == -1) {
        // Saved first, as freeing the context may overwrite errno.
        const int error = errno;
        modbus_free(ctx);
        return common::Status::fail(QStringLiteral("%1 does not open: %2").arg(device, causeOf(error)));
    }
    // Whatever the line held before belongs to no request of ours.
    modbus_flush(ctx);
    m_ctx = ctx;
    m_unsettled = false;
    m_baud = line->baud;
    // Start bit, data bits, parity bit if there is one, and stop bits: 9600,O,8,1 gives 11.
    // applyTimeout() works out the time on the wire from this.
    m_bitsPerChar = 1 + line->dataBits + (line->parity == 'N' ? 0 : 1) + line->stopBits;
    return common::Status::ok();
}

void SerialLink::close()
{
    if (!m_ctx)
        return;
    // A reply still on its way would otherwise reach whoever opens the port next. The result does
    // not matter, since the port is closed in either case.
    if (m_unsettled)
        (void)settleLine();
    modbus_close(m_ctx);
    modbus_free(m_ctx);
    m_ctx = nullptr;
}

void SerialLink::applyTimeout(int requestBytes)
{
    // The request leaves the line only after the write returned, so its own
    // time on the wire comes on top of the unit's reply time.
    const long long wireUs = 1000000LL * requestBytes * m_bitsPerChar / m_baud;
    // The source is asked at every try, so a changed time already applies to a repeat; a negative
    // answer counts as 0.
    const int replyMs = m_replySource ? std::max(0, m_replySource()) : m_replyMs;
    // With 8 request bytes of 11 bits at 9600 baud the wire takes 9166 us; a reply time of 240 ms
    // and factor 1 make 249166 us in all, passed on as 0 s and 249166 us.
    const long long totalUs = 1000LL * replyMs * m_factor + wireUs;
    modbus_set_response_timeout(m_ctx, static_cast<uint32_t>(totalUs / 1000000),
                                static_cast<uint32_t>(totalUs % 1000000));
}

common::Status SerialLink::settleLine()
{
    // A reply the unit sends late has the shape of the next request's reply
    // (same function, same count): taken for it, it would hand one request
    // the answer to another. So the line must have been quiet for a whole
    // reply time, everything that came meanwhile thrown away.
    const int fd = modbus_get_socket(m_ctx);
    // Even with a reply time of 0 the wait lasts as long as the byte time-out, so a gap within a
    // reply is not taken for its end.
    const int quietMs = std::max(kByteTimeoutMs, m_replyMs * m_factor);
    // The limit is looked at between waits, so the whole may run over it by up to one quiet time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleLimitMs);
    while (std::chrono::steady_clock::now() < giveUp) {
        pollfd line{fd, POLLIN, 0};
        const int ready = ::poll(&line, 1, quietMs);
        // A signal cut the wait short, which says nothing about the line; the wait starts anew
        // under the same limit.
        if (ready < 0 && errno == EINTR)
            continue;
        // poll() returns 0 after the full quiet time without a byte. Bytes that do arrive are read
        // away below and start the wait again.
        if (ready == 0) {
            modbus_flush(m_ctx);
            m_unsettled = false;
            return common::Status::ok();
        }
        char discard[256];
        // A line that hung up keeps reporting itself ready, so going on here would spin until the
        // limit.
        if (ready < 0 || (line.revents & (POLLERR | POLLHUP | POLLNVAL)) ||
            ::read(fd, discard, sizeof discard) <= 0) {
            // The port itself is gone: the request that follows says so.
            m_unsettled = false;
            return common::Status::ok();
        }
    }
    return common::Status::fail(
        QStringLiteral("the line did not fall quiet within %1 s").arg(kSettleLimitMs / 1000));
}

// Calls run once per try and expects -1 with errno set on failure. A request whose reply got lost
// may have been carried out already, so run must be something the unit can do twice with the same
// result.
template <typename Exchange>
common::Status SerialLink::exchange(const QString &what, int requestBytes, Exchange &&run)
{
    if (!m_ctx)
        return common::Status::fail(QStringLiteral("%1: the port is not open.").arg(what));
    int error = 0;
    for (int attempt = 0; attempt <= m_retries; ++attempt) {
        // Never a request while the reply to an earlier one may still come.
        if (m_unsettled) {
            // A line that never falls quiet ends the request at once, whatever tries are left;
            // m_unsettled stays set, so the next request begins by settling again.
            if (const common::Status settled = settleLine(); !settled) {
                m_lastError = EBUSY;
                return common::Status::fail(QStringLiteral("%1: %2.").arg(what, settled.error()));
            }
        }
        applyTimeout(requestBytes);
        // Cleared so that a failure cannot be judged by a value left from an earlier call.
        errno = 0;
        if (run() != -1)
            return common::Status::ok();
        error = errno;
        // Any other error would most likely return on a repeat: a refusal, for one, is a complete
        // answer, so no reply is outstanding either.
        if (!isLineFault(error))
            break;
        // A busy answer sets this too, so the quiet wait before the next try also gives the unit
        // time. After the last try the flag stays for the following request or close().
        m_unsettled = true;
    }
    m_lastError = error;
    return common::Status::fail(QStringLiteral("%1: %2.").arg(what, causeOf(error)));
}

common::Status SerialLink::writeWord(int address, std::uint16_t value)
{
    const QString what = runText("Writing", address, 1);
    if (!runFits(address, 1))
        return common::Status::fail(what + QStringLiteral(": no such address."));
    // The request has 8 bytes: unit address, function, two each for register and value, and two of
    // checksum.
    return exchange(what, 8, [&] { return modbus_write_register(m_ctx, address, value); });
}

common::Status SerialLink::writeWords(int address, const Words &words)
{
    const int count = static_cast<int>(words.size());
    // The whole range is checked before the first run, so a block reaching past the end writes
    // nothing at all.
    if (!runFits(address, count))
        return common::Status::fail(runText("Writing", address, count) +
                                    QStringLiteral(": no such address."));
    // Runs go out in ascending order, and a failure leaves the earlier ones written. An empty list
    // sends nothing and succeeds, even on a closed port.
    for (int done = 0; done < count;) {
        const int n = std::min(kMaxWriteWords, count - done);
        // Nine bytes surround the data: unit address, function, start and count of two each, byte
        // count and two of checksum. Ten words make 29 bytes.
        const common::Status written = exchange(runText("Writing", address + done, n), 9 + 2 * n, [&] {
            return modbus_write_registers(m_ctx, address + done, n, words.data() + done);
        });
        if (!written)
            return written;
        done += n;
    }
    return common::Status::ok();
}

common::Status SerialLink::writeBlock(int address, const Words &words)
{
    return writeWords(address, words);
}

common::Result<std::uint16_t> SerialLink::readWord(int address)
{
    const auto words = readWords(address, 1);
    if (!words)
        return common::Result<std::uint16_t>::fail(words.error());
    // A successful read holds exactly the one word asked for, so front() has an element.
    return common::Result<std::uint16_t>::ok(words.value().front());
}

common::Result<SerialLink::Words> SerialLink::readWords(int address, int count)
{
    if (!runFits(address, count))
        return common::Result<Words>::fail(runText("Reading", address, count) +
                                           QStringLiteral(": no such address."));
    // Sized in full beforehand, so each run lands at its own offset; if one fails, the words read
    // so far are dropped.
    Words words(static_cast<std::size_t>(count));
    for (int done = 0; done < count;) {
        const int n = std::min(kMaxReadWords, count - done);
        const common::Status read = exchange(runText("Reading", address + done, n), 8, [&] {
            return modbus_read_registers(m_ctx, address + done, n, words.data() + done);
        });
        if (!read)
            return common::Result<Words>::fail(read.error());
        done += n;
    }
    return common::Result<Words>::ok(std::move(words));
}

common::Result<SerialLink::Words> SerialLink::readBlock(int address, int count)
{
    return readWords(address, count);
}

common::Result<std::uint32_t> SerialLink::readParameter(int number)
{
    const QString what = QStringLiteral("Reading parameter %1").arg(number);
    // A parameter takes two input registers starting at twice its number: parameter 5 lies in 10
    // and 11.
    if (!runFits(2 * number, 2))
        return common::Result<std::uint32_t>::fail(what + QStringLiteral(": no such parameter."));
    std::uint16_t halves[2] = {};
    const common::Status read =
        exchange(what, 8, [&] { return modbus_read_input_registers(m_ctx, 2 * number, 2, halves); });
    if (!read)
        return common::Result<std::uint32_t>::fail(read.error());
    // The first register is the high half: (1, 2) gives 65538. The cast comes before the shift, as
    // a 16-bit value would otherwise be shifted as a signed int.
    return common::Result<std::uint32_t>::ok((std::uint32_t(halves[0]) << 16) | halves[1]);
}

common::Result<std::uint16_t> SerialLink::probe(int kind)
{
    if (kind != kProbeUnit)
        return common::Result<std::uint16_t>::fail(QStringLiteral("Probe kind %1 is not known.").arg(kind));
    // Reading the version doubles as the test whether a unit answers, with the retries of any
    // other request.
    const auto version = readParameter(FirmwareVersion);
    if (!version)
        return common::Result<std::uint16_t>::fail(version.error());
    // Keeps the low 16 bits of the 32-bit parameter.
    return common::Result<std::uint16_t>::ok(static_cast<std::uint16_t>(version.value()));
}

} // namespace unitlink
