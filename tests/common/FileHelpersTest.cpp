/*
 * Checks the helpers for file attributes and folders on real files in temporary folders. Expected
 * failures come back as false or as an error status, and attributes that a helper changes on its
 * way must be as before when it returns.
 */
#include "TestEnvironment.h"

#include "common/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace common;

namespace {

// Limits comparisons to the owner, group and other bits. Qt also reports bits for the current
// user, which are left out here.
constexpr QFile::Permissions kMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QFile::Permissions permissionsOf(const QString &path)
{
    return QFileInfo(path).permissions() & kMode;
}

// Returns the path even if the file could not be written, so a failure shows in the checks that
// follow.
QString makeFile(const QString &folder, const QString &name, const QByteArray &content = "data")
{
    const QString path = folder + "/" + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

} // namespace

TEST(FileHelpers, ReadOnlyMeansTheOwnerCannotWrite)
{
    const QString folder = testenv::makeTempDir();
    const QString path = makeFile(folder, "a.pwf3");
    EXPECT_FALSE(isReadOnly(path));

    ASSERT_TRUE(setReadOnly(path, true));
    EXPECT_TRUE(isReadOnly(path));
    // Setting a file read-only takes the write permission from group and others too.
    EXPECT_FALSE(QFileInfo(path).permissions() & (QFile::WriteGroup | QFile::WriteOther));

    // Only the owner's write permission counts.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteGroup | QFile::WriteOther);
    EXPECT_TRUE(isReadOnly(path));

    ASSERT_TRUE(setReadOnly(path, false));
    EXPECT_FALSE(isReadOnly(path));
    EXPECT_TRUE(QFileInfo(path).permissions() & QFile::WriteOwner);

    // A missing file does not count as read-only, yet changing its attribute fails.
    EXPECT_FALSE(isReadOnly(folder + "/missing.pwf3"));
    EXPECT_FALSE(setReadOnly(folder + "/missing.pwf3", true));
}

TEST(FileHelpers, TouchFileLeavesFileAndAttributesAsTheyWere)
{
    const QString folder = testenv::makeTempDir();
    const QString path = makeFile(folder, "ro.pwf3", "content");
    // The file refuses writing from here on, so touchFile has to succeed in spite of the attribute
    // and leave it set.
    ASSERT_TRUE(setReadOnly(path, true));
    const QFile::Permissions before = permissionsOf(path);

    EXPECT_TRUE(touchFile(path));
    EXPECT_EQ(permissionsOf(path), before);
    EXPECT_TRUE(isReadOnly(path));
    // The content is read back because opening a file for writing could have emptied it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "content");
}

TEST(FileHelpers, TouchFileOnMissingAndUnopenablePaths)
{
    const QString folder = testenv::makeTempDir();
    // A missing file is fine and is not created.
    EXPECT_TRUE(touchFile(folder + "/new.pwf3"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/new.pwf3"));

    // A folder cannot be opened for writing; its attributes stay.
    const QString sub = folder + "/sub";
    ASSERT_TRUE(QDir().mkpath(sub));
    // Without the write permission the folder counts as read-only, so this covers restoring the
    // attributes after a failed open.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    const QFile::Permissions before = permissionsOf(sub);
    EXPECT_FALSE(touchFile(sub));
    EXPECT_EQ(permissionsOf(sub), before);
    // Gives the write permission back so that the folder can be cleaned up.
    QFile::setPermissions(sub, before | QFile::WriteOwner);
}

TEST(FileHelpers, MakePathCreatesEveryLevel)
{
    const QString root = testenv::makeTempDir();
    // Only the first level exists beforehand; B and C must both be created by one call.
    ASSERT_TRUE(QDir().mkpath(root + "/A"));
    EXPECT_TRUE(makePath(root + "/A/B/C"));
    EXPECT_TRUE(folderExists(root + "/A/B"));
    EXPECT_TRUE(folderExists(root + "/A/B/C"));
    EXPECT_TRUE(makePath(root + "/A/B/C/")); // existing: nothing to do

    // A relative path lies below the current folder.
    const QString previous = QDir::currentPath();
    // The current folder is shared by the whole process, so it is set back right after the call.
    QDir::setCurrent(root);
    EXPECT_TRUE(makePath("rel/x"));
    QDir::setCurrent(previous);
    EXPECT_TRUE(folderExists(root + "/rel/x"));

    // A file in the way is reported.
    makeFile(root, "plain");
    // A folder cannot be made below a plain file, and the error has to name the path.
    const Status blocked = makePath(root + "/plain/sub");
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(blocked.error().contains("plain/sub"));
    EXPECT_FALSE(makePath(""));
}

TEST(FileHelpers, FolderExists)
{
    const QString root = testenv::makeTempDir();
    EXPECT_TRUE(folderExists(root));
    EXPECT_FALSE(folderExists("")); // not the current folder
    EXPECT_FALSE(folderExists(root + "/none"));
    // An existing path that is a file does not count as a folder.
    EXPECT_FALSE(folderExists(makeFile(root, "f")));
}
