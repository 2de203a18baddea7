/*
 * Builds a path of a chosen kind in a fresh folder and checks how a reader or writer of the
 * program treats it. The KindOfPath constructor makes the node and then takes a snapshot, which
 * unchanged() compares with a later one. readRefusedAtOnce and writeRefused run the action through
 * endsOnItsOwn, with KindOfPath::release as the way out of a hang, and judge the returned reason
 * with refusedWithReason. checkRead and checkWrite are the test bodies over these, and look at
 * unavailable() before they use the path.
 */
#include "PathKinds.h"

#include "TestEnvironment.h"

#include "common/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace testenv {

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The device that never ends: a reader that does not look at what it
// opened reads until its limit.
bool makeDevice(const QString &path)
{
    // mknod fails without the privilege to make device nodes; deviceAt turns that into
    // m_unavailable, and the checks turn it into a skip.
    return ::mknod(native(path).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
}

// What is compared to tell whether a path was touched. The inode shows a file replaced by another
// with the same bytes, and a missing path equals only another missing path.
struct NodeState {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;
    QByteArray bytes;
    QByteArray linkText;

    friend bool operator==(const NodeState &, const NodeState &) = default;
};

NodeState nodeState(const QString &path)
{
    NodeState s;
    struct stat info {};
    // lstat does not follow a link, so a link is recorded as itself; snapshot() records its target
    // separately.
    if (::lstat(native(path).constData(), &info) != 0)
        return s;
    s.exists = true;
    s.mode = info.st_mode;
    s.inode = info.st_ino;
    s.device = info.st_rdev;
    // Only a regular file is opened: reading a held pipe or an endless device here would not come
    // to an end.
    if (S_ISREG(info.st_mode))
        s.bytes = readAll(path);
    if (S_ISLNK(info.st_mode))
        s.linkText = native(QFile::symLinkTarget(path));
    return s;
}

QStringList everyName(const QString &folder)
{
    // QDir::System is needed for pipes and device nodes to be listed. The fixed sort order lets
    // two lists be compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

::testing::AssertionResult refusedWithReason(const KindOfPath &path, const QString &reason)
{
    if (reason.isEmpty())
        return ::testing::AssertionFailure() << "it was taken";
    // For a link this is the link's own name, the one the action was given, and not "target".
    const QString name = QFileInfo(path.path()).fileName();
    if (!reason.contains(name))
        return ::testing::AssertionFailure()
               << "the reason does not name " << name.toStdString() << ": " << reason.toStdString();
    const QString word = refusalWord(path.kind());
    if (!word.isEmpty() && !reason.contains(word))
        return ::testing::AssertionFailure()
               << "the reason does not say \"" << word.toStdString() << "\": " << reason.toStdString();
    return ::testing::AssertionSuccess() << reason.toStdString();
}

} // namespace

// SwappedForFifo answers "pipe" because a pipe is what stands at the path by the time it is
// opened. An empty word makes refusedWithReason skip the check of the wording.
QString refusalWord(PathKind kind)
{
    switch (kind) {
    case PathKind::Fifo:
    case PathKind::LinkToFifo:
    case PathKind::SwappedForFifo:
        return QStringLiteral("pipe");
    case PathKind::Device:
    case PathKind::LinkToDevice:
        return QStringLiteral("device");
    case PathKind::Folder:
    case PathKind::LinkToFolder:
        return QStringLiteral("folder");
    case PathKind::TooLarge:
        return QStringLiteral("larger than");
    case PathKind::Regular:
    case PathKind::LinkToRegular:
        break;
    }
    return QString();
}

// State of the folder at one moment. For kinds without a link nothing is named "target", so linked
// keeps exists == false in both snapshots and compares equal.
struct KindOfPath::Snapshot {
    QStringList names;
    NodeState path;
    NodeState linked;
};

std::string pathKindName(PathKind kind)
{
    switch (kind) {
    case PathKind::Regular:
        return "Regular";
    case PathKind::Fifo:
        return "Fifo";
    case PathKind::Device:
        return "Device";
    case PathKind::Folder:
        return "Folder";
    case PathKind::LinkToRegular:
        return "LinkToRegular";
    case PathKind::LinkToFifo:
        return "LinkToFifo";
    case PathKind::LinkToDevice:
        return "LinkToDevice";
    case PathKind::LinkToFolder:
        return "LinkToFolder";
    case PathKind::SwappedForFifo:
        return "SwappedForFifo";
    case PathKind::TooLarge:
        return "TooLarge";
    }
    return "Unknown";
}

const std::vector<PathKind> &kindsReadersRefuse()
{
    static const std::vector<PathKind> kinds{
        PathKind::Fifo,         PathKind::Device,       PathKind::Folder,         PathKind::LinkToFifo,
        PathKind::LinkToDevice, PathKind::LinkToFolder, PathKind::SwappedForFifo, PathKind::TooLarge};
    return kinds;
}

const std::vector<PathKind> &kindsWritersRefuse()
{
    static const std::vector<PathKind> kinds{PathKind::Fifo,         PathKind::Device,
                                             PathKind::Folder,       PathKind::LinkToFifo,
                                             PathKind::LinkToDevice, PathKind::LinkToFolder};
    return kinds;
}

// m_path is built from m_folder, so m_folder must stay declared before it in the class.
KindOfPath::KindOfPath(PathKind kind, const QString &fileName, const QByteArray &content, qint64 readLimit)
    : m_kind(kind), m_folder(makeTempDir()), m_path(m_folder + QLatin1Char('/') + fileName)
{
    // Every link kind points at this name; snapshot() and checkWrite spell it out again, so a
    // change here must be made there too.
    const QString target = m_folder + QStringLiteral("/target");
    // No link is made when the target failed, which keeps the reason that deviceAt stored.
    const auto linkTo = [&](bool made) {
        if (made && !QFile::link(target, m_path))
            m_unavailable = QStringLiteral("the link could not be made");
    };
    const auto fifoAt = [&](const QString &where) {
        m_fifo = std::make_unique<HeldFifo>(where);
        return m_fifo->isValid();
    };
    const auto deviceAt = [&](const QString &where) {
        if (!makeDevice(where))
            m_unavailable = QStringLiteral("a device node can be made only by root");
        return m_unavailable.isEmpty();
    };
    switch (kind) {
    case PathKind::Regular:
        writeAll(m_path, content);
        break;
    case PathKind::Fifo:
        fifoAt(m_path);
        break;
    case PathKind::Device:
        deviceAt(m_path);
        break;
    case PathKind::Folder:
        // mkpath makes the folder and a child in one call, so the folder is not empty.
        QDir().mkpath(m_path + QStringLiteral("/inside"));
        break;
    case PathKind::LinkToRegular:
        linkTo(writeAll(target, content));
        break;
    case PathKind::LinkToFifo:
        linkTo(fifoAt(target));
        break;
    case PathKind::LinkToDevice:
        linkTo(deviceAt(target));
        break;
    case PathKind::LinkToFolder:
        linkTo(QDir().mkpath(target + QStringLiteral("/inside")));
        break;
    case PathKind::SwappedForFifo:
        writeAll(m_path, content);
        // The hook ignores opens of other paths, and once m_fifo is set it leaves the pipe alone,
        // so the swap happens once. It captures this, and m_swap is declared last so that it is
        // destroyed before the members the hook uses.
        m_swap = common::testing::beforeOpenSeam().install([this](const QString &opened) {
            if (opened != m_path || m_fifo)
                return;
            // mkfifo fails on an existing name, so the regular file has to go first.
            QFile::remove(m_path);
            m_fifo = std::make_unique<HeldFifo>(m_path);
        });
        break;
    case PathKind::TooLarge:
        // One byte over the limit: a readLimit of 1024 gives 1025 bytes, the smallest file that is
        // too large.
        writeAll(m_path, QByteArray(readLimit + 1, 'x'));
        break;
    }
    // Must come after the switch, so that it records the finished node. For SwappedForFifo it
    // records the regular file, so unchanged() is false once the swap has happened.
    m_made = std::make_unique<Snapshot>(snapshot());
}

// Defaulted here and not in the header, because unique_ptr needs the complete Snapshot to delete
// it.
KindOfPath::~KindOfPath() = default;

KindOfPath::Snapshot KindOfPath::snapshot() const
{
    Snapshot s;
    s.names = everyName(m_folder);
    s.path = nodeState(m_path);
    s.linked = nodeState(m_folder + QStringLiteral("/target"));
    return s;
}

bool KindOfPath::unchanged() const
{
    const Snapshot now = snapshot();
    return now.names == m_made->names && now.path == m_made->path && now.linked == m_made->linked;
}

void KindOfPath::release()
{
    // Kinds without a pipe have no m_fifo, and for them release() does nothing.
    if (m_fifo)
        m_fifo->release();
}

::testing::AssertionResult readRefusedAtOnce(KindOfPath &path, const FileAction &read)
{
    // Written by the worker thread; endsOnItsOwn joins that thread before it returns, so reason
    // can be read afterwards without a lock.
    QString reason;
    if (!endsOnItsOwn([&] { reason = read(path.path()); }, [&] { path.release(); }))
        return ::testing::AssertionFailure() << "the read waited on the file instead of ending";
    return refusedWithReason(path, reason);
}

::testing::AssertionResult writeRefused(KindOfPath &path, const FileAction &write)
{
    QString reason;
    if (!endsOnItsOwn([&] { reason = write(path.path()); }, [&] { path.release(); }))
        return ::testing::AssertionFailure() << "the write waited on the file instead of ending";
    ::testing::AssertionResult refused = refusedWithReason(path, reason);
    // A wrong or missing reason is reported first; the state of the path is compared only after a
    // proper refusal.
    if (!refused)
        return refused;
    if (!path.unchanged())
        return ::testing::AssertionFailure() << "the path or its folder changed: " << reason.toStdString();
    return refused;
}

void PrintTo(const FileReader &reader, std::ostream *os)
{
    *os << reader.name;
}

void PrintTo(const FileWriter &writer, std::ostream *os)
{
    *os << writer.name;
}

// runTests rejects parametrized tests whose last name part is a number, so the table needs this
// generator; the kind's name at the end keeps that part from being one.
std::string readCaseName(const ::testing::TestParamInfo<ReadCase> &info)
{
    return std::get<0>(info.param).name + "_" + pathKindName(std::get<1>(info.param));
}

std::string writeCaseName(const ::testing::TestParamInfo<WriteCase> &info)
{
    return std::get<0>(info.param).name + "_" + pathKindName(std::get<1>(info.param));
}

std::vector<PathKind> kindsReadersMeet()
{
    // The two kinds that succeed plus the eight refused ones give ten cases for each reader.
    std::vector<PathKind> kinds{PathKind::Regular, PathKind::LinkToRegular};
    kinds.insert(kinds.end(), kindsReadersRefuse().begin(), kindsReadersRefuse().end());
    return kinds;
}

std::vector<PathKind> kindsWritersMeet()
{
    std::vector<PathKind> kinds{PathKind::Regular, PathKind::LinkToRegular};
    kinds.insert(kinds.end(), kindsWritersRefuse().begin(), kindsWritersRefuse().end());
    return kinds;
}

void checkRead(const ReadCase &c)
{
    const auto &[reader, kind] = c;
    KindOfPath path(kind, reader.fileName, reader.good, reader.limit);
    // GTEST_SKIP returns from this function, so nothing below runs on a path that was not made.
    if (!path.unavailable().isEmpty())
        GTEST_SKIP() << path.unavailable().toStdString();
    // These two kinds hold no pipe to wait on, so the reader runs directly on the test's thread.
    if (kind == PathKind::Regular || kind == PathKind::LinkToRegular) {
        const QString reason = reader.read(path.path());
        EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        return;
    }
    EXPECT_TRUE(readRefusedAtOnce(path, reader.read));
}

void checkWrite(const WriteCase &c)
{
    const auto &[writer, kind] = c;
    // The old content is a marker: the check below fails if the writer leaves it in place.
    KindOfPath path(kind, writer.fileName, "previous\r\n");
    if (!path.unavailable().isEmpty())
        GTEST_SKIP() << path.unavailable().toStdString();
    if (kind == PathKind::Regular || kind == PathKind::LinkToRegular) {
        const QString reason = writer.write(path.path());
        EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        // Written through a link to the file it names; the link stays.
        const QString written = kind == PathKind::Regular ? path.path() : path.folder() + "/target";
        // A writer that renames a new file over the link would turn it into a regular file and
        // fail here, and "target" would still hold the old bytes.
        EXPECT_EQ(QFileInfo(path.path()).isSymLink(), kind == PathKind::LinkToRegular);
        EXPECT_NE(readAll(written), "previous\r\n");
        return;
    }
    EXPECT_TRUE(writeRefused(path, writer.write));
}

} // namespace testenv
