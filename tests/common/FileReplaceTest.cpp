// Replacing a saved file: links, permissions, failures and the temporary
// files of other saves.
#include "TestEnvironment.h"

#include "common/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using testenv::readAll;
using testenv::writeAll;

namespace {

// QDir::System brings in links whose target is gone, which the dangling link test relies on.
// Folders are left out, so "real" does not show up beside the link. The names come back sorted.
QStringList everyName(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The mask drops the file type bits, so the result compares directly with a chmod value. The
// struct starts zeroed, so a failed stat gives mode 0 and not a random match.
mode_t posixModeOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(FileReplace, KeepsThePermissionsOfTheFileItReplaces)
{
    const QString path = testenv::makeTempDir() + "/kept.pwf3";
    ASSERT_TRUE(writeAll(path, "old"));
    // 0640 differs from the 0600 that temporary files commonly get, so a mode that is not carried
    // over to the new file shows.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(common::replaceFile(path, "new"));
    EXPECT_EQ(readAll(path), "new");
    EXPECT_EQ(posixModeOf(path), mode_t(0640));
}

TEST(FileReplace, SavesThroughALinkToTheFileItNames)
{
    const QString dir = testenv::makeTempDir();
    QDir(dir).mkdir("real");
    const QString real = dir + "/real/project.pwf3";
    const QString link = dir + "/link.pwf3";
    ASSERT_TRUE(writeAll(real, "old"));
    ASSERT_TRUE(QFile::link(real, link));

    const common::Status st = common::replaceFile(link, "new");
    ASSERT_TRUE(st) << st.error().toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(real), "new");
    // A temporary file left beside the link would show here, and one left beside the target in the
    // next check.
    EXPECT_EQ(everyName(dir), QStringList{"link.pwf3"});
    EXPECT_EQ(everyName(dir + "/real"), QStringList{"project.pwf3"});
}

TEST(FileReplace, RefusesWhatItCannotReplaceAndLeavesEverythingAsItWas)
{
    const QString dir = testenv::makeTempDir();
    const QString link = dir + "/dangling.pwf3";
    ASSERT_TRUE(QFile::link(dir + "/gone.pwf3", link));
    const common::Status dangling = common::replaceFile(link, "new");
    EXPECT_FALSE(dangling.isOk());
    EXPECT_TRUE(dangling.error().contains("link")) << dangling.error().toStdString();
    // The listing also proves that gone.pwf3 was not created through the link.
    EXPECT_EQ(everyName(dir), QStringList{"dangling.pwf3"});

    const common::Status folder = common::replaceFile(dir, "new");
    EXPECT_FALSE(folder.isOk());
    EXPECT_TRUE(folder.error().contains("not a regular file")) << folder.error().toStdString();

    const common::Status vanished = common::replaceFile(dir + "/gone/project.pwf3", "new");
    EXPECT_FALSE(vanished.isOk());
    EXPECT_TRUE(vanished.error().contains("does not exist")) << vanished.error().toStdString();

    // Mode 0555 takes away the write permission on the folder, which creating or renaming a file
    // in it needs.
    if (::geteuid() != 0) { // the superuser writes into any folder
        const QString locked = testenv::makeTempDir();
        const QString path = locked + "/project.pwf3";
        ASSERT_TRUE(writeAll(path, "previous"));
        ::chmod(QFile::encodeName(locked).constData(), 0555);
        // No expectation stands between the two chmod calls, so the folder becomes writable again
        // whatever the save returns.
        const common::Status st = common::replaceFile(path, "new");
        ::chmod(QFile::encodeName(locked).constData(), 0755);
        EXPECT_FALSE(st.isOk());
        EXPECT_TRUE(st.error().contains("project.pwf3")) << st.error().toStdString();
        EXPECT_EQ(readAll(path), "previous");
        EXPECT_EQ(everyName(locked), QStringList{"project.pwf3"});
    }
}

TEST(FileReplace, LeavesTheFilesOfUsersAndOfSavesInProgress)
{
    const QString dir = testenv::makeTempDir();
    const QString path = dir + "/project.pwf3";
    ASSERT_TRUE(writeAll(path, "old"));
    const QString prefix = common::savingPrefix("project.pwf3");
    // Each name misses the pattern of this project's temporary files in one way: no prefix, five
    // characters after it instead of six, an extra ending, or the prefix of another file.
    const QStringList kept = {
        "project.pwf3.Ab12Cd", // a user's own copy
        prefix + "Ab12C",      // not a name this program makes
        prefix + "Ab12Cd.bak",
        common::savingPrefix("other.pwf3") + "Ab12Cd", // another project's
    };
    for (const QString &name : kept)
        ASSERT_TRUE(writeAll(dir + "/" + name, "keep"));
    // A save that is still running holds its temporary file locked.
    const QString running = dir + "/" + prefix + "Xy34Zw";
    ASSERT_TRUE(writeAll(running, "part"));
    // A flock belongs to the open file description, so this lock also stands against a second open
    // in the same process. The descriptor has to stay open until replaceFile has returned, because
    // closing it releases the lock.
    const int fd = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    ASSERT_TRUE(common::replaceFile(path, "new"));
    ::close(fd);
    EXPECT_EQ(readAll(path), "new");
    QStringList expected = kept;
    expected << "project.pwf3" << prefix + "Xy34Zw";
    // everyName returns sorted names, so the expected list needs the same order.
    expected.sort();
    EXPECT_EQ(everyName(dir), expected);
}
