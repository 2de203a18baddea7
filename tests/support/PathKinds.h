#pragma once

// The kinds of path a user can point the program at, for the table that
// every file reader and writer of the program is held to: a regular file,
// a pipe, a device node, a folder, a link to each, a file swapped for a pipe
// between the file dialog and the open, a file over the reader's limit.
// A reader must refuse each kind but the regular file (and a link to one)
// at once, without waiting on the file, with a reason naming the file; a writer must refuse
// every kind that is not a regular file and leave it as it was.

#include "EndlessFiles.h"
#include "common/Seam.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace testenv {

enum class PathKind {
    Regular,
    Fifo,
    Device,
    Folder,
    LinkToRegular,
    LinkToFifo,
    LinkToDevice,
    LinkToFolder,
    SwappedForFifo,
    TooLarge,
};

std::string pathKindName(PathKind kind);
// The word a refusal of the kind holds ("pipe", "device", "folder",
// "larger than"); empty for the kinds that are taken.
QString refusalWord(PathKind kind);
inline void PrintTo(PathKind kind, std::ostream *os)
{
    *os << pathKindName(kind);
}

// The kinds a reader refuses: every kind but Regular and LinkToRegular.
const std::vector<PathKind> &kindsReadersRefuse();
// The kinds a writer refuses: pipes, devices and folders, also behind a link.
const std::vector<PathKind> &kindsWritersRefuse();

// A path of one kind in a fresh folder, named fileName. A regular file
// holds content; a file too large holds readLimit + 1 bytes. For
// SwappedForFifo a regular file stands at the path until the reader is about
// to open it (the reader's test hook), when it becomes a held pipe.
class KindOfPath {
public:
    KindOfPath(PathKind kind, const QString &fileName, const QByteArray &content = "content\r\n",
               qint64 readLimit = 0);
    ~KindOfPath();
    KindOfPath(const KindOfPath &) = delete;
    KindOfPath &operator=(const KindOfPath &) = delete;

    PathKind kind() const { return m_kind; }
    const QString &path() const { return m_path; }
    const QString &folder() const { return m_folder; }
    // Why this kind cannot be made here (a device node needs root); empty
    // when it was made.
    const QString &unavailable() const { return m_unavailable; }
    // True while the folder, the path and what a link names are as they were
    // made: the same kind, node and bytes, and no other file beside them.
    bool unchanged() const;
    // Lets a reader that waits on the pipe end.
    void release();

private:
    struct Snapshot;
    Snapshot snapshot() const;

    PathKind m_kind;
    QString m_folder;
    QString m_path;
    QString m_unavailable;
    std::unique_ptr<HeldFifo> m_fifo;
    std::unique_ptr<Snapshot> m_made;
    common::SeamGuard m_swap;
};

// A reader's or a writer's verdict on a path: the failure's reason, empty
// when it succeeded.
using FileAction = std::function<QString(const QString &path)>;

// The read of the path ended without waiting on the file, refused with a reason that
// names the file and (for a special file or a file too large) says why.
::testing::AssertionResult readRefusedAtOnce(KindOfPath &path, const FileAction &read);
// The write was refused with a reason naming the file and left the path,
// what it links to and its folder as they were.
::testing::AssertionResult writeRefused(KindOfPath &path, const FileAction &write);

// One reader of the program: the name of its file, bytes it takes, and its
// limit (a file too large holds one byte more).
struct FileReader {
    std::string name;
    QString fileName;
    QByteArray good;
    qint64 limit = 0;
    FileAction read;
};
// One writer of the program and the name of its file.
struct FileWriter {
    std::string name;
    QString fileName;
    FileAction write;
};
void PrintTo(const FileReader &reader, std::ostream *os);
void PrintTo(const FileWriter &writer, std::ostream *os);

// The tables: each reader or writer of a test program with each kind of path.
using ReadCase = std::tuple<FileReader, PathKind>;
using WriteCase = std::tuple<FileWriter, PathKind>;
// Test names such as "SpnImport_LinkToFifo".
std::string readCaseName(const ::testing::TestParamInfo<ReadCase> &info);
std::string writeCaseName(const ::testing::TestParamInfo<WriteCase> &info);

// The checks of one case: a kind that cannot be made here skips the test.
// A regular file and a link to one are read (written); every other kind is
// refused as above.
void checkRead(const ReadCase &c);
void checkWrite(const WriteCase &c);

// The kinds every reader (writer) is tried with: the refused ones and the
// two that succeed.
std::vector<PathKind> kindsReadersMeet();
std::vector<PathKind> kindsWritersMeet();

} // namespace testenv
