/*
 * Plays a unit on the master side of a pseudo-terminal: one thread polls the line, gathers bytes,
 * cuts them into frames and writes back what m_unit answers, while the fault settings drop,
 * damage, delay or withhold replies. start() opens the port and a wake-up pipe before the thread
 * runs, and stop() joins the thread before closing them. Random faults are drawn from one seeded
 * generator by intakeOf() and deliveryOf(), which lets nextReplyMissing() foretell the next
 * outcome from a copy.
 */
#include "SimulatedUnit.h"

#include "RtuFrames.h"
#include "link/UnitConstants.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace unitsim {

namespace {

// A frame whose length is not known ends after this much silence.
constexpr auto kSilence = std::chrono::milliseconds(20);
// How often the line is looked at while nothing happens.
constexpr int kIdlePollMs = 20;
// Paced replies go out in pieces of this many bytes.
constexpr qsizetype kPaceChunk = 16;

// Zero in the options stands for "not set" and selects the value from the unit constants.
std::uint16_t unlockValueOf(const SimulatedUnitOptions &options)
{
    return options.unlockValue != 0 ? options.unlockValue : unitlink::unitConstants().unlockValue;
}

} // namespace

SimulatedUnit::SimulatedUnit(Options options)
    : m_options(options), m_unit(unlockValueOf(options)), m_random(1)
{
}

SimulatedUnit::~SimulatedUnit()
{
    stop();
}

// Stops a running unit first, so it also serves as a restart.
common::Status SimulatedUnit::start()
{
    stop();
    if (const common::Status opened = m_pty.open(); !opened)
        return opened;
    if (::pipe2(m_wake, O_CLOEXEC) != 0) {
        m_pty.close();
        return common::Status::fail(QStringLiteral("No wake-up pipe for the simulated unit."));
    }
    // The seed is read only here; one changed while the unit runs takes effect at the next start.
    m_random.seed(m_unit.faults().seed);
    m_served = 0;
    m_arrived = 0;
    m_logRequests = 0;
    m_logAnswered = 0;
    // Both flags must be set before the thread exists, since serve() tests them at once and would
    // return.
    m_stopping = false;
    m_running = true;
    m_thread = std::thread(&SimulatedUnit::serve, this);
    return common::Status::ok();
}

void SimulatedUnit::stop()
{
    if (m_thread.joinable()) {
        // The flag comes before the byte, so the thread finds it set once woken. Sleeps for pacing
        // or slowness are not cut short; the join waits for them.
        m_stopping = true;
        const char wake = 1;
        (void)!::write(m_wake[1], &wake, 1);
        m_thread.join();
    }
    // The thread polls these descriptors, so they are closed only after the join. Setting them to
    // -1 keeps a second stop() from closing them again.
    for (int &fd : m_wake) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    m_pty.close();
    m_running = false;
}

QString SimulatedUnit::devicePath() const
{
    return m_pty.devicePath();
}

bool SimulatedUnit::portHeldOpen() const
{
    return m_pty.heldOpen();
}

bool SimulatedUnit::running() const
{
    return m_running;
}

// The time characters take on the line, in whole nanoseconds. With 10 bits per character at 9600
// baud, 8 characters take about 8.33 ms. The baud rate must not be zero.
Clock::duration SimulatedUnit::charTime(qsizetype chars) const
{
    using namespace std::chrono;
    return duration_cast<Clock::duration>(
        nanoseconds(1000000000LL * chars * m_options.bitsPerChar / m_options.baud));
}

void SimulatedUnit::waitUntil(Clock::time_point when)
{
    if (when > Clock::now())
        std::this_thread::sleep_until(when);
}

void SimulatedUnit::serve()
{
    QByteArray buffer;
    Clock::time_point firstByte;
    Clock::time_point lastByte;
    while (!m_stopping && m_running) {
        int timeoutMs = kIdlePollMs;
        // Shortens the wait when a command is due sooner: 7 ms left waits 7, an overdue one does
        // not wait, and 500 ms left still waits only 20.
        if (const auto due = m_unit.nextCommandDue()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(*due - Clock::now()).count();
            timeoutMs = static_cast<int>(std::clamp<long long>(left, 0, kIdlePollMs));
        }
        pollfd fds[2] = {{m_pty.masterFd(), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        ::poll(fds, 2, timeoutMs);
        if (fds[1].revents)
            break;
        m_unit.serviceCommands(Clock::now());

        if (fds[0].revents & POLLIN) {
            // Set before the read: otherwise waitUntilIdle() could look between the two and find
            // neither unread bytes nor a busy thread.
            m_busy = true;
            char chunk[512];
            const ssize_t n = ::read(m_pty.masterFd(), chunk, sizeof chunk);
            if (n > 0) {
                // Only the first byte of an empty buffer sets the start time; handle() works out
                // the end of each request from it.
                if (buffer.isEmpty())
                    firstByte = Clock::now();
                lastByte = Clock::now();
                buffer.append(chunk, n);
                m_received += static_cast<std::uint64_t>(n);
            }
        } else if (fds[0].revents & POLLHUP) {
            // Nobody has the port open: what was half sent is gone.
            buffer.clear();
            // A hung-up line makes poll() return at once, so without this pause the loop would
            // spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        // Also checked on rounds that bring no bytes, as that is when a broken-off frame or one of
        // unknown length can end.
        const bool silenceEnded = !buffer.isEmpty() && Clock::now() - lastByte >= kSilence;
        handle(buffer, firstByte, silenceEnded);
        m_busy = false;
    }
}

// Takes complete frames off the front of the buffer until it is empty or the rest must wait for
// more bytes. The caller keeps that rest for the next round.
void SimulatedUnit::handle(QByteArray &buffer, Clock::time_point firstByte, bool silenceEnded)
{
    while (!buffer.isEmpty() && m_running) {
        const FrameStart start = frameAt(buffer);
        const bool known = start.kind == FrameKind::Modbus || start.kind == FrameKind::LogRequest;
        // A read request of which 5 of its 8 bytes are here waits; if silence follows, those 5 are
        // thrown away so that they don't shift the next request.
        if (start.kind == FrameKind::Incomplete || (known && buffer.size() < start.length) ||
            (start.kind == FrameKind::Unknown && !silenceEnded)) {
            if (silenceEnded)
                buffer.clear(); // a frame broken off
            return;
        }
        // A frame of unknown length takes everything that arrived before the silence.
        const qsizetype length = known ? start.length : buffer.size();
        const QByteArray frame = buffer.left(length);
        buffer.remove(0, length);
        // The request has left the line once all its characters have.
        const Clock::time_point requestEnd = firstByte + charTime(length);
        // A second request in the same buffer starts where this one ended: at 9600 baud and 10
        // bits, two of 8 bytes end 8.33 and 16.67 ms after the first byte.
        firstByte = requestEnd;

        const Faults faults = m_unit.faults();
        if (faults.silent) {
            m_logDone += start.kind == FrameKind::LogRequest ? 1 : 0;
            continue;
        }
        // A negative limit never triggers. With 3, three requests are counted and the next one
        // closes the port instead of getting an answer.
        const auto vanishes = [&] {
            return faults.vanishAfterRequests >= 0 && m_served + m_logRequests >= faults.vanishAfterRequests;
        };
        if (start.kind == FrameKind::LogRequest) {
            if (vanishes()) {
                vanish();
                return;
            }
            ++m_logRequests;
            answerLog(m_unit.logAnswer(frame.at(1)), requestEnd, faults);
            ++m_logDone;
            continue;
        }
        const int address = static_cast<std::uint8_t>(frame.at(0));
        // Frames that are damaged or meant for another unit are left out before the counting, so
        // they use up no fault. Address 0 is the Modbus broadcast.
        if (!crcMatches(frame) || (address != m_options.address && address != 0))
            continue;
        if (vanishes()) {
            vanish();
            return;
        }
        Intake intake;
        {
            const std::lock_guard lock(m_randomMutex);
            // m_arrived numbers each request that got this far, even if it is then dropped;
            // m_served numbers only those handed to reply().
            intake = intakeOf(faults, m_arrived++, m_random);
        }
        if (intake == Intake::Unheard || intake == Intake::Dropped)
            continue;
        if (intake == Intake::Busy) {
            // A busy reply skips deliveryOf(), so it is not lost, damaged or late.
            answer(m_unit.busyReply(frame), requestEnd);
            continue;
        }
        QByteArray reply = m_unit.reply(frame);
        // Counted before the reply is looked at, so a request that gets no reply also takes a
        // number in the delivery faults.
        const int served = m_served++;
        if (reply.isEmpty())
            continue;
        Delivery delivery;
        {
            const std::lock_guard lock(m_randomMutex);
            delivery = deliveryOf(faults, served, reply.size(), m_random);
        }
        if (delivery.lost)
            continue;
        // XOR with a value other than zero always changes the byte.
        if (delivery.damagedAt >= 0)
            reply[delivery.damagedAt] ^= 0x5A;
        // A slow unit keeps the line (and what arrives meanwhile) waiting.
        if (delivery.late)
            waitUntil(requestEnd + std::chrono::milliseconds(faults.slowMs));
        answer(reply, requestEnd);
    }
}

void SimulatedUnit::answer(const QByteArray &reply, Clock::time_point requestEnd)
{
    if (reply.isEmpty())
        return;
    // The master side does not block, so a write may take only part of the data; the loop goes on
    // with the rest. A full line is given 100 ms to drain, an interrupted write is repeated, and
    // other errors give up the reply.
    const auto writeAll = [this](const char *data, qsizetype size) {
        while (size > 0 && m_running) {
            const ssize_t n = ::write(m_pty.masterFd(), data, static_cast<size_t>(size));
            if (n > 0) {
                data += n;
                size -= n;
                m_sent += static_cast<std::uint64_t>(n);
            } else if (n < 0 && errno == EAGAIN) {
                pollfd p{m_pty.masterFd(), POLLOUT, 0};
                if (::poll(&p, 1, 100) <= 0 || (p.revents & (POLLHUP | POLLERR)))
                    return; // nobody reads: the reply is lost on the line
            } else if (n < 0 && errno != EINTR) {
                return;
            }
        }
    };
    if (!m_options.paced) {
        writeAll(reply.constData(), reply.size());
        return;
    }
    // The unit answers after the line has been silent for 3.5 characters;
    // each byte reaches the program once its last bit has.
    const Clock::time_point start = std::max(Clock::now(), requestEnd + charTime(7) / 2);
    // A reply of 40 bytes goes out as 16, 16 and 8, due 16, 32 and 40 characters after the start.
    // Each time is measured from the start, so late wake-ups don't add up.
    for (qsizetype done = 0; done < reply.size();) {
        const qsizetype n = std::min(kPaceChunk, reply.size() - done);
        waitUntil(start + charTime(done + n));
        writeAll(reply.constData() + done, n);
        done += n;
    }
}

void SimulatedUnit::answerLog(const QByteArray &text, Clock::time_point requestEnd, const Faults &faults)
{
    // With a value of 2 the first two log requests are answered and later ones get nothing.
    if (faults.muteLogAfter >= 0 && m_logAnswered >= faults.muteLogAfter)
        return;
    ++m_logAnswered;
    if (faults.logBurstBytes <= 0) {
        answer(text, requestEnd);
        return;
    }
    // A unit that writes its log as it reads it from memory sends it in
    // bursts with pauses between them.
    for (qsizetype done = 0; done < text.size() && !m_stopping && m_running; done += faults.logBurstBytes) {
        if (done > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(faults.logBurstGapMs));
        // A text of 1000 bytes in bursts of 300 goes out as 300, 300, 300 and 100; mid() cuts the
        // last one short.
        answer(text.mid(done, faults.logBurstBytes), requestEnd);
    }
}

// Returns true once nothing is unread or being handled, or when the unit has stopped, and false at
// the limit. Part of a frame still waiting in the buffer counts as idle.
bool SimulatedUnit::waitUntilIdle(std::chrono::milliseconds limit) const
{
    const Clock::time_point end = Clock::now() + limit;
    for (;;) {
        // Unread bytes first: the serving thread is busy from before it
        // reads them until it has handled them.
        pollfd unread{m_pty.masterFd(), POLLIN, 0};
        const bool waiting = unread.fd >= 0 && ::poll(&unread, 1, 0) > 0 && (unread.revents & POLLIN);
        if (!m_running || (!waiting && !m_busy))
            return true;
        if (Clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Decides from its arguments alone what becomes of an arriving request. Starting at 3 with a count
// of 2, the requests numbered 3 and 4 go unheard, counting from 0.
SimulatedUnit::Intake SimulatedUnit::intakeOf(const Faults &faults, int arrived, std::mt19937 &random)
{
    if (faults.unheardFrom >= 0 && arrived >= faults.unheardFrom &&
        arrived < faults.unheardFrom + faults.unheard)
        return Intake::Unheard;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    // A rate of zero draws no number, so the faults switched on decide how far the generator
    // moves. Draws lie below 1, so a rate of 1 drops every request that gets here.
    if (faults.dropRate > 0 && chance(random) < faults.dropRate)
        return Intake::Dropped;
    if (faults.busyRate > 0 && chance(random) < faults.busyRate)
        return Intake::Busy;
    return Intake::Served;
}

// Needs a reply of at least one byte, because the damaged position is drawn from 0 to replySize -
// 1.
SimulatedUnit::Delivery SimulatedUnit::deliveryOf(const Faults &faults, int served, qsizetype replySize,
                                                  std::mt19937 &random)
{
    const auto among = [served](int from, int count) {
        return from >= 0 && served >= from && served < from + count;
    };
    Delivery d;
    if (among(faults.loseRepliesFrom, faults.loseReplies)) {
        d.lost = true;
        return d;
    }
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (faults.corruptRate > 0 && chance(random) < faults.corruptRate) {
        std::uniform_int_distribution<qsizetype> position(0, replySize - 1);
        d.damagedAt = position(random);
    }
    // A start of zero or more picks the late replies by number and draws nothing; a negative one
    // leaves it to chance.
    d.late = faults.slowMs > 0 && (faults.slowFrom >= 0 ? among(faults.slowFrom, faults.slowCount)
                                                        : chance(random) < faults.slowRate);
    return d;
}

// Foretells whether the next request will go without a good and timely reply. The answer holds for
// a valid Modbus request to this unit, with no other coming first and the faults unchanged.
bool SimulatedUnit::nextReplyMissing() const
{
    const Faults faults = m_unit.faults();
    if (!m_running || faults.silent)
        return true;
    if (faults.vanishAfterRequests >= 0 && m_served + m_logRequests >= faults.vanishAfterRequests)
        return true;
    // The same choices handle() will make, from a copy of its chances.
    std::mt19937 random;
    {
        const std::lock_guard lock(m_randomMutex);
        // Drawing from a copy leaves the real generator where handle() will go on.
        random = m_random;
    }
    const Intake intake = intakeOf(faults, m_arrived, random);
    // A busy reply is still a reply, so only unheard and dropped requests count as missing.
    if (intake != Intake::Served)
        return intake != Intake::Busy;
    // Where a damaged byte would fall does not change that the reply is
    // missing, so any size will do.
    const Delivery delivery = deliveryOf(faults, m_served, 8, random);
    return delivery.lost || delivery.damagedAt >= 0 || delivery.late;
}

// Runs on the serving thread, so it cannot join it: clearing m_running ends the loops, and stop()
// still has to join the thread and close the pipe.
void SimulatedUnit::vanish()
{
    m_running = false;
    m_pty.close();
}

} // namespace unitsim
