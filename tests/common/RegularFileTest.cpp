/*
 * Checks that a file is read only when it is a regular file within a byte limit, and that a
 * refusal comes back as a Result holding the reason. Plain files are written to temporary folders,
 * while devices, a folder and FIFOs are the paths to be turned away. Calls on a FIFO run under a
 * helper that can release the pipe, since a blocked open would otherwise hang the whole run. The
 * catalogue test shows that the same reason reaches the caller of init.
 */
#include "EndlessFiles.h"
#include "TestEnvironment.h"

#include "common/Catalogue.h"
#include "common/RegularFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString makeFile(const QString &name, const QByteArray &content)
{
    const QString path = testenv::makeTempDir() + "/" + name;
    QFile file(path);
    // A failed open is not reported here. The path is returned all the same, and the caller's read
    // then shows the failure.
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    // The QFile is destroyed on return, which flushes and closes it, so the reader finds the full
    // content.
    return path;
}

} // namespace

TEST(RegularFile, ReadsUpToTheLimitAndRefusesMore)
{
    // The limit is inclusive: 4 bytes pass a limit of 4, and 5 bytes do not.
    struct Case {
        QByteArray content;
        qint64 limit;
        bool read;
    } const cases[] = {
        {"", 4, true},
        {"abcd", 4, true},
        {"abcde", 4, false},
        {QByteArray(200000, 'x'), 200000, true}, // more than one chunk
        {QByteArray(200001, 'x'), 200000, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.size());
        const common::Result<QByteArray> r = common::readRegularFile(makeFile("f", c.content), c.limit);
        EXPECT_EQ(r.isOk(), c.read) << r.error().toStdString();
        if (r) {
            EXPECT_EQ(r.value(), c.content);
        }
    }
}

TEST(RegularFile, RefusesWhatIsNotARegularFile)
{
    for (const QString &path :
         {QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"), testenv::makeTempDir()}) {
        SCOPED_TRACE(path.toStdString());
        const common::Result<QByteArray> r = common::readRegularFile(path, 1024);
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.error().contains("not a regular file")) << r.error().toStdString();
    }
    const common::Result<QByteArray> missing =
        common::readRegularFile(testenv::makeTempDir() + "/none", 1024);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains("Could not open")) << missing.error().toStdString();
}

TEST(RegularFile, AFileThatReportsNoSizeStillEndsAtTheLimit)
{
    // /proc files report a size of 0 whatever they hold.
    const common::Result<QByteArray> r = common::readRegularFile(QStringLiteral("/proc/self/maps"), 16);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().contains("larger than 16 bytes")) << r.error().toStdString();
}

TEST(RegularFile, FifoIsRefusedAtOnce)
{
    testenv::HeldFifo fifo(testenv::makeTempDir() + "/pipe");
    ASSERT_TRUE(fifo.isValid());
    // Starts as a success, so a call that never assigns its result cannot pass for a refusal.
    common::Result<QByteArray> r = common::Result<QByteArray>::ok({});
    EXPECT_TRUE(testenv::endsOnItsOwn([&] { r = common::readRegularFile(fifo.path(), 1024); },
                                      [&] { fifo.release(); }));
    EXPECT_FALSE(r);
}

TEST(Catalogue, FifoCatalogueEndsWithAReason)
{
    testenv::HeldFifo fifo(testenv::makeTempDir() + "/Parvelr3.xml");
    ASSERT_TRUE(fifo.isValid());
    common::Catalogue catalogue;
    common::Status s = common::Status::ok();
    EXPECT_TRUE(testenv::endsOnItsOwn([&] { s = catalogue.init(fifo.path()); }, [&] { fifo.release(); }));
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.error().contains("not a regular file")) << s.error().toStdString();
    EXPECT_FALSE(catalogue.isLoaded());
}
