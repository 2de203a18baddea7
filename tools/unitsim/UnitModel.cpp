/*
 * Holds the simulated unit's registers in a libmodbus mapping and turns request frames into reply
 * bytes, with no line involved. A request is logged, checked against the firmware limit (when
 * strict) and the lock, then applied by libmodbus, whose reply is read back from a socket pair;
 * the effects of word 0, commands and drift follow. A command write only sets a due time, and the
 * command takes effect when serviceCommands is called at or after it. One mutex guards this state,
 * and the private helpers expect their caller to hold it.
 */
#include "UnitModel.h"

#include "common/FileReplace.h"
#include "common/RegularFile.h"
#include "link/UnitMemoryMap.h"

#include <modbus/modbus.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace unitsim {

namespace {

// Past the end of the frame a byte reads as 0, so a short request gives zero fields, not a read
// out of bounds.
int byteAt(const QByteArray &frame, qsizetype i)
{
    return i < frame.size() ? static_cast<std::uint8_t>(frame.at(i)) : 0;
}

int wordAt(const QByteArray &frame, qsizetype i)
{
    return (byteAt(frame, i) << 8) | byteAt(frame, i + 1);
}

// The request log's entry for a Modbus request.
Request requestOf(const QByteArray &frame)
{
    const int function = byteAt(frame, 1);
    const bool memory = function == 3 || function == 6 || function == 16;
    const int address = memory || function == 4 ? wordAt(frame, 2) : 0;
    // Function 6 carries the value to write where the others carry the count, so its count is
    // fixed at 1.
    const int count = function == 6 ? 1 : (memory || function == 4 ? wordAt(frame, 4) : 0);
    return {function, address, count};
}

// The end is left out: address 10 with count 2 covers 10 and 11, not 12; a count of 0 covers
// nothing.
bool covers(int address, int count, int word)
{
    return word >= address && word < address + count;
}

const LogTexts kDefaultTexts{
    "Torvo 60 R3 Control Unit\r\nSimulated unit\r\n",
    "Engine starts: 0\r\nEngine hours: 0\r\n",
    "No events logged.\r\n",
};

} // namespace

UnitModel::UnitModel(std::uint16_t unlockValue) : m_unlockValue(unlockValue), m_texts(kDefaultTexts)
{
    m_map = modbus_mapping_new(0, 0, kWords, 2 * kParameters);
    // The context only composes replies; they are written into a socket
    // pair and read back, so the line can pace, damage or drop them.
    m_ctx = modbus_new_rtu("/dev/null", 9600, 'O', 8, 1);
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, m_replyPipe);
    // Libmodbus writes to end 0 and the replies are read from end 1. The timeout is 1000
    // microseconds; libmodbus sleeps for it when it refuses some requests.
    if (m_ctx) {
        modbus_set_socket(m_ctx, m_replyPipe[0]);
        modbus_set_response_timeout(m_ctx, 0, 1000);
    }
    setFirmware(6, 53);
    setHardwareVersion(3);
}

UnitModel::~UnitModel()
{
    if (m_ctx)
        modbus_free(m_ctx);
    if (m_map)
        modbus_mapping_free(m_map);
    for (const int fd : m_replyPipe)
        if (fd >= 0)
            ::close(fd);
}

std::uint16_t UnitModel::word(int address) const
{
    std::lock_guard lock(m_mutex);
    return address >= 0 && address < kWords ? m_map->tab_registers[address] : 0;
}

Words UnitModel::words(int address, int count) const
{
    std::lock_guard lock(m_mutex);
    Words result;
    for (int i = address; i < address + count; ++i)
        result.push_back(i >= 0 && i < kWords ? m_map->tab_registers[i] : 0);
    return result;
}

void UnitModel::setWord(int address, std::uint16_t value)
{
    setWords(address, Words{value});
}

// Writes straight to the registers, past the lock, the request log and the command handling: a
// command byte set here starts nothing. Words outside the memory are dropped.
void UnitModel::setWords(int address, const Words &values)
{
    std::lock_guard lock(m_mutex);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int target = address + static_cast<int>(i);
        if (target >= 0 && target < kWords)
            m_map->tab_registers[target] = values[i];
    }
}

common::Status UnitModel::loadMemory(const QString &path)
{
    // The file is read before the mutex is taken, so slow storage does not hold up replies, and
    // the registers change only after the size, 14484 bytes, has been checked.
    const common::Result<QByteArray> read = common::readRegularFile(path, 2 * kWords);
    if (!read)
        return common::Status::fail(read.error());
    const QByteArray &bytes = read.value();
    if (bytes.size() != 2 * kWords)
        return common::Status::fail(
            QStringLiteral("%1 is not a unit memory file: it must hold exactly %2 bytes.")
                .arg(path)
                .arg(2 * kWords));
    std::lock_guard lock(m_mutex);
    for (int i = 0; i < kWords; ++i)
        m_map->tab_registers[i] = static_cast<std::uint16_t>(wordAt(bytes, 2 * i));
    return common::Status::ok();
}

common::Status UnitModel::saveMemory(const QString &path) const
{
    QByteArray bytes;
    {
        std::lock_guard lock(m_mutex);
        bytes.reserve(2 * kWords);
        for (int i = 0; i < kWords; ++i) {
            bytes.append(static_cast<char>(m_map->tab_registers[i] >> 8));
            bytes.append(static_cast<char>(m_map->tab_registers[i] & 0xFF));
        }
    }
    return common::replaceFile(path, bytes);
}

std::uint32_t UnitModel::parameter(int number) const
{
    std::lock_guard lock(m_mutex);
    if (number < 0 || number >= kParameters)
        return 0;
    return (std::uint32_t(m_map->tab_input_registers[2 * number]) << 16) |
           m_map->tab_input_registers[2 * number + 1];
}

void UnitModel::setParameter(int number, std::uint32_t value)
{
    std::lock_guard lock(m_mutex);
    if (number < 0 || number >= kParameters)
        return;
    m_map->tab_input_registers[2 * number] = static_cast<std::uint16_t>(value >> 16);
    m_map->tab_input_registers[2 * number + 1] = static_cast<std::uint16_t>(value & 0xFFFF);
}

void UnitModel::setFirmware(int major, int minor)
{
    // 6.53 becomes 0x0635, the major number in bits 8 to 15. imageLimitLocked unpacks it again, so
    // a change here also moves the strict limit.
    setParameter(unitlink::FirmwareVersion, std::uint32_t((major & 0xFF) << 8 | (minor & 0xFF)));
}

void UnitModel::setHardwareVersion(int version)
{
    setParameter(unitlink::HardwareVersion, std::uint32_t(version & 0xFF));
}

// Any state but 0 locks writes at once, but word 0 keeps its value: back at 0, the unit is
// unlocked again if the unlock value still stands there.
void UnitModel::setEngineState(int state)
{
    setParameter(unitlink::EngineState, std::uint32_t(state));
}

void UnitModel::setEngineHours(std::uint32_t hours)
{
    setParameter(unitlink::EngineHours, hours);
}

bool UnitModel::unlocked() const
{
    std::lock_guard lock(m_mutex);
    return unlockedLocked();
}

bool UnitModel::unlockedLocked() const
{
    return m_map->tab_registers[unitlink::kHandshakeWord] == m_unlockValue &&
           m_map->tab_input_registers[2 * unitlink::EngineState + 1] == 0 &&
           m_map->tab_input_registers[2 * unitlink::EngineState] == 0;
}

void UnitModel::setFaults(const Faults &faults)
{
    std::lock_guard lock(m_mutex);
    m_faults = faults;
}

Faults UnitModel::faults() const
{
    std::lock_guard lock(m_mutex);
    return m_faults;
}

void UnitModel::setLogTexts(const LogTexts &texts)
{
    std::lock_guard lock(m_mutex);
    m_texts = texts;
}

LogTexts UnitModel::logTexts() const
{
    std::lock_guard lock(m_mutex);
    return m_texts;
}

void UnitModel::setCommandDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_commandDelay = delay;
}

int UnitModel::imageWords(int major, int minor)
{
    // Firmware from 6.50 on holds the whole image, diagnosis data included.
    if (major < 6 || (major == 6 && minor < 40))
        return 2108;
    if (major == 6 && minor < 50)
        return 5472;
    return kWords;
}

int UnitModel::imageLimitLocked() const
{
    const std::uint32_t version =
        (std::uint32_t(m_map->tab_input_registers[2 * unitlink::FirmwareVersion]) << 16) |
        m_map->tab_input_registers[2 * unitlink::FirmwareVersion + 1];
    return imageWords((version >> 8) & 0xFF, version & 0xFF);
}

QByteArray UnitModel::exceptionReply(const QByteArray &frame, int code)
{
    // The return value is the length written into the socket pair. Exactly that many bytes must be
    // taken out, or the rest would lead the next reply.
    const int sent =
        modbus_reply_exception(m_ctx, reinterpret_cast<const uint8_t *>(frame.constData()), code);
    QByteArray reply(sent > 0 ? sent : 0, '\0');
    if (sent > 0 && ::read(m_replyPipe[1], reply.data(), sent) != sent)
        return QByteArray();
    return reply;
}

QByteArray UnitModel::busyReply(const QByteArray &frame)
{
    std::lock_guard lock(m_mutex);
    if (!m_ctx)
        return QByteArray();
    m_requests.append(requestOf(frame));
    return exceptionReply(frame, kBusyException);
}

QByteArray UnitModel::reply(const QByteArray &frame)
{
    std::lock_guard lock(m_mutex);
    if (!m_ctx || !m_map)
        return QByteArray();
    const Request request = requestOf(frame);
    const int function = request.function;
    const bool write = function == 6 || function == 16;
    const bool memory = write || function == 3;
    const int address = request.address;
    const int count = request.count;
    m_requests.append(request);

    // The limit holds for functions 3, 6 and 16, not for parameter reads. On firmware 6.45 address
    // 5470 with count 2 ends at 5472 and passes; count 3 is refused.
    if (memory && m_faults.strict && address + count > imageLimitLocked())
        return exceptionReply(frame, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
    // Word 0 alone may always be written: that is how the unit is unlocked.
    const bool word0Only = address == unitlink::kHandshakeWord && count == 1;
    // A longer write that starts at word 0 does not count as an unlock and needs a unit that is
    // unlocked already.
    if (write && !word0Only && !unlockedLocked())
        return exceptionReply(frame, kLockedException);

    // This also carries the request out on m_map. For a broadcast libmodbus sends nothing and
    // returns 0, so the reply stays empty although a write has taken effect.
    const int sent = modbus_reply(m_ctx, reinterpret_cast<const uint8_t *>(frame.constData()),
                                  static_cast<int>(frame.size()), m_map);
    QByteArray reply(sent > 0 ? sent : 0, '\0');
    if (sent > 0 && ::read(m_replyPipe[1], reply.data(), sent) != sent)
        reply.clear();

    // The reply is complete by now, so a refused unlock still gets a normal acknowledgement and
    // shows only when word 0 is read.
    if (write && covers(address, count, unitlink::kHandshakeWord))
        takeWord0Locked(m_map->tab_registers[unitlink::kHandshakeWord]);
    if (write)
        afterWriteLocked(address, count);
    // Flipping the lowest bit after the reply makes the next read differ: 4, then 5, then 4. A
    // word just written as 4 reads back as 5.
    if (memory && m_faults.driftingWord >= 0 && m_faults.driftingWord < kWords &&
        covers(address, count, m_faults.driftingWord))
        m_map->tab_registers[m_faults.driftingWord] ^= 1;
    return reply;
}

void UnitModel::takeWord0Locked(std::uint16_t written)
{
    const bool engineStopped = m_map->tab_input_registers[2 * unitlink::EngineState] == 0 &&
                               m_map->tab_input_registers[2 * unitlink::EngineState + 1] == 0;
    // A refused unlock is taken but does not read back.
    if (written == m_unlockValue && (m_faults.refuseUnlock || !engineStopped))
        m_map->tab_registers[unitlink::kHandshakeWord] = 0;
}

void UnitModel::afterWriteLocked(int address, int count)
{
    if (!covers(address, count, unitlink::kCommandByteWord) || m_faults.keepCommandByte)
        return;
    // Only the low byte is the command. A repeated write starts the delay anew, as there is one
    // due time, not a queue.
    const int command = m_map->tab_registers[unitlink::kCommandByteWord] & 0xFF;
    if (command == unitlink::ResetCounters || command == unitlink::DeleteLog)
        m_commandDue = Clock::now() + m_commandDelay;
}

void UnitModel::serviceCommands(Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    if (!m_commandDue || now < *m_commandDue)
        return;
    m_commandDue.reset();
    std::uint16_t &commandWord = m_map->tab_registers[unitlink::kCommandByteWord];
    // The byte is read again at the due time, so a value written during the delay decides what is
    // done.
    const int command = commandWord & 0xFF;
    if (command == unitlink::ResetCounters) {
        // The counters; the stored password and the engine-hours setting stay.
        for (int i = 0; i < 4; ++i)
            m_map->tab_registers[unitlink::kCounterBlockWord + i] = 0;
        for (int i = 8; i < 10; ++i)
            m_map->tab_registers[unitlink::kCounterBlockWord + i] = 0;
    } else if (command == unitlink::DeleteLog) {
        m_texts.log.clear();
    }
    // Clearing the low byte shows that the command is done; the high byte stays, so 0x1201 becomes
    // 0x1200.
    commandWord &= 0xFF00;
}

std::optional<Clock::time_point> UnitModel::nextCommandDue() const
{
    std::lock_guard lock(m_mutex);
    return m_commandDue;
}

QByteArray UnitModel::logAnswer(char letter)
{
    std::lock_guard lock(m_mutex);
    m_requests.append({27, letter, 0});
    switch (letter) {
    case 'I':
        return m_texts.information;
    case 'C':
        return m_texts.counters;
    case 'L':
        return m_texts.log;
    default:
        return QByteArray();
    }
}

QList<Request> UnitModel::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void UnitModel::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

} // namespace unitsim
