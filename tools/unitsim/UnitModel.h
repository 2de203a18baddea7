#pragma once

// The simulated unit's state and rules, without any line: its 7242 words,
// its parameters, the word-0 lock, the commands of the control block, the
// log texts, the request log and the fault modes. Every member may be called
// from any thread.

#include "common/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

typedef struct _modbus modbus_t;
typedef struct _modbus_mapping_t modbus_mapping_t;

namespace unitsim {

using Clock = std::chrono::steady_clock;
using Words = std::vector<std::uint16_t>;

// Ways the unit or its line can fail, all off by default.
struct Faults {
    bool silent = false;          // no answer at all
    int vanishAfterRequests = -1; // the port disappears once this many requests (log ones too) were served
    double corruptRate = 0.0;     // share of replies with one damaged byte
    double dropRate = 0.0;        // share of requests left without reply
    // The replies to requests loseRepliesFrom .. loseRepliesFrom + loseReplies - 1
    // (counted from 0 over the requests the unit carried out since it started)
    // are lost on the line: the unit did what they asked, the program hears
    // nothing.
    int loseRepliesFrom = -1;
    int loseReplies = 1;
    // Slow mode: replies go out slowMs late (after the time the unit takes
    // anyway). With slowFrom >= 0 only the replies to requests slowFrom ..
    // slowFrom + slowCount - 1 (counted as loseRepliesFrom is) are late;
    // otherwise each reply is late by chance, at slowRate.
    int slowMs = 0;
    double slowRate = 1.0;
    int slowFrom = -1;
    int slowCount = 1;
    // Share of requests the unit answers "busy" (exception code 6) without
    // carrying them out.
    double busyRate = 0.0;
    // The requests unheardFrom .. unheardFrom + unheard - 1 (counted from 0
    // over the Modbus requests that reached the unit since it started, these
    // among them) are not heard: not carried out, no reply.
    int unheardFrom = -1;
    int unheard = 1;
    int driftingWord = -1;        // this word changes after every read or write of it
    bool refuseUnlock = false;    // the unlock value never reads back
    bool keepCommandByte = false; // commands are never carried out
    bool strict = false;          // addresses beyond the firmware's image are refused
    int logBurstBytes = 0;        // log answers go out in pieces of this many bytes (0: at once)
    int logBurstGapMs = 0;        // pause between two pieces of a log answer
    int muteLogAfter = -1;        // log requests after this many answered ones get no answer
    std::uint32_t seed = 1;       // of the corrupt, drop, slow and busy choices
};

// One request as it arrived: its function code, first address and count.
// A log request has function 27 and the letter as its address.
struct Request {
    int function = 0;
    int address = 0;
    int count = 0;
    friend bool operator==(const Request &, const Request &) = default;
};

// The texts the unit sends on the log requests.
struct LogTexts {
    QByteArray information;
    QByteArray counters;
    QByteArray log;
};

class UnitModel {
public:
    // The unit's memory and its setup image by firmware are the simulated
    // unit's own, not the program's, so that a test finds the program's
    // map wrong; a test holds them to docs/link-protocol.md.
    static constexpr int kWords = 7242;
    // The words of the setup image a unit of that firmware serves from
    // word 0 (what --strict lets through).
    static int imageWords(int major, int minor);
    // Parameters 0..kParameters-1 are input registers 2n and 2n + 1.
    static constexpr int kParameters = 4096;
    // The exception code of a write while the unit is locked.
    static constexpr int kLockedException = 4;
    // The exception code of a request the unit is too busy to carry out.
    static constexpr int kBusyException = 6;

    // The unlock value is the one word 0 must hold for writes to be taken;
    // any other value written to word 0 (the second handshake value, 0) locks.
    explicit UnitModel(std::uint16_t unlockValue);
    ~UnitModel();
    UnitModel(const UnitModel &) = delete;
    UnitModel &operator=(const UnitModel &) = delete;

    // Memory.
    std::uint16_t word(int address) const;
    Words words(int address, int count) const;
    void setWord(int address, std::uint16_t value);
    void setWords(int address, const Words &values);
    // The memory file: kWords words, each high byte first. A failed save
    // leaves the former file as it was.
    common::Status loadMemory(const QString &path);
    common::Status saveMemory(const QString &path) const;

    // Parameters; setFirmware(6, 53) and the like set parameter 2825.
    std::uint32_t parameter(int number) const;
    void setParameter(int number, std::uint32_t value);
    void setFirmware(int major, int minor);
    void setHardwareVersion(int version);
    void setEngineState(int state);
    void setEngineHours(std::uint32_t hours);

    // The unlock value stands in word 0 and the engine is stopped.
    bool unlocked() const;

    void setFaults(const Faults &faults);
    Faults faults() const;
    void setLogTexts(const LogTexts &texts);
    LogTexts logTexts() const;
    // How long the unit takes to carry out a command.
    void setCommandDelay(std::chrono::milliseconds delay);

    // The reply to a Modbus request whose CRC is right and that is addressed
    // to the unit; empty for a broadcast. Records the request.
    QByteArray reply(const QByteArray &frame);
    // The "busy" reply (exception code 6) to such a request, which is not
    // carried out. Records the request.
    QByteArray busyReply(const QByteArray &frame);
    // The answer to a log request ("I", "C" or "L"). Records the request.
    QByteArray logAnswer(char letter);

    // Carries out the commands that are due; the next one's time, if any.
    void serviceCommands(Clock::time_point now);
    std::optional<Clock::time_point> nextCommandDue() const;

    QList<Request> requests() const;
    void clearRequests();

private:
    int imageLimitLocked() const;
    bool unlockedLocked() const;
    void takeWord0Locked(std::uint16_t written);
    void afterWriteLocked(int address, int count);
    QByteArray exceptionReply(const QByteArray &frame, int code);

    mutable std::mutex m_mutex;
    const std::uint16_t m_unlockValue;
    modbus_t *m_ctx = nullptr;
    modbus_mapping_t *m_map = nullptr;
    int m_replyPipe[2] = {-1, -1};
    Faults m_faults;
    LogTexts m_texts;
    std::chrono::milliseconds m_commandDelay{1000};
    std::optional<Clock::time_point> m_commandDue;
    QList<Request> m_requests;
};

} // namespace unitsim
