#include "TestEnvironment.h"

#include "common/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace common;

namespace {

constexpr QFile::Permissions kMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QFile::Permissions modeOf(const QString &path)
{
    return QFileInfo(path).permissions() & kMode;
}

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
    EXPECT_FALSE(IsReadOnly(path));

    ASSERT_TRUE(SetReadOnly(path, true));
    EXPECT_TRUE(IsReadOnly(path));
    EXPECT_FALSE(QFileInfo(path).permissions() & (QFile::WriteGroup | QFile::WriteOther));

    // Only the owner's write permission counts.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteGroup | QFile::WriteOther);
    EXPECT_TRUE(IsReadOnly(path));

    ASSERT_TRUE(SetReadOnly(path, false));
    EXPECT_FALSE(IsReadOnly(path));
    EXPECT_TRUE(QFileInfo(path).permissions() & QFile::WriteOwner);

    EXPECT_FALSE(IsReadOnly(folder + "/missing.pwf3"));
    EXPECT_FALSE(SetReadOnly(folder + "/missing.pwf3", true));
}

TEST(FileHelpers, TouchFileLeavesFileAndAttributesAsTheyWere)
{
    const QString folder = testenv::makeTempDir();
    const QString path = makeFile(folder, "ro.pwf3", "content");
    ASSERT_TRUE(SetReadOnly(path, true));
    const QFile::Permissions before = modeOf(path);

    EXPECT_TRUE(TouchFile(path));
    EXPECT_EQ(modeOf(path), before);
    EXPECT_TRUE(IsReadOnly(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "content");
}

TEST(FileHelpers, TouchFileOnMissingAndUnopenablePaths)
{
    const QString folder = testenv::makeTempDir();
    // A missing file is fine and is not created.
    EXPECT_TRUE(TouchFile(folder + "/new.pwf3"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/new.pwf3"));

    // A folder cannot be opened for writing; its attributes stay.
    const QString sub = folder + "/sub";
    ASSERT_TRUE(QDir().mkpath(sub));
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    const QFile::Permissions before = modeOf(sub);
    EXPECT_FALSE(TouchFile(sub));
    EXPECT_EQ(modeOf(sub), before);
    QFile::setPermissions(sub, before | QFile::WriteOwner);
}

TEST(FileHelpers, MakePathCreatesEveryLevel)
{
    const QString root = testenv::makeTempDir();
    ASSERT_TRUE(QDir().mkpath(root + "/A"));
    EXPECT_TRUE(MakePath(root + "/A/B/C"));
    EXPECT_TRUE(FolderExists(root + "/A/B"));
    EXPECT_TRUE(FolderExists(root + "/A/B/C"));
    EXPECT_TRUE(MakePath(root + "/A/B/C/")); // existing: nothing to do

    // A relative path lies below the current folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(root);
    EXPECT_TRUE(MakePath("rel/x"));
    QDir::setCurrent(previous);
    EXPECT_TRUE(FolderExists(root + "/rel/x"));

    // A file in the way is reported.
    makeFile(root, "plain");
    const Status blocked = MakePath(root + "/plain/sub");
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(blocked.error().contains("plain/sub"));
    EXPECT_FALSE(MakePath(""));
}

TEST(FileHelpers, FolderExists)
{
    const QString root = testenv::makeTempDir();
    EXPECT_TRUE(FolderExists(root));
    EXPECT_FALSE(FolderExists("")); // not the current folder
    EXPECT_FALSE(FolderExists(root + "/none"));
    EXPECT_FALSE(FolderExists(makeFile(root, "f")));
}
