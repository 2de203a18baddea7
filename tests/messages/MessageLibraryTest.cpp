// The message texts library as the program sees it: one exported function
// that copies texts by id, and the texts the program relies on.
#include "MessagesTestPaths.h"
#include "QuotedTexts.h"

#include "messages/SKVLAN3.h"

#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the built message library at run time and checks it through the one function it resolves.
// One handle is opened for the whole suite, and each fixture test first asserts that the function
// was found before it calls through the pointer. The tests then compare texts with the quoted
// wordings, the ids in use, the placeholders, the display block format and the copying rules of
// the function. A last test without the fixture leaves the library unloaded and reads its symbols
// and dependencies with nm and readelf instead.
class LibraryHandle {
public:
    explicit LibraryHandle(const QString &path) : m_library(path)
    {
        // When loading or resolving fails the pointer stays null, so ok() is false and
        // errorString() still holds the reason.
        if (m_library.load())
            m_loadString =
                reinterpret_cast<SKVLAN3_LoadStringFunction>(m_library.resolve("SKVLAN3_LoadString"));
    }
    // QLibrary does not unload when it is destroyed, so it is done here. The resolved pointer is
    // dead from then on.
    ~LibraryHandle() { m_library.unload(); }
    LibraryHandle(const LibraryHandle &) = delete;
    LibraryHandle &operator=(const LibraryHandle &) = delete;

    bool ok() const { return m_loadString != nullptr; }
    QString errorString() const { return m_library.errorString(); }

    // The whole text of id, or an empty string when it has none.
    std::u16string text(unsigned id) const
    {
        // The table generator refuses texts longer than 9094 units, so 9096 holds the longest one
        // with its closing NUL and nothing is cut off.
        std::u16string buffer(9096, u'\0');
        const int count = m_loadString(id, buffer.data(), static_cast<int>(buffer.size()));
        // The count leaves out the closing NUL. An absent id counts 0 and so gives an empty
        // string.
        return buffer.substr(0, static_cast<std::size_t>(count));
    }
    int load(unsigned id, char16_t *buffer, int length) const { return m_loadString(id, buffer, length); }
    bool has(unsigned id) const
    {
        // Two units are the least that can tell: with a length of 1 only the NUL fits, and the
        // count would be 0 even for an id that has a text.
        char16_t buffer[2];
        return m_loadString(id, buffer, 2) != 0;
    }

private:
    QLibrary m_library;
    SKVLAN3_LoadStringFunction m_loadString = nullptr;
};

class MessageLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_library = new LibraryHandle(messagestest::messageLibrary()); }
    static void TearDownTestSuite()
    {
        delete s_library;
        s_library = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so no test calls through a null
    // pointer when the library is missing.
    void SetUp() override { ASSERT_TRUE(s_library->ok()) << qPrintable(s_library->errorString()); }

    static QString text(unsigned id) { return QString::fromStdU16String(s_library->text(id)); }
    static LibraryHandle *s_library;
};

LibraryHandle *MessageLibrary::s_library = nullptr;

// The ids the program asks for, from every subsystem.
QList<unsigned> idsTheProgramAsksFor()
{
    QList<unsigned> ids = {
        92,  93,  94,  95,  96,  97,  98,  99,   100,  101,  102,  103,  104,  105, 106, 110, 114, 116,
        117, 118, 119, 120, 121, 122, 123, 130,  131,  132,  133,  135,  136,  137, 139, 140, 141, 142,
        146, 147, 148, 150, 161, 164, 165, 166,  168,  169,  170,  174,  176,  177, 178, 180, 186, 187,
        189, 191, 192, 195, 196, 197, 198, 199,  220,  221,  222,  223,  224,  225, 229, 230, 231, 232,
        233, 234, 235, 236, 237, 238, 239, 240,  241,  250,  251,  252,  253,  254, 255, 256, 257, 258,
        260, 261, 301, 302, 303, 304, 305, 401,  402,  403,  404,  405,  477,  810, 811, 812, 813, 820,
        822, 824, 825, 826, 828, 831, 832, 833,  834,  835,  836,  841,  842,  843, 844, 845, 846, 851,
        852, 853, 860, 861, 915, 920, 935, 2093, 2301, 3001, 6000, 6001, 9001, 9341};
    // Both ends are included: range(901, 912) adds twelve ids.
    const auto range = [&ids](unsigned first, unsigned last) {
        for (unsigned id = first; id <= last; ++id)
            ids << id;
    };
    range(901, 912);
    range(921, 931);
    range(1001, 1009);
    range(1101, 1109);
    range(1201, 1206);
    range(1311, 1314);
    range(1321, 1322);
    range(1331, 1333);
    range(1341, 1345);
    range(1391, 1394);
    range(2001, 2003);
    range(2201, 2202);
    range(2311, 2313);
    range(4001, 4004);
    range(4011, 4013);
    // Names of the fixed relay functions and the speed relays.
    range(5218, 5227);
    range(5235, 5237);
    range(5254, 5295);
    range(6100, 6104);
    range(7000, 7015);
    // Adds the first id of each display block: 10000, 11000 and so on up to 19000.
    for (unsigned k = 0; k < 10; ++k)
        ids << 10000 + 1000 * k;
    return ids;
}

TEST_F(MessageLibrary, HoldsEveryQuotedTextExactly)
{
    // The expected text ends at its first NUL while the library's text is taken by its count, so a
    // text that runs on or stops early differs here.
    for (const QuotedText &quoted : quotedTexts())
        EXPECT_EQ(text(quoted.id), QString::fromUtf16(quoted.text)) << "id " << quoted.id;
}

TEST_F(MessageLibrary, HasATextForEveryIdTheProgramAsksFor)
{
    // Trimming makes a text of blanks alone count as missing too.
    for (const unsigned id : idsTheProgramAsksFor())
        EXPECT_FALSE(text(id).trimmed().isEmpty()) << "id " << id;
}

// Our own wordings carry exactly the placeholders their callers fill.
TEST_F(MessageLibrary, OwnTextsCarryThePlaceholdersTheirCallersPass)
{
    // Captures the number alone, so "Opening %1" yields "1".
    const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    const QList<QPair<unsigned, QSet<QString>>> cases = {
        {92, {}},
        {93, {}},
        {97, {}},
        {98, {}},
        {136, {}},
        {137, {}},
        {146, {}},
        {147, {}},
        {148, {}},
        {150, {"1", "2"}},
        {166, {"1", "2"}},
        {168, {"1", "2", "3"}},
        {169, {"1", "2", "3"}},
        {186, {}},
        {187, {}},
        {191, {}},
        {192, {}},
        {197, {}},
        {198, {"1", "2"}},
        {401, {}},
        {402, {}},
        {403, {}},
        {404, {"1"}},
        {405, {}},
        {477, {}},
        {812, {"1", "2"}},
        {813, {"1", "2"}},
        {853, {}},
        {860, {}},
        {861, {}},
        {915, {}},
        {935, {}},
        {4011, {}},
        {4012, {}},
        {4013, {}},
    };
    for (const auto &[id, expected] : cases) {
        // A set, because neither the order of the placeholders nor a repeated one matters: a
        // translation may move %2 before %1.
        QSet<QString> found;
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(text(id)))
            found << match.captured(1);
        EXPECT_EQ(found, expected) << "id " << id << ": " << qPrintable(text(id));
    }
    // The range also runs over ids that are not in the list above, such as 5228. One without a
    // text gives an empty string, which passes.
    for (unsigned id = 5218; id <= 5295; ++id)
        EXPECT_FALSE(text(id).contains(QLatin1Char('%'))) << "relay function " << id;
}

TEST_F(MessageLibrary, OwnCodeTablesSplitIntoCodeAndCaption)
{
    // Each entry a code, "-" and a name; the codes of the SPN alarm actions
    // are distinct so that a stored action finds its entry again.
    QSet<QString> codes;
    for (const unsigned id : {4011u, 4012u, 4013u}) {
        // The caption must start right after the dash: "4-Name" gives the code "4", while "4-
        // Name" does not match.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^(\\d+)-(\\S.*)$")).match(text(id));
        // Stops the test at a malformed entry, since its code would be captured as an empty string
        // and spoil the count below.
        ASSERT_TRUE(match.hasMatch()) << "id " << id << ": " << qPrintable(text(id));
        codes << match.captured(1);
    }
    // Three ids must leave three codes; a code used twice would collapse in the set and give 2.
    // Codes are compared as text, so "1" and "01" count as different.
    EXPECT_EQ(codes.size(), 3);
}

// The unit's display texts: ten blocks, each the name, 51 texts and base+999,
// a field width before "-" that is the same in every language, and texts the
// unit can show that fit their field unless they are the English text.
TEST_F(MessageLibrary, DisplayBlocksMatchTheEnglishFieldWidths)
{
    // The characters accepted in a display text besides printable ASCII, looked up one by one
    // further down.
    const QString unitCharacters = QString::fromUtf16(
        u"\u00c7\u00fc\u00e9\u00e2\u00e4\u00e0\u00e5\u00e7\u00ea\u00eb\u00e8\u00ef\u00ee\u00ec"
        u"\u00c4\u00c5\u00c9\u00e6\u00c6\u00f4\u00f6\u00f2\u00fb\u00f9\u00ff\u00d6\u00dc\u00a2"
        u"\u00a3\u00a5\u0192");
    // Exactly two digits stand before the dash: "16-Text" gives the field width 16 and the shown
    // text "Text".
    const QRegularExpression entry(QStringLiteral("^(\\d\\d)-(.+)$"));
    QList<unsigned> offsets;
    for (unsigned offset = 1; offset <= 51; ++offset)
        offsets << offset;
    offsets << 999;

    for (unsigned k = 0; k < 10; ++k) {
        const unsigned base = 10000 + 1000 * k;
        // The ids 52 to 998 of a block must be empty, so that a text filed under a wrong offset is
        // noticed. The block's own first id, offset 0, is covered by the list of ids in use.
        for (unsigned offset = 1; offset < 1000; ++offset) {
            if (!offsets.contains(offset)) {
                EXPECT_FALSE(s_library->has(base + offset)) << "id " << base + offset;
            }
        }
        for (const unsigned offset : offsets) {
            const unsigned id = base + offset;
            // Block 7, offset 12. It has to be skipped after this check, because an empty text
            // cannot match the entry format below.
            if (id == 17012) {
                EXPECT_TRUE(text(id).isEmpty()) << "the Italian block has no text at 17012";
                continue;
            }
            // Each entry is measured against the entry with the same offset in the first block.
            // For k = 0 it is compared with itself, which leaves only the format and character
            // checks with any effect.
            const QRegularExpressionMatch english = entry.match(text(10000 + offset));
            const QRegularExpressionMatch local = entry.match(text(id));
            // Without both matches the captured parts would be empty and the comparisons
            // meaningless, so the first malformed entry ends the test.
            ASSERT_TRUE(english.hasMatch() && local.hasMatch()) << "id " << id;
            EXPECT_EQ(local.captured(1), english.captured(1)) << "field width of id " << id;
            const QString shown = local.captured(2);
            // A text equal to the English one may be wider than its field; only a differing one is
            // measured. With width 8, a translation of 9 characters fails.
            if (shown != english.captured(2)) {
                EXPECT_LE(shown.size(), local.captured(1).toInt())
                    << "id " << id << ": " << qPrintable(shown);
            }
            // Goes by UTF-16 unit, so a character beyond 16 bits fails on each half of its
            // surrogate pair.
            for (const QChar c : shown)
                EXPECT_TRUE((c.unicode() >= 0x20 && c.unicode() <= 0x7E) || unitCharacters.contains(c))
                    << "id " << id << " holds " << qPrintable(QString(c)) << ", which the unit cannot show";
            // Checked both ways: the number placeholder must stand at offset 47 of every block, as
            // in 10047 and 11047, and at no other offset.
            EXPECT_EQ(shown.contains(QStringLiteral("%u")), offset == 47) << "id " << id;
        }
    }
}

TEST_F(MessageLibrary, CopiesAtMostTheBufferLessOneAndAlwaysEndsWithNul)
{
    // Text 230 is "Opening %1" (10 characters).
    struct Case {
        int length;
        // The expected return value, which does not count the NUL.
        int copied;
        std::u16string content;
    };
    const Case cases[] = {
        {1, 0, u""},
        {2, 1, u"O"},
        {8, 7, u"Opening"},
        {10, 9, u"Opening %"},
        {11, 10, u"Opening %1"},
        {100, 10, u"Opening %1"},
    };
    for (const Case &c : cases) {
        // One unit more than the library is told about, filled with '#'. For length 8 the text
        // takes 0 to 6, the NUL stands at 7 and the '#' at 8 must survive.
        std::u16string buffer(static_cast<std::size_t>(c.length) + 1, u'#');
        EXPECT_EQ(s_library->load(230, buffer.data(), c.length), c.copied) << "length " << c.length;
        EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(c.copied)), c.content) << "length " << c.length;
        EXPECT_EQ(buffer[static_cast<std::size_t>(c.copied)], u'\0') << "length " << c.length;
        // Nothing is written beyond the buffer length given.
        EXPECT_EQ(buffer[static_cast<std::size_t>(c.length)], u'#') << "length " << c.length;
    }
}

TEST_F(MessageLibrary, AnswersNothingForAbsentIdsAndUnusableBuffers)
{
    // The ids beyond 16 bits catch a narrowing inside the library: 65536 + 230 cut to 16 bits
    // would be 230, which has a text.
    for (const unsigned id : {0u, 1u, 91u, 9999u, 17012u, 20000u, 65535u, 65536u + 230u, 0xFFFFFFFFu}) {
        // Filled beforehand, so that the NUL found at the start must have been written by the
        // call.
        char16_t buffer[4] = {u'#', u'#', u'#', u'#'};
        EXPECT_EQ(s_library->load(id, buffer, 4), 0) << "id " << id;
        EXPECT_EQ(buffer[0], u'\0') << "id " << id;
    }
    // With a length of 0 or less there is no room even for the NUL, so the buffer must stay as it
    // was.
    char16_t untouched[2] = {u'#', u'#'};
    EXPECT_EQ(s_library->load(230, untouched, 0), 0);
    EXPECT_EQ(s_library->load(230, untouched, -1), 0);
    EXPECT_EQ(untouched[0], u'#');
    EXPECT_EQ(s_library->load(230, nullptr, 100), 0);
}

TEST_F(MessageLibrary, TextsBreakLinesWithALineFeedOnly)
{
    EXPECT_EQ(text(140), QStringLiteral("Error! Unable to find Control Unit!\n- Cable connected?\n- Correct "
                                        "communication port in Parvel?"));
    // A carriage return could slip in from a table saved with CRLF line ends.
    for (const unsigned id : idsTheProgramAsksFor())
        EXPECT_FALSE(text(id).contains(QLatin1Char('\r'))) << "id " << id;
}

// The library offers its one entry point and needs nothing beyond the C
// run time (and the sanitizer run times in a sanitizer build).
TEST(MessageLibraryFile, ExportsOnlyTheLoadFunctionAndNeedsNoQt)
{
    QProcess nm;
    nm.start(messagestest::nm(),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), messagestest::messageLibrary()});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().constData();
    QStringList symbols;
    for (const QString &line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // A line of nm reads address, type, name; lines with another number of parts are passed
        // over.
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Functions and data; the linker's own markers carry the type 'A'.
        if (parts.size() == 3 && parts[1] != QLatin1String("A"))
            symbols << parts[2];
    }
    // Comparing the whole list also catches helper functions or tables that became visible by
    // accident.
    EXPECT_EQ(symbols, QStringList{QStringLiteral("SKVLAN3_LoadString")});

    QProcess readelf;
    readelf.start(messagestest::readelf(), {QStringLiteral("-d"), messagestest::messageLibrary()});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QString dynamic = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    // Takes the name between the brackets of a NEEDED entry, for example libc.so.6.
    const QRegularExpression needed(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]"));
    for (const QRegularExpressionMatch &match : needed.globalMatch(dynamic)) {
        const QString library = match.captured(1);
        EXPECT_TRUE(library.startsWith(QLatin1String("libc.so")) ||
                    library.startsWith(QLatin1String("libasan")) ||
                    library.startsWith(QLatin1String("libubsan")))
            << "the library needs " << qPrintable(library);
    }
}

} // namespace
