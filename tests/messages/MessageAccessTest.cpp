// Message access: loading the library, fetching and formatting texts, and
// the three routines every subsystem speaks to the user through.
#include "MessagesTestPaths.h"

#include "common/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using namespace common::messages;

// Whether the process has the file mapped, i.e. holds a handle on it.
bool isMapped(const QString &path)
{
    // On Linux this file lists each mapping of the process with the path of the file behind it, so
    // a library still held shows up by name.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    // The kernel lists resolved paths, so symlinks in the given path are resolved before the
    // search. The file must still exist: the canonical path of a missing file is empty, and an
    // empty text is found in everything.
    return maps.readAll().contains(QFileInfo(path).canonicalFilePath().toLocal8Bit());
}

// One call of the presenter as the fixture recorded it, with the style bits unchanged.
struct Shown {
    QString text;
    std::uint32_t style = 0;
};

// Starts each test without a library and puts recorders in place of the message box and the status
// panel. A test sets m_answer before it shows a message, then reads what arrived from m_shown and
// m_status.
class MessageAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The loaded library belongs to the whole process, so one left by an earlier test would
        // answer here.
        freeMessageLibrary();
        // The recorders capture this, so they may only run while the fixture lives. The guards are
        // declared after the members the recorders write to and are therefore destroyed before
        // them.
        presenterGuard = common::messages::messageBoxPresenterSeam().install(
            [this](const QString &text, std::uint32_t style) {
                m_shown.push_back({text, style});
                return m_answer;
            });
        statusSinkGuard =
            common::messages::statusTextSinkSeam().install([this](const QString &text) { m_status = text; });
    }
    void TearDown() override
    {
        // The default locale is shared by the whole process too. Resetting it here also covers a
        // test that switched to German and then stopped at a failed ASSERT.
        freeMessageLibrary();
        QLocale::setDefault(QLocale::c());
    }
    // A failed ASSERT leaves only this helper. The calling test runs on, and its later checks fail
    // as well.
    void load(const QString &path) { ASSERT_TRUE(loadMessageLibrary(path)) << qPrintable(path); }

    std::vector<Shown> m_shown;
    int m_answer = Yes;
    // Empty until the sink is called. An unset optional does not equal QString(), so a comparison
    // with the empty text also proves that the panel was really written to.
    std::optional<QString> m_status;
    common::SeamGuard presenterGuard;
    common::SeamGuard statusSinkGuard;
};

TEST_F(MessageAccess, FormatsLibraryTextsWithTheCallersArguments)
{
    load(messagestest::messageLibrary());
    EXPECT_EQ(getMessageText(831, 1, 20),
              QStringLiteral("Number of Start Attempts must be between 1 and 20!"));
    // Text 99 names %3 before %2: each argument lands in its own place.
    const QString text99 = getMessageText(99, "3.0.1", "6.60", "6.58");
    EXPECT_TRUE(
        text99.contains(QStringLiteral("up to - and including - 6.58. The version of the connected Control "
                                       "Unit is 6.60.")))
        << qPrintable(text99);
    EXPECT_EQ(
        getMessageText(105, "Error 13", "Type mismatch", 7),
        QStringLiteral("Error while displaying data.\nThe file might be corrupted!\nReport error:\nError 13\n"
                       "Type mismatch\nPosition 7"));
    EXPECT_EQ(
        loadMessage(843, 1500, 7500),
        QStringLiteral("Overspeed must be greater than Nominal/Max (1500) but not greater than 7500 RPM!"));
    // A range message with a floating-point limit shows the user's separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The locale is looked up when the text is formatted: it changed after the library was loaded,
    // and 0.1 still comes out as 0,1. The whole number 1 has no separator to change.
    EXPECT_EQ(getMessageText(844, 0.1, 1),
              QStringLiteral("Speeding Shutdown must be between 0,1 and 1 seconds!"));
}

TEST_F(MessageAccess, SubstitutesPlaceholdersInOrderWithoutRescanningValues)
{
    struct Case {
        const char *text;
        QStringList args;
        const char *expected;
    };
    // The arguments are applied one after the other, each to the text left by the one before. For
    // "<%1>" the first turns the text into "<x%2>", and the second then finds its token inside
    // that value and gives "<xy>". A token with a higher number than the last argument is left
    // standing.
    const Case cases[] = {
        {"%1 and %1", {"a"}, "a and a"},
        {"%1 then %2", {"a"}, "a then %2"}, // a token without an argument stays
        {"%1", {"a", "b"}, "a"},            // surplus arguments change nothing
        {"<%1>", {"x%2", "y"}, "<xy>"},     // a value holding %2 gets the second argument
        {"%1%1", {"x%1"}, "x%1x%1"},        // a value is not scanned again for its own token
        {"%10 and %1", {"a"}, "a0 and a"},  // %1 also matches the start of %10
        {"100% %1", {"sure"}, "100% sure"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"no tokens", {}, "no tokens"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(substituteArgs(QString::fromUtf8(c.text), c.args), QString::fromUtf8(c.expected)) << c.text;
}

TEST_F(MessageAccess, CutsTrailingBlanksAndKeepsLeadingOnes)
{
    load(messagestest::fixtureLibrary());
    // Both places of %1 take the single argument, and %2 stays because there is no second one.
    EXPECT_EQ(loadMessage(1, 7), QStringLiteral("Value 7 and again 7, then %2."));
    EXPECT_EQ(loadMessage(2), QStringLiteral("Trailing blanks"));
    EXPECT_EQ(loadMessage(3), QStringLiteral("   Leading blanks"));
    // The token for ten is read as %1 followed by a 0, so it becomes x0, as in the substitution
    // cases above.
    EXPECT_EQ(getMessageText(4, "x"), QStringLiteral("Ten: x0, one: x"));
    EXPECT_EQ(loadMessage(5), QStringLiteral("Tab\there\nand a new line"));
    // A text of blanks exists, but reads as the empty text.
    EXPECT_TRUE(messageExists(6));
    EXPECT_EQ(loadMessage(6), QString());
}

TEST_F(MessageAccess, AbsentTextsAndIdZeroReadAsEmpty)
{
    load(messagestest::messageLibrary());
    // 65536 + 230 has the same low 16 bits as 230, an id the library does have. An id cut down to
    // 16 bits on its way to the library would wrongly find that text.
    for (const std::int32_t id :
         {0, 9999, 17012, -1, 65536 + 230, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_FALSE(messageExists(id)) << id;
        // The argument must not leak into the result: with no text there is no token to put it in.
        EXPECT_EQ(loadMessage(id, "arg"), QString()) << id;
        EXPECT_EQ(getMessageText(id, "arg"), QString()) << id;
    }
    // Shows that 230 is present, without which the 65536 + 230 case above would prove nothing.
    EXPECT_TRUE(messageExists(230));
}

TEST_F(MessageAccess, ShowMessageShowsTheFormattedTextAndReturnsTheAnswer)
{
    load(messagestest::messageLibrary());
    m_answer = No;
    EXPECT_EQ(showMessage(101, YesNoCancel | Question, "a.pwf3"), No);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text,
              QStringLiteral("The file a.pwf3 has changed.\nDo you want to save the changes?"));
    // 3 for Yes, No and Cancel plus 32 for the question icon; the presenter receives the sum
    // unchanged.
    EXPECT_EQ(m_shown[0].style, 35u);

    // An id the library lacks still shows a box, with an empty text.
    m_answer = Ok;
    EXPECT_EQ(showMessage(9999, Exclamation, "arg"), Ok);
    ASSERT_EQ(m_shown.size(), 2u);
    EXPECT_EQ(m_shown[1].text, QString());

    // Id 0 shows nothing, whatever the style.
    for (const std::uint32_t style : {0u, 16u, 292u, 65828u})
        EXPECT_EQ(showMessage(0, style, "arg"), NoButton);
    // Still the two boxes from before, so none of the four calls reached the presenter. NoButton
    // comes from showMessage itself, as m_answer is Ok here.
    EXPECT_EQ(m_shown.size(), 2u);
}

TEST_F(MessageAccess, StatusMessagesGoToTheStatusPanel)
{
    load(messagestest::messageLibrary());
    showStatusMessage(230, "b.pwf3");
    EXPECT_EQ(m_status, QStringLiteral("Opening b.pwf3"));
    // Id 0 clears the panel, whereas showMessage does nothing at all for it.
    showStatusMessage(0, "ignored");
    EXPECT_EQ(m_status, QString());
    // A text has to stand there first, or the clearing by the absent id could not be told from the
    // clearing just before.
    m_status = QStringLiteral("unchanged");
    showStatusMessage(9999);
    EXPECT_EQ(m_status, QString());
}

TEST_F(MessageAccess, ThresholdDigitIsTheFirstThresholdNotBelowTheValue)
{
    load(messagestest::messageLibrary());
    // The result is the position of the threshold as a hexadecimal digit. 480 still belongs to
    // position 1, while 481 has passed it and gets 2. Values below the first threshold, such as
    // -5, give 0, and values beyond the last, such as 2731, stay at F.
    const QList<QPair<std::int32_t, const char *>> cases = {
        {0, "0"},    {480, "1"}, {481, "2"},  {1725, "7"}, {2730, "F"},
        {2731, "F"}, {-5, "0"},  {1885, "9"}, {2010, "A"}, {std::numeric_limits<std::int32_t>::max(), "F"},
    };
    for (const auto &[value, digit] : cases)
        EXPECT_EQ(thresholdIndexHex(value), QLatin1String(digit)) << value;
}

TEST_F(MessageAccess, ThresholdsRoundHalvesToEvenAndSkipAbsentIds)
{
    // 7000 "10", 7001 "20.5" (20), 7002 "21.5 RPM" (22), no 7003, 7004 "none"
    // (0), and 7016 too large for a 32-bit number.
    load(messagestest::fixtureLibrary());
    // 20.5 becomes 20, so 20 gives 1 and 21 already gives 2; rounding halves up would make it 21
    // and give 1 for 21. 21.5 becomes 22, so 22 still gives 2; rounding halves down would lose
    // that. 23 lies above each of these thresholds and gives an empty text here, not F.
    const QList<QPair<std::int32_t, const char *>> cases = {
        {10, "0"}, {11, "1"}, {20, "1"}, {21, "2"}, {22, "2"}, {23, ""},
    };
    for (const auto &[value, digit] : cases)
        EXPECT_EQ(thresholdIndexHex(value), QLatin1String(digit)) << value;
}

TEST_F(MessageAccess, WithoutALibraryEverythingReadsEmpty)
{
    // SetUp has freed the library, so nothing needs to be unloaded first.
    EXPECT_FALSE(isMessageLibraryLoaded());
    EXPECT_FALSE(messageExists(230));
    EXPECT_EQ(loadMessage(230, "x"), QString());
    EXPECT_EQ(getMessageText(230, "x"), QString());
    // With no thresholds to compare against, the result is the last digit, though the full library
    // gives 7 for the same value.
    EXPECT_EQ(thresholdIndexHex(1725), QStringLiteral("F"));
    EXPECT_TRUE(displayLanguageNames().isEmpty());
    // The box is shown even though its text cannot be read. Yes is just the fixture's preset
    // answer, which showMessage passes on without comparing it with the buttons of the style.
    EXPECT_EQ(showMessage(140, Critical), Yes);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text, QString());
    m_status = QStringLiteral("old");
    showStatusMessage(223);
    EXPECT_EQ(m_status, QString());
}

TEST_F(MessageAccess, DisplayLanguagesRunUpToTheFirstMissingName)
{
    load(messagestest::messageLibrary());
    const QStringList names = displayLanguageNames();
    EXPECT_EQ(names, (QStringList{"English", "Norsk", "Svenska", "Dutch", "Francais",
                                  QString::fromUtf16(u"Espa\u00f1ol"), "German", "Italiano", "Dansk",
                                  QString::fromUtf16(u"Portugu\u00e9sa")}));
    // The position in the list, counted from 0, identifies the language, so the order of the names
    // matters as much as their spelling.
    EXPECT_EQ(names.value(6), QStringLiteral("German"));

    load(messagestest::gapLibrary());
    EXPECT_EQ(displayLanguageNames(), (QStringList{"English", "Norsk"}));

    // Trailing blanks of a name are cut; 13000 after the gap is never read.
    load(messagestest::fixtureLibrary());
    EXPECT_EQ(displayLanguageNames(), (QStringList{"Alpha", "Beta"}));
}

TEST_F(MessageAccess, LoadingKeepsOneHandleAndFreeReleasesIt)
{
    const QString path = messagestest::messageLibrary();
    load(path);
    // The dynamic loader counts how often a file is opened. If this second load kept the first
    // handle as well, the single free below would leave the file mapped.
    load(path);
    // Proves that isMapped() can find the library at all, which gives the opposite check after the
    // free its meaning.
    EXPECT_TRUE(isMapped(path));
    freeMessageLibrary();
    EXPECT_FALSE(isMessageLibraryLoaded());
    EXPECT_FALSE(isMapped(path)) << "a second load left a handle behind";
    freeMessageLibrary(); // nothing held: nothing happens

    // Loading another library replaces the first.
    load(messagestest::gapLibrary());
    load(messagestest::fixtureLibrary());
    EXPECT_FALSE(isMapped(messagestest::gapLibrary()));
    // The text comes from the second library, so the replacement is in use and not merely mapped.
    EXPECT_EQ(loadMessage(2), QStringLiteral("Trailing blanks"));
}

// A partial install leaves the library cut short; the loader would map it
// and end the program with a bus error. Each such file is refused with the
// reason, and the whole file still loads.
TEST_F(MessageAccess, RefusesALibraryCutShortWithTheReason)
{
    // Read once and cut to length for each case below. A file that cannot be opened gives an empty
    // array, which the size check that follows catches.
    const QByteArray whole = [] {
        QFile f(messagestest::messageLibrary());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The library must be longer than the 4096 bytes of the "first page" case, or that case would
    // write the whole file and expect it to be refused.
    ASSERT_GT(whole.size(), 4096);
    // The process id keeps test programs that run at the same time out of each other's folder.
    const QString dir = QDir::tempPath() + QStringLiteral("/parvel-cut-library-") +
                        QString::number(QCoreApplication::applicationPid());
    ASSERT_TRUE(QDir().mkpath(dir));
    struct Case {
        const char *name;
        // How many bytes of the library are kept, counted from its start.
        qsizetype length;
        const char *reason;
    } const cases[] = {
        {"empty", 0, "cut short"},
        {"magic only", 4, "cut short"},
        {"header only", 64, "cut short"},
        {"first page", 4096, "cut short"},
        {"half", whole.size() / 2, "cut short"},
        {"all but one byte", whole.size() - 1, "cut short"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir + QStringLiteral("/") + messageLibraryFileName();
        // All cases use the same path. Removing the old file gives each case a new one instead of
        // cutting the previous file in place; in the first round there is nothing to remove.
        QFile::remove(path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.left(c.length));
        // Closing writes out the buffered bytes. Otherwise the loader could see a shorter file
        // than the case asks for.
        f.close();
        const common::Status st = loadMessageLibrary(path);
        EXPECT_FALSE(st.isOk());
        EXPECT_TRUE(st.error().contains(QLatin1String(c.reason))) << qPrintable(st.error());
        EXPECT_FALSE(isMessageLibraryLoaded());
    }
    const QString text = dir + QStringLiteral("/text.so");
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    // These 20 bytes are fewer than the 64 of the "header only" case, yet the reason differs: the
    // file does not begin like a library, so its content decides before its length does.
    t.write("not a library at all");
    t.close();
    const common::Status notElf = loadMessageLibrary(text);
    EXPECT_TRUE(notElf.error().contains(QLatin1String("not a shared library"))) << qPrintable(notElf.error());
    // A folder exists and can be named by an absolute path, so it needs a refusal of its own.
    const common::Status folder = loadMessageLibrary(dir);
    EXPECT_TRUE(folder.error().contains(QLatin1String("not a regular file"))) << qPrintable(folder.error());

    // The counterpart to the cut files: the same bytes, complete and in the same folder, do load.
    // The name whole.so also shows that the loader does not insist on the usual file name.
    const QString copy = dir + QStringLiteral("/whole.so");
    ASSERT_TRUE(QFile::copy(messagestest::messageLibrary(), copy));
    load(copy);
    EXPECT_TRUE(messageExists(230));
    // Lets go of the copy before its folder is deleted.
    freeMessageLibrary();
    QDir(dir).removeRecursively();
}

TEST_F(MessageAccess, RefusesLibrariesItCannotTrust)
{
    const QString binDir = QFileInfo(messagestest::messageLibrary()).absolutePath();
    const QString previous = QDir::currentPath();
    // From this folder both relative names below point at a real, complete library, so only the
    // form of the path can be the reason for refusing them.
    ASSERT_TRUE(QDir::setCurrent(binDir));
    // A relative path would be resolved against wherever the program runs.
    EXPECT_FALSE(loadMessageLibrary(QStringLiteral("./") + messageLibraryFileName()));
    // A name without any slash is a case of its own, because the system loader looks such a name
    // up in its library search path and not in the current folder.
    EXPECT_FALSE(loadMessageLibrary(messageLibraryFileName()));
    // The current folder is shared by the whole process. The checks since the change are EXPECTs,
    // so a failure among them still reaches this line.
    QDir::setCurrent(previous);

    EXPECT_FALSE(loadMessageLibrary(binDir + QStringLiteral("/no-such-library.so")));
    // A library without the entry point is let go again.
    const QString qtCore =
        QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    // Without the file the load would fail for another reason, and the missing entry point would
    // go untested.
    ASSERT_TRUE(QFile::exists(qtCore));
    const common::Status noEntry = loadMessageLibrary(qtCore);
    EXPECT_FALSE(noEntry.isOk());
    // The reason names the function that was looked up and not found.
    EXPECT_TRUE(noEntry.error().contains(QLatin1String("SKVLAN3_LoadString"))) << qPrintable(noEntry.error());
    EXPECT_FALSE(isMessageLibraryLoaded());
    // A failed load leaves no library behind, even after a good one.
    load(messagestest::messageLibrary());
    EXPECT_FALSE(loadMessageLibrary(binDir + QStringLiteral("/no-such-library.so")));
    // 230 was readable after the good load, so the failed one has dropped the earlier library
    // instead of keeping it in use.
    EXPECT_FALSE(messageExists(230));
}

TEST_F(MessageAccess, LibraryPathIsTheProgramFolder)
{
    const QString path = messageLibraryPath();
    EXPECT_TRUE(QDir::isAbsolutePath(path));
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + QStringLiteral("/libSKVLAN3.so"));
    // Ties the library the tests load to the file name the program looks for.
    EXPECT_EQ(QFileInfo(messagestest::messageLibrary()).fileName(), messageLibraryFileName());
}

TEST(MessageArguments, ConvertEachKindToItsText)
{
    EXPECT_EQ(toMessageArg(true), QStringLiteral("True"));
    EXPECT_EQ(toMessageArg(false), QStringLiteral("False"));
    EXPECT_EQ(toMessageArg(-42), QStringLiteral("-42"));
    // std::uint8_t is a character type in C++, so it could easily end up as the character with
    // code 200 instead of the number.
    EXPECT_EQ(toMessageArg(std::uint8_t{200}), QStringLiteral("200"));
    // The largest unsigned value does not fit a signed 64-bit number; converted by way of one, it
    // would read -1.
    EXPECT_EQ(toMessageArg(std::numeric_limits<std::uint64_t>::max()),
              QStringLiteral("18446744073709551615"));
    EXPECT_EQ(toMessageArg(std::numeric_limits<std::int64_t>::min()), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(toMessageArg("C:\\a b.pwf3"), QStringLiteral("C:\\a b.pwf3"));
    // Blanks at the end are cut from library texts only. An argument such as a file name keeps its
    // own.
    EXPECT_EQ(toMessageArg(QStringLiteral(" kept ")), QStringLiteral(" kept "));

    struct Case {
        double value;
        const char *c;
        const char *german;
    };
    // Whole values show no decimals, and German gets no grouping dot, so 1500 never becomes 1.500.
    // Negative zero loses its sign, and an exponent is written with a capital E and a sign.
    const Case cases[] = {
        {0.1, "0.1", "0,1"},
        {1500.0, "1500", "1500"},
        {-2.5, "-2.5", "-2,5"},
        {25.5, "25.5", "25,5"},
        {-0.0, "0", "0"},
        {1e20, "1E+20", "1E+20"},
        {1234567.0, "1234567", "1234567"},
        {0.0001, "0.0001", "0,0001"},
    };
    for (const Case &c : cases) {
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(toMessageArg(c.value), QLatin1String(c.c)) << c.value;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(toMessageArg(c.value), QLatin1String(c.german)) << c.value;
    }
    // This test has no fixture whose TearDown would put the locale back, so it does so itself.
    QLocale::setDefault(QLocale::c());
}

TEST(CodeTexts, SplitAtTheFirstDash)
{
    struct Case {
        const char *text;
        int code;
        const char *caption;
    };
    // Only the first dash splits: "12 - Y-Z" gives 12 and " Y-Z", keeping the blank and the second
    // dash. Without a dash there is neither code nor caption, and text before the dash that is no
    // number gives code 0 but keeps the caption.
    const Case cases[] = {
        {"4-Warning and Alarm", 4, "Warning and Alarm"},
        {"1-0..20mA / 0..5V", 1, "0..20mA / 0..5V"},
        {"12 - Y-Z", 12, " Y-Z"},
        {"no dash", 0, ""},
        {"", 0, ""},
        {"-caption", 0, "caption"},
        {"x-caption", 0, "caption"},
        {"7-", 7, ""},
    };
    for (const Case &c : cases) {
        const CodeText split = splitCodeText(QString::fromUtf8(c.text));
        EXPECT_EQ(split.code, c.code) << c.text;
        EXPECT_EQ(split.caption, QString::fromUtf8(c.caption)) << c.text;
    }
}

TEST(LeadingNumbers, ReadUpToTheFirstCharacterThatIsNoPartOfANumber)
{
    // Blanks, tabs and line ends are skipped even between digits, so "1 2 3" reads as 123. An
    // exponent without digits is dropped, which makes "2e" 2, and a second dot or a dash ends the
    // number. Text that does not start with a number gives 0, as does a value too small for a
    // double.
    const QList<QPair<const char *, double>> cases = {
        {"480", 480},   {" 12abc", 12}, {"1 2 3", 123}, {"-5", -5},   {"+7", 7},
        {"1.5e2", 150}, {"2e", 2},      {"2e-1", 0.2},  {"abc", 0},   {"", 0},
        {".5", 0.5},    {"1.2.3", 1.2}, {"3-J1587", 3}, {"\t9\n", 9}, {"1e-400", 0},
    };
    for (const auto &[text, value] : cases)
        EXPECT_DOUBLE_EQ(leadingNumberWithExponent(QString::fromUtf8(text)), value) << text;
    // A number too large for a double becomes infinity, not 0, so a caller must be ready for a
    // result that is not finite.
    EXPECT_TRUE(std::isinf(leadingNumberWithExponent(QStringLiteral("1e400"))));
}

} // namespace
