/*
 * Checks the two targets the program hands to the desktop: its web site and its help file. A
 * stored address is used only if it is http or https with a host, and otherwise the built-in one
 * takes its place. A help file is found only by a name that stays inside the given folder.
 */
#include "TestEnvironment.h"

#include "common/ShellTargets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(ShellTargets, WebSiteSettingMustBeAWebAddress)
{
    const QUrl builtIn = common::builtInWebSite();
    EXPECT_TRUE(builtIn.isValid());
    EXPECT_TRUE(builtIn.scheme() == "https" || builtIn.scheme() == "http");

    struct Case {
        const char *stored;
        const char *expected; // nullptr: the built-in address
    } const cases[] = {
        {"", nullptr},
        {"https://example.org/parvel", "https://example.org/parvel"},
        {"  http://example.org  ", "http://example.org"},
        {"HTTPS://example.org/", "https://example.org/"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.org/", nullptr},
        {"example.org", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"https://", nullptr},
        {"http:///nohost", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // Both sides pass through QUrl, which lowers the case of the scheme, so the HTTPS entry
        // still compares equal.
        const QUrl expected = c.expected ? QUrl(QString::fromUtf8(c.expected)) : builtIn;
        EXPECT_EQ(common::webSiteAddress(QString::fromUtf8(c.stored)), expected);
    }
}

TEST(ShellTargets, HelpOnlyFromTheProgramsFolder)
{
    const QString folder = testenv::makeTempDir();
    EXPECT_FALSE(common::helpFilePath(folder));
    EXPECT_FALSE(common::helpFilePath(QString(), "index.html"));

    QFile file(folder + "/manual.html");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An empty file is enough, as only its presence matters here.
    file.close();
    const common::Result<QString> found = common::helpFilePath(folder, "manual.html");
    ASSERT_TRUE(found);
    EXPECT_EQ(found.value(), folder + "/manual.html");

    // Names that lead out of the folder are refused even when the file exists.
    const QString sub = folder + "/bin";
    // The folder must really exist. Otherwise "../manual.html" would lead nowhere, and its refusal
    // would prove nothing about leaving the folder.
    ASSERT_TRUE(QDir().mkpath(sub));
    EXPECT_FALSE(common::helpFilePath(sub, "../manual.html"));
    EXPECT_FALSE(common::helpFilePath(sub, folder + "/manual.html"));
}
