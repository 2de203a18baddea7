// The simulated unit's own behaviour: what tests of the program rely on.
#include "SimulatedUnitFixture.h"

#include "TestEnvironment.h"
#include "link/UnitConstants.h"
#include "unitsim/RtuFrames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The simulated unit seen from its line.
using SimulatedUnitLine = SimulatedUnitTest;

// The raw line as the log download sees it.
class RawLine {
public:
    explicit RawLine(const QString &device)
    {
        m_fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        termios tio{};
        if (m_fd >= 0 && ::tcgetattr(m_fd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(m_fd, TCSANOW, &tio);
        }
    }
    ~RawLine()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    void send(const QByteArray &bytes)
    {
        ASSERT_EQ(::write(m_fd, bytes.constData(), bytes.size()), bytes.size());
    }
    // The next count bytes, fewer only when the line hangs. Whether
    // anything else came shows in what the next read gets: a test that
    // expects no answer sends a request that gets one after it.
    QByteArray receive(qsizetype count)
    {
        QByteArray got;
        QElapsedTimer hang;
        hang.start();
        pollfd p{m_fd, POLLIN, 0};
        while (got.size() < count && !hang.hasExpired(testenv::kHangMs) && ::poll(&p, 1, 100) >= 0) {
            if (!(p.revents & POLLIN))
                continue;
            char chunk[256];
            const ssize_t n = ::read(m_fd, chunk, std::min<std::size_t>(sizeof chunk, count - got.size()));
            if (n <= 0)
                break;
            got.append(chunk, n);
        }
        return got;
    }

private:
    int m_fd = -1;
};

TEST_F(SimulatedUnitLine, LogRequestsAreAnsweredWithTheirTexts)
{
    unit().setLogTexts({"info\r\n", "counters\r\n", "event 1\r\nevent 2\r\n"});
    RawLine line(sim->devicePath());
    ASSERT_TRUE(line.isOpen());
    const struct {
        char letter;
        QByteArray answer;
    } cases[] = {{'I', "info\r\n"}, {'C', "counters\r\n"}, {'L', "event 1\r\nevent 2\r\n"}};
    for (const auto &c : cases) {
        line.send(QByteArray(1, unitsim::kEscape) + c.letter);
        EXPECT_EQ(line.receive(c.answer.size()), c.answer) << c.letter;
    }
    EXPECT_EQ(unit().requests().size(), 3);
    EXPECT_EQ(unit().requests().at(1), (unitsim::Request{27, 'C', 0}));
}

TEST_F(SimulatedUnitLine, TellsAnRtuFrameFromALogRequestOnTheSameLine)
{
    RawLine line(sim->devicePath());
    // Read parameter 2825 (input registers 5650, 5651), then the log.
    const QByteArray request = unitsim::withCrc(QByteArray::fromHex("01041612"
                                                                    "0002"));
    line.send(request + QByteArray("\x1bL"));
    const QByteArray got = line.receive(9 + unit().logTexts().log.size());
    ASSERT_GE(got.size(), 9);
    EXPECT_TRUE(unitsim::crcMatches(got.left(9)));
    EXPECT_EQ(got.mid(3, 4).toHex(), "00000635") << "firmware 6.53";
    EXPECT_EQ(got.mid(9), unit().logTexts().log);
}

TEST_F(SimulatedUnitLine, DamagedOrForeignFramesGetNoAnswer)
{
    unit().setWord(0, 0x1234);
    unit().setWord(9, 0x5678);
    RawLine line(sim->devicePath());
    QByteArray damaged = unitsim::withCrc(QByteArray::fromHex("010300000001"));
    damaged[3] = 9;
    line.send(damaged);
    line.send(unitsim::withCrc(QByteArray::fromHex("020300090001")));
    // The first answer is the one to the last request: the two before it
    // got none.
    line.send(unitsim::withCrc(QByteArray::fromHex("010300000001")));
    EXPECT_EQ(line.receive(7).toHex(), unitsim::withCrc(QByteArray::fromHex("0103021234")).toHex());
    EXPECT_EQ(unit().requests(), (QList<unitsim::Request>{{3, 0, 1}}));
}

TEST_F(SimulatedUnitLine, WritesWhileLockedGetAnExceptionButWord0IsAlwaysTaken)
{
    RawLine line(sim->devicePath());
    line.send(unitsim::withCrc(QByteArray::fromHex("010600050001")));
    EXPECT_EQ(line.receive(5).toHex(), unitsim::withCrc(QByteArray::fromHex("018604")).toHex());
    line.send(unitsim::withCrc(QByteArray::fromHex("010600001234")));
    EXPECT_EQ(line.receive(8).size(), 8);
    EXPECT_EQ(unit().word(0), 0x1234);
    EXPECT_FALSE(unit().unlocked());
}

TEST_F(SimulatedUnitLine, CommandsAreCarriedOutWithinTheirDelay)
{
    const std::uint16_t unlock = unitlink::unitConstants().unlockValue;
    unit().setWords(0, {unlock, 0, 0x0500});
    unit().setWords(1536, {1, 2, 3, 4, 0x4142, 0x4344, 0x4546, 0x4748, 9, 10, 11, 12});
    RawLine line(sim->devicePath());
    // Write words 0..2: the unlock value, 0 and command 72 (0x48).
    const QByteArray write = QByteArray::fromHex("01100000000306") + QByteArray(1, char(unlock >> 8)) +
                             QByteArray(1, char(unlock & 0xFF)) + QByteArray::fromHex("00000548");
    line.send(unitsim::withCrc(write));
    EXPECT_EQ(line.receive(8).size(), 8);
    QElapsedTimer hang;
    hang.start();
    while ((unit().word(2) & 0xFF) != 0 && !hang.hasExpired(testenv::kHangMs))
        QThread::msleep(5);
    EXPECT_EQ(unit().word(2), 0x0500);
    EXPECT_EQ(unit().words(1536, 12),
              (unitsim::Words{0, 0, 0, 0, 0x4142, 0x4344, 0x4546, 0x4748, 0, 0, 11, 12}))
        << "counters reset; password and engine-hours setting kept";
}

TEST_F(SimulatedUnitLine, MemoryFileRoundTripAndBadFilesAreRefused)
{
    const QString dir = testenv::makeTempDir();
    const QString path = QDir(dir).filePath("memory.bin");
    unit().setWords(7240, {0xBEEF, 0x0102});
    ASSERT_TRUE(unit().saveMemory(path));
    EXPECT_EQ(QFile(path).size(), 14484);

    unitsim::UnitModel other(1);
    ASSERT_TRUE(other.loadMemory(path));
    EXPECT_EQ(other.words(7240, 2), (unitsim::Words{0xBEEF, 0x0102}));

    QFile shortFile(QDir(dir).filePath("short.bin"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(100, '\1'));
    shortFile.close();
    const common::Status refused = other.loadMemory(shortFile.fileName());
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains("14484"));
    EXPECT_EQ(other.word(7240), 0xBEEF) << "a refused file changes nothing";
    EXPECT_FALSE(other.saveMemory(QDir(dir).filePath("missing/folder/memory.bin")));
}

TEST_F(SimulatedUnitLine, APacedLineTakesItsCharacterTime)
{
    unitsim::SimulatedUnit::Options paced;
    paced.paced = true;
    restart(paced);
    RawLine line(sim->devicePath());
    QElapsedTimer clock;
    clock.start();
    line.send(unitsim::withCrc(QByteArray::fromHex("01030000007D"))); // 125 words
    const QByteArray reply = line.receive(255);
    const qint64 ms = clock.elapsed();
    EXPECT_EQ(reply.size(), 255);
    // 8 + 3.5 + 255 characters of 11 bits at 9600 baud at the least; how
    // much longer a busy machine takes is the line benchmark's business.
    EXPECT_GE(ms, 295);
    EXPECT_EQ(sim->bytesReceived(), 8u);
    EXPECT_EQ(sim->bytesSent(), 255u);
}

// What the unit says of the next request before it is sent is what becomes
// of it: the test links give a reply that will come all the time a busy
// machine may need, and only a missing one the short time.
TEST_F(SimulatedUnitLine, ItKnowsBeforehandWhichRequestsGetNoSoundReply)
{
    const QByteArray request = unitsim::withCrc(QByteArray::fromHex("010300000001"));
    const struct {
        const char *name;
        std::function<void(unitsim::Faults &)> faults;
        int requests;
        // The requests that get no reply or a damaged one; none: some by
        // chance, which the unit must have foretold.
        std::optional<QList<int>> unanswered;
        // Those answered late, which only the unit can tell.
        QList<int> late;
    } cases[] = {
        {"no faults", [](unitsim::Faults &) {}, 3, QList<int>{}, {}},
        {"silent", [](unitsim::Faults &f) { f.silent = true; }, 2, QList<int>{0, 1}, {}},
        {"unheard",
         [](unitsim::Faults &f) {
             f.unheardFrom = 1;
             f.unheard = 2;
         },
         4,
         QList<int>{1, 2},
         {}},
        {"a reply lost", [](unitsim::Faults &f) { f.loseRepliesFrom = 2; }, 4, QList<int>{2}, {}},
        {"a reply late",
         [](unitsim::Faults &f) {
             f.slowMs = 20;
             f.slowFrom = 1;
         },
         3,
         QList<int>{},
         {1}},
        {"the port vanishes", [](unitsim::Faults &f) { f.vanishAfterRequests = 2; }, 3, QList<int>{2}, {}},
        {"dropped, damaged or busy by chance",
         [](unitsim::Faults &f) {
             f.dropRate = 0.3;
             f.corruptRate = 0.3;
             f.busyRate = 0.2;
             f.seed = 11;
         },
         40,
         std::nullopt,
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        restart({});
        setFaults(c.faults);
        sim->stop(); // the chance choices start with the unit
        ASSERT_TRUE(sim->start());
        RawLine line(sim->devicePath());
        ASSERT_TRUE(line.isOpen());
        QList<int> foretold;
        QList<int> unanswered;
        for (int i = 0; i < c.requests; ++i) {
            ASSERT_TRUE(sim->waitUntilIdle(std::chrono::milliseconds(testenv::kHangMs)));
            if (sim->nextReplyMissing())
                foretold << i;
            const std::uint64_t received = sim->bytesReceived();
            const std::uint64_t sent = sim->bytesSent();
            line.send(request);
            // Idle again once the unit has read the request and is through
            // with it.
            QElapsedTimer hang;
            hang.start();
            while (sim->running() && sim->bytesReceived() < received + std::uint64_t(request.size()) &&
                   !hang.hasExpired(testenv::kHangMs))
                QThread::msleep(1);
            ASSERT_TRUE(sim->waitUntilIdle(std::chrono::milliseconds(testenv::kHangMs)));
            const QByteArray reply = line.receive(qsizetype(sim->bytesSent() - sent));
            if (reply.isEmpty() || !unitsim::crcMatches(reply))
                unanswered << i;
        }
        QList<int> missing = unanswered + c.late;
        std::sort(missing.begin(), missing.end());
        EXPECT_EQ(foretold, missing);
        if (c.unanswered)
            EXPECT_EQ(unanswered, *c.unanswered);
        else
            EXPECT_TRUE(!unanswered.isEmpty() && unanswered.size() < c.requests) << "some of each";
    }
}

// The simulated unit keeps the unit's memory sizes of its own, so that a
// wrong size in the program's map shows in a test instead of agreeing with
// it; the protocol document is what both answer to.
TEST(SimulatedUnitMemory, ItsSizesAreTheDocumentedOnes)
{
    QFile doc(QStringLiteral(PARVEL_SOURCE_DIR "/docs/link-protocol.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(doc.readAll()).simplified();
    const auto memory = QRegularExpression(QStringLiteral("Memory: the (\\d+) words")).match(text);
    ASSERT_TRUE(memory.hasMatch()) << "docs/link-protocol.md no longer tells the simulated unit's memory";
    EXPECT_EQ(unitsim::UnitModel::kWords, memory.captured(1).toInt());

    const auto strict = QRegularExpression(QStringLiteral("setup image, (\\d+) words below (\\d+)\\.(\\d+), "
                                                          "(\\d+) below (\\d+)\\.(\\d+), else (\\d+),"))
                            .match(text);
    ASSERT_TRUE(strict.hasMatch()) << "docs/link-protocol.md no longer tells what --strict lets through";
    const auto number = [&](int n) { return strict.captured(n).toInt(); };
    const int oldest = number(1), middle = number(4), newest = number(7);
    const int major1 = number(2), minor1 = number(3), major2 = number(5), minor2 = number(6);
    const struct {
        int major;
        int minor;
        int words;
    } cases[] = {
        {major1 - 1, 99, oldest}, {major1, 5, oldest},          {major1, minor1 - 1, oldest},
        {major1, minor1, middle}, {major2, minor2 - 1, middle}, {major2, minor2, newest},
        {major2 + 1, 0, newest},
    };
    for (const auto &c : cases)
        EXPECT_EQ(unitsim::UnitModel::imageWords(c.major, c.minor), c.words) << c.major << "." << c.minor;
    EXPECT_EQ(newest, unitsim::UnitModel::kWords);
}

} // namespace
