#pragma once

// The simulated unit on a new pseudo-terminal: a thread reads what the
// program sends, tells log requests from Modbus RTU frames, answers through
// the UnitModel and puts the reply on the line, paced at the real line speed
// when asked, damaged, dropped or not at all as the faults say.

#include "PseudoTerminal.h"
#include "UnitModel.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace unitsim {

struct SimulatedUnitOptions {
    // The unit's address on the line (the program's "UnitAddress").
    int address = 1;
    // Deliver requests and replies no faster than the line carries them.
    bool paced = false;
    int baud = 9600;
    int bitsPerChar = 11; // start, 8 data, parity, stop
    // The unlock value word 0 must hold for writes; 0 takes the program's
    // own (unitlink::unitConstants(): its settings or the built-in one).
    std::uint16_t unlockValue = 0;
};

class SimulatedUnit {
public:
    using Options = SimulatedUnitOptions;

    explicit SimulatedUnit(Options options = {});
    ~SimulatedUnit();
    SimulatedUnit(const SimulatedUnit &) = delete;
    SimulatedUnit &operator=(const SimulatedUnit &) = delete;

    // Opens a new pseudo-terminal and starts serving it.
    common::Status start();
    // Stops serving and closes the pseudo-terminal.
    void stop();

    QString devicePath() const;
    // True while a program has the port open (see PseudoTerminal::heldOpen).
    bool portHeldOpen() const;
    // False once the port vanished (a fault) or the unit was stopped.
    bool running() const;

    UnitModel &unit() { return m_unit; }
    const UnitModel &unit() const { return m_unit; }

    // Bytes that crossed the line, both ways.
    std::uint64_t bytesReceived() const { return m_received; }
    std::uint64_t bytesSent() const { return m_sent; }
    // Log requests the unit is through with: answered in full, or left
    // unanswered by a fault.
    std::uint64_t logRequestsDone() const { return m_logDone; }
    // True when the next Modbus request that reaches the unit gets no
    // sound reply in time: the unit is silent or gone, its port vanishes
    // at that request, or the faults leave it unheard, drop it, lose,
    // damage or delay its reply, the chance choices drawn ahead exactly
    // as the unit will draw them. A busy reply counts as a reply. Asked
    // while the unit is idle (waitUntilIdle) and before the request is
    // sent, it speaks for that request.
    bool nextReplyMissing() const;
    // Waits until the unit is through with every request that has reached
    // its line: none waits unread, none is being handled. False when that
    // takes longer than the limit.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;

private:
    // What the faults make of a Modbus request the unit hears, in the
    // order the unit acts on it; the chances are drawn from the random
    // source given, so that nextReplyMissing draws them as handle does.
    enum class Intake { Unheard, Dropped, Busy, Served };
    struct Delivery {
        bool lost = false;
        qsizetype damagedAt = -1; // the byte of the reply that is damaged
        bool late = false;
    };
    static Intake intakeOf(const Faults &faults, int arrived, std::mt19937 &random);
    static Delivery deliveryOf(const Faults &faults, int served, qsizetype replySize, std::mt19937 &random);

    void serve();
    void handle(QByteArray &buffer, Clock::time_point firstByte, bool silenceEnded);
    void answer(const QByteArray &reply, Clock::time_point requestEnd);
    void answerLog(const QByteArray &text, Clock::time_point requestEnd, const Faults &faults);
    void waitUntil(Clock::time_point when);
    Clock::duration charTime(qsizetype chars) const;
    void vanish();

    Options m_options;
    UnitModel m_unit;
    PseudoTerminal m_pty;
    std::thread m_thread;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_busy{false};
    std::atomic<std::uint64_t> m_received{0};
    std::atomic<std::uint64_t> m_sent{0};
    std::atomic<std::uint64_t> m_logDone{0};
    std::atomic<int> m_served{0};
    std::atomic<int> m_arrived{0};
    std::atomic<int> m_logRequests{0};
    int m_logAnswered = 0;
    mutable std::mutex m_randomMutex;
    std::mt19937 m_random;
};

} // namespace unitsim
