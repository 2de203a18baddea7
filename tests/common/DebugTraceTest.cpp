/*
 * Checks the text of trace lines and the channel that sends them over a local socket. Viewer plays
 * the receiving end: it listens under a unique name, accepts the channel's connection when a line
 * is first asked for and cuts the byte stream into records. A channel looks for its viewer once,
 * at its first use, and keeps the result, so a test must start the viewer before it uses the
 * channel.
 */
#include "common/DebugTrace.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLocale>
#include <QPoint>
#include <QUuid>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString uniqueServerName()
{
    return "parvel-trace-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A trace viewer: accepts one connection and reads whole records.
class Viewer {
public:
    explicit Viewer(const QString &name)
    {
        // A socket left under this name by an ended process would make listen fail on Unix.
        QLocalServer::removeServer(name);
        listening = server.listen(name);
    }

    // The next line sent, or an empty text when none comes (a hang).
    QString nextLine(int timeoutMs = testenv::kHangMs)
    {
        if (!connection) {
            if (!server.waitForNewConnection(timeoutMs))
                return QString();
            // The socket belongs to the server and is deleted with it.
            connection = server.nextPendingConnection();
        }
        // A record is a 4-byte tag, a 4-byte length and the text, both numbers lowest byte first.
        // The length is read only once 8 bytes are there, and the loop goes on because a record
        // may arrive in pieces.
        while (buffer.size() < 8 ||
               buffer.size() < 8 + qsizetype(qFromLittleEndian<quint32>(buffer.constData() + 4))) {
            if (!connection->waitForReadyRead(timeoutMs))
                return QString();
            buffer += connection->readAll();
        }
        EXPECT_EQ(qFromLittleEndian<quint32>(buffer.constData()), 0u); // data tag
        const qsizetype length = qFromLittleEndian<quint32>(buffer.constData() + 4);
        const QString line = QString::fromLocal8Bit(buffer.mid(8, length));
        // Removes this record only, since one read may already have brought the next.
        buffer.remove(0, 8 + length);
        return line;
    }

    // Tells whether a channel has connected, waiting up to the given time if none was accepted
    // yet.
    bool hasConnection(int timeoutMs) { return connection || server.waitForNewConnection(timeoutMs); }

    QLocalServer server;
    QLocalSocket *connection = nullptr;
    QByteArray buffer;
    bool listening = false;
};

} // namespace

TEST(DebugTrace, LineFormat)
{
    // Keeps the default locale for the end of the test; the C locale makes the expected texts
    // independent of the machine.
    QLocale saved;
    QLocale::setDefault(QLocale::c());
    const QDateTime time(QDate(2009, 8, 19), QTime(14, 30, 15));
    // A tab follows each item, so an empty item leaves a lone tab and an empty list leaves
    // nothing. Nested lists are flattened: {1, "b"} becomes 1, tab, b, tab.
    const struct {
        QVariantList items;
        const char *line;
    } cases[] = {
        {{"Start"}, "ParvelR3: 4096: 77: 20090819 143015: Start\t"},
        {{"Start", 5}, "ParvelR3: 4096: 77: 20090819 143015: Start\t5\t"},
        {{}, "ParvelR3: 4096: 77: 20090819 143015: "},
        {{""}, "ParvelR3: 4096: 77: 20090819 143015: \t"},
        {{"max", 8191.875, QVariantList{1, "b"}, QStringList{"c"}},
         "ParvelR3: 4096: 77: 20090819 143015: max\t8191.875\t1\tb\tc\t"},
        // An item that cannot be turned into text is passed over.
        {{"a", QVariant(QPoint(1, 2)), "b"}, "ParvelR3: 4096: 77: 20090819 143015: a\tb\t"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::trace::traceLineText("ParvelR3", 4096, 77, time, c.items), c.line);
    // Single-digit months, days and times are padded with a zero.
    const QDateTime early(QDate(2010, 1, 2), QTime(3, 4, 5));
    EXPECT_EQ(common::trace::traceLineText("P", 0, 0, early, {}), "P: 0: 0: 20100102 030405: ");
    QLocale::setDefault(saved);
}

TEST(DebugTrace, SendsRecordsToARunningViewer)
{
    const QString name = uniqueServerName();
    Viewer viewer(name);
    ASSERT_TRUE(viewer.listening);

    common::trace::TraceChannel channel(name);
    ASSERT_TRUE(channel.traceWindowPresent());
    channel.trace({"Start", 5});
    channel.trace({"Second"});

    // The viewer accepts the connection only here, after both records were sent, so sending must
    // not depend on a viewer that is already reading.
    const QString first = viewer.nextLine();
    EXPECT_TRUE(first.startsWith("common_tests: ")) << first.toStdString();
    EXPECT_TRUE(first.contains(": " + QString::number(QCoreApplication::applicationPid()) + ": "));
    EXPECT_TRUE(first.endsWith(": Start\t5\t")) << first.toStdString();
    EXPECT_TRUE(viewer.nextLine().endsWith(": Second\t"));
    EXPECT_EQ(channel.searchCount(), 1);
}

TEST(DebugTrace, WithoutAViewerTheSearchRunsOnceAndLaterViewersAreNotFound)
{
    const QString name = uniqueServerName();
    common::trace::TraceChannel channel(name);
    // This call makes the search and finds nothing; the viewer started below comes too late for
    // this channel.
    channel.trace({"before"});
    EXPECT_FALSE(channel.traceWindowPresent());

    Viewer late(name);
    ASSERT_TRUE(late.listening);
    channel.trace({"after"});
    EXPECT_FALSE(channel.traceWindowPresent());
    EXPECT_EQ(channel.searchCount(), 1);
    // No connection is expected, so the wait is kept short.
    EXPECT_FALSE(late.hasConnection(200));
}

TEST(DebugTrace, AViewerThatWentAwayIsPassedOverQuietly)
{
    const QString name = uniqueServerName();
    auto viewer = std::make_unique<Viewer>(name);
    ASSERT_TRUE(viewer->listening);
    common::trace::TraceChannel channel(name);
    channel.trace({"one"});
    // Reading a line proves that the connection stood before the viewer goes away.
    EXPECT_FALSE(viewer->nextLine().isEmpty());
    viewer.reset();

    // A closed peer may be noticed only after some writes, so one call would not be enough to meet
    // the failure.
    for (int i = 0; i < 50; ++i)
        channel.trace({"gone", i});
    // The loss of the viewer must not start a new search.
    EXPECT_EQ(channel.searchCount(), 1);
}

TEST(DebugTrace, TheProgramsChannelLooksForTheViewerByItsName)
{
    EXPECT_STREQ(common::trace::kTraceWindowName, "VEXTRACER_TRACEWIN");
    EXPECT_EQ(common::trace::kSendTimeoutMs, 5000);
}
