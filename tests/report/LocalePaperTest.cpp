#include "report/LocalePaper.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using report::Paper;

TEST(LocalePaper, LetterWhereTheTerritoryUsesIt)
{
    struct Case {
        const char *locale;
        Paper paper;
    };
    const Case cases[] = {
        {"en_US", Paper::Letter}, {"es_US", Paper::Letter}, {"en_CA", Paper::Letter},
        {"fr_CA", Paper::Letter}, {"es_MX", Paper::Letter}, {"en_PH", Paper::Letter},
        {"es_CL", Paper::Letter}, {"en_GB", Paper::A4},     {"nb_NO", Paper::A4},
        {"de_DE", Paper::A4},     {"en_AU", Paper::A4},     {"C", Paper::A4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(report::localePaper(QLocale(QString::fromLatin1(c.locale))), c.paper);
    }
}

// The system's paper follows the paper category as the C library resolves
// it (LC_ALL, then LC_PAPER), then the system's paper file, then LANG; a
// missing, unreadable or foreign paper file is passed over.
TEST(LocalePaper, SystemPaperFollowsThePaperCategoryThenThePaperFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto fileWith = [&dir](const char *name, const QByteArray &text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    };
    const QString letterFile = fileWith("letter", "# chosen at install\nletter\n");
    const QString a4File = fileWith("a4", "a4\n");
    const QString foreignFile = fileWith("foreign", "tabloid\n");
    const QString missing = dir.filePath("missing");
    struct Case {
        const char *lcAll;
        const char *lcPaper;
        const char *lang;
        QString file;
        Paper paper;
    };
    const Case cases[] = {
        {"", "en_US.UTF-8", "de_DE.UTF-8", a4File, Paper::Letter}, // LC_PAPER over LANG and the file
        {"", "de_DE.UTF-8", "en_US.UTF-8", letterFile, Paper::A4}, // and the other way round
        {"de_DE", "en_US.UTF-8", "en_US", letterFile, Paper::A4},  // LC_ALL over all
        {"", "", "en_GB.UTF-8", letterFile, Paper::Letter},        // the file over LANG
        {"", "", "en_US.UTF-8", a4File, Paper::A4},                // both ways
        {"", "", "en_US.UTF-8", missing, Paper::Letter},           // no file: LANG
        {"", "", "en_US.UTF-8", foreignFile, Paper::Letter},       // a paper it does not know
        {"", "", "en_US.UTF-8", dir.path(), Paper::Letter},        // a folder is no paper file
        {"", "C.UTF-8", "en_US.UTF-8", letterFile, Paper::A4},     // the C locale's paper is A4
        {"", "es_MX.UTF-8@euro", "", a4File, Paper::Letter},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lcAll << " / " << c.lcPaper << " / " << c.lang << " / "
                                          << QFileInfo(c.file).fileName().toStdString());
        report::PaperSettings settings;
        settings.lcAll = QString::fromLatin1(c.lcAll);
        settings.lcPaper = QString::fromLatin1(c.lcPaper);
        settings.lang = QString::fromLatin1(c.lang);
        settings.paperFile = c.file;
        EXPECT_EQ(report::systemPaper(settings, QLocale(QStringLiteral("de_DE"))), c.paper);
    }
    // Nothing set at all: the fallback locale's.
    report::PaperSettings none;
    none.paperFile = missing;
    EXPECT_EQ(report::systemPaper(none, QLocale(QStringLiteral("en_US"))), Paper::Letter);
    EXPECT_EQ(report::systemPaper(none, QLocale(QStringLiteral("nb_NO"))), Paper::A4);
}
