// The build-time generator that turns the readable message table into the
// library's C++ table: it must refuse every table it cannot turn into
// exactly the texts written, and say where.
#include "MessagesTestPaths.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs the table generator as a separate process on small tables written for each test and judges
// it by exit code, error output and generated file. generate() writes the table to a file, starts
// the generator and gathers all three in a GeneratorRun. The tests cover tables that must be
// refused, the encoding and order of a good table, and the option that drops an id. An exit code
// of -1 stands for a run that never ended normally, so it satisfies neither the tests that expect
// 0 nor those that expect 1.
struct GeneratorRun {
    int exitCode = -1;
    QString errors;
    QString generated;
};

GeneratorRun generate(const QByteArray &table, const QStringList &extraArguments = {})
{
    const QString dir = testenv::makeTempDir();
    // The expected messages begin with this file name, so the two have to change together.
    const QString input = dir + QStringLiteral("/table.tsv");
    const QString output = dir + QStringLiteral("/table.cpp");
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(table);
    // Writes the buffered bytes out before the generator opens the file.
    file.close();

    QProcess process;
    // Input and output come first, options such as --drop with its id after them.
    process.start(messagestest::tableGenerator(), QStringList{input, output} + extraArguments);
    GeneratorRun run;
    // Also false when the generator could not be started; the exit code then stays -1.
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromUtf8(process.readAllStandardError());
    QFile result(output);
    // No output file leaves the text empty, which is what the refusal test looks for.
    if (result.open(QIODevice::ReadOnly))
        run.generated = QString::fromUtf8(result.readAll());
    return run;
}

TEST(MessageTableGenerator, RefusesFaultyTablesNamingTheLine)
{
    struct Case {
        const char *what;
        QByteArray table;
        QString reason;
    };
    const Case cases[] = {
        {"a repeated id", "5\tone\n# comment\n5\ttwo\n", "table.tsv:3: id 5 already stands in line 1"},
        {"an unknown escape", "5\tC:\\temp\\x\n", "table.tsv:1: unknown escape \\x"},
        {"a backslash at the end", "5\tends with \\\n", "table.tsv:1: a backslash ends the text"},
        {"invalid UTF-8", "5\tok\n6\tbad \xff byte\n", "table.tsv:2: the text is not valid UTF-8"},
        {"an overlong UTF-8 form", "6\t\xc0\xaf\n", "table.tsv:1: the text is not valid UTF-8"},
        {"a truncated UTF-8 sequence", "6\tcut \xc3", "table.tsv:1: the text is not valid UTF-8"},
        {"an empty text", "5\t\n", "table.tsv:1: empty text"},
        {"id 0", "0\tzero\n", "table.tsv:1: the id 0 is outside 1..65535"},
        {"an id above 16 bits", "65536\tbig\n", "table.tsv:1: the id 65536 is outside 1..65535"},
        {"an id that is no number", "12a\ttext\n", "table.tsv:1: the id '12a' is not a number"},
        {"a line without a tab", "\n12 text\n", "table.tsv:2: expected <id><TAB><text>"},
        {"a control character", "5\tbell \x07\n", "table.tsv:1: control character in the text"},
        {"a text too long to fetch", "5\t" + QByteArray(9095, 'x') + "\n",
         "table.tsv:1: the text is longer than 9094"},
    };
    for (const Case &c : cases) {
        const GeneratorRun run = generate(c.table);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(run.errors.contains(c.reason)) << c.what << ": " << qPrintable(run.errors);
        // A refused table must leave no output that a build could go on to compile.
        EXPECT_TRUE(run.generated.isEmpty()) << c.what;
    }
}

TEST(MessageTableGenerator, WritesSortedEntriesWithDecodedTexts)
{
    // Out of order, with comments, blank lines, CRLF endings, escapes, a
    // character beyond Latin-1 and one beyond 16 bits.
    const GeneratorRun run =
        generate("# head\r\n\r\n20\tb\\n\\t\\\\\r\n10\t\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\n"
                 "15\tkept  \n");
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    // Each entry is the id, the start in the joined text and the length in UTF-16 units. Id 10 has
    // two single units and a surrogate pair, so 4 units from 0. Id 15 keeps its two trailing
    // blanks and takes 6 from 4. Id 20 starts at 10 and has 4, its carriage return being dropped
    // as part of the line end.
    const qsizetype first = run.generated.indexOf(QStringLiteral("{10u, 0u, 4u}"));
    const qsizetype second = run.generated.indexOf(QStringLiteral("{15u, 4u, 6u}"));
    const qsizetype third = run.generated.indexOf(QStringLiteral("{20u, 10u, 4u}"));
    EXPECT_TRUE(first >= 0 && first < second && second < third) << qPrintable(run.generated);
    // é, the euro sign and a surrogate pair; then "b", LF, TAB, backslash.
    for (const char *code : {"0x00E9", "0x20AC", "0xD83D", "0xDE00", "0x000A", "0x0009", "0x005C"})
        EXPECT_TRUE(run.generated.contains(QLatin1String(code))) << code;
    EXPECT_TRUE(run.generated.contains(QStringLiteral("kTextEntryCount = 3u")));
}

TEST(MessageTableGenerator, DropsOnlyIdsTheTableHolds)
{
    // The table is valid with both ids, so the count of 1 below comes from the option alone.
    const GeneratorRun dropped =
        generate("10\tkeep\n12000\tgone\n", {QStringLiteral("--drop"), QStringLiteral("12000")});
    ASSERT_EQ(dropped.exitCode, 0) << qPrintable(dropped.errors);
    EXPECT_FALSE(dropped.generated.contains(QStringLiteral("{12000u")));
    EXPECT_TRUE(dropped.generated.contains(QStringLiteral("kTextEntryCount = 1u")));

    // 1200 for 12000 must fail loudly; otherwise the build would pass and the text would still be
    // there.
    const GeneratorRun mistyped = generate("10\tkeep\n", {QStringLiteral("--drop"), QStringLiteral("1200")});
    EXPECT_EQ(mistyped.exitCode, 1);
    EXPECT_TRUE(mistyped.errors.contains(QStringLiteral("--drop 1200: the table has no such id")));
}

} // namespace
