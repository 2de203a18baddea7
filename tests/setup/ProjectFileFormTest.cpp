// The form of a project file: the bytes a save writes, the forms of numbers
// and the orders of members a load accepts, and the check and decoding of
// a file's bytes.
#include "Samples.h"
#include "TestEnvironment.h"
#include "setup/ProjectFileBytes.h"
#include "setup/ProjectFileValues.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace setup;

namespace {

// The current fixture serves both as the expected result of a save and as the sound file that the
// load tests below change in one place.
QByteArray fixture()
{
    return testenv::readAll(testenv::dataDir() + QStringLiteral("/version-current.pwf3"));
}

// pugixml's document of a file, read as a project file is read (texts
// exactly as they stand), and what pugixml writes of it.
bool parse(pugi::xml_document &doc, const QByteArray &bytes)
{
    // Clearing parse_eol keeps \r\n from turning into \n. parse_ws_pcdata_single keeps a text of
    // blanks when it is all an element holds, while the indentation between elements is dropped.
    // parse_declaration keeps the XML declaration as a node, so written() gives it back with its
    // encoding.
    const unsigned flags =
        (pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    return doc.load_buffer(bytes.constData(), std::size_t(bytes.size()), flags, pugi::encoding_utf8);
}

std::string written(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The file with the text of the first element of that name replaced.
QByteArray withText(QByteArray bytes, const QByteArray &element, const QByteArray &text)
{
    // The start is the first byte after the opening tag: the name plus two for the angle brackets,
    // so 10 bytes on from the start of <Language>. The element must be present and its opening tag
    // must have no attributes. The bytes come in by value, so the caller's copy stays as it was.
    const qsizetype from = bytes.indexOf("<" + element + ">") + element.size() + 2;
    const qsizetype to = bytes.indexOf("</" + element + ">", from);
    return bytes.replace(from, to - from, text);
}

} // namespace

TEST(ProjectFileForm, ThePopulatedSetupSavesToTheCurrentFixture)
{
    // The fixture was written when a save still went through pugixml's
    // document; files keep their form byte for byte.
    EXPECT_EQ(samples::setupFromData(samples::populatedData()).saveBytes().toStdString(),
              fixture().toStdString());
}

// Each saved file is parsed by pugixml and written out again. Equal bytes mean that the
// indentation, the escapes and the form of empty elements are the same as pugixml's.
TEST(ProjectFileForm, SavedBytesAreWhatPugixmlWritesOfTheSameDocument)
{
    // Two setups are needed beside the populated one because each changes the project name, one to
    // markup and one to characters beyond ASCII.
    setup::Setup marked = samples::setupFromData(samples::populatedData());
    // Markup, quotes, blanks kept as they are and a control character (hex).
    ASSERT_TRUE(marked.mainSettings().SetProjectName(QStringLiteral("a&b<c>d\"e'f\tg\r\nh")));
    // The blank after \x07 also ends the escape. A hex digit in that place would be read as part
    // of the character's number.
    ASSERT_TRUE(marked.mainSettings().SetLastFirmwareVersion(QStringLiteral("bell\x07 and more")));
    // Characters of two, three and four bytes in UTF-8 (the last one a surrogate pair).
    setup::Setup beyondAscii = samples::setupFromData(samples::populatedData());
    ASSERT_TRUE(beyondAscii.mainSettings().SetProjectName(QStringLiteral("Ä<ü> € & \U0001F600 end")));
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"blank setup, empty collections", setup::Setup().saveBytes()},
        {"every member set", samples::setupFromData(samples::populatedData()).saveBytes()},
        {"texts with markup", marked.saveBytes()},
        {"texts beyond ASCII", beyondAscii.saveBytes()},
    };
    // The document is declared inside the loop, so nothing of one case remains when the next is
    // parsed. A failed parse ends the test, as there would be nothing sensible to compare.
    for (const Case &c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(parse(doc, c.bytes)) << c.what;
        EXPECT_EQ(c.bytes.toStdString(), written(doc)) << c.what;
    }
    // The round trip shows only that pugixml agrees with the save, so these two checks pin the
    // bytes themselves: &, < and > are escaped, while quotes, the tab and the line break stand as
    // they are. They pick their cases by position, so a row added above the third or fourth must
    // move the indexes too.
    EXPECT_TRUE(cases[2].bytes.contains("a&amp;b&lt;c&gt;d\"e'f\tg\r\nh")) << cases[2].bytes.toStdString();
    EXPECT_TRUE(cases[3].bytes.contains("\xC3\x84&lt;\xC3\xBC&gt; \xE2\x82\xAC &amp; \xF0\x9F\x98\x80 end"))
        << cases[3].bytes.toStdString();
}

TEST(ProjectFileForm, NumbersLoadInEveryFormTheyWereReadBefore)
{
    struct Case {
        const char *element;
        const char *text;
        bool loads;
        // One double serves three types: a whole number, a fraction, and a flag as 0 or 1. Rows
        // that must not load carry 0, which is not looked at.
        double value;
    };
    // Leading zeros don't make a number octal: 042 is 42, not 34. 25E-1 is 2.5. The twenty nines
    // exceed a 64-bit integer and 1e999 exceeds a double, and both are refused rather than
    // clamped. A flag may be written as 1, but its words are case-sensitive, so True fails.
    const Case cases[] = {
        {"Language", "42", true, 42},
        {"Language", " \t42\r\n", true, 42},
        {"Language", "+42", true, 42},
        {"Language", "042", true, 42},
        {"Language", "4 2", false, 0},
        {"Language", "42.0", false, 0},
        {"Language", "", false, 0},
        {"Language", "99999999999999999999", false, 0},
        {"OverspeedShutdownDelay", "2.5", true, 2.5},
        {"OverspeedShutdownDelay", " 2.5 ", true, 2.5},
        {"OverspeedShutdownDelay", "+2.5", true, 2.5},
        {"OverspeedShutdownDelay", ".5", true, 0.5},
        {"OverspeedShutdownDelay", "25E-1", true, 2.5},
        {"OverspeedShutdownDelay", "2.5e+0", true, 2.5},
        {"OverspeedShutdownDelay", "2,5", false, 0},
        {"OverspeedShutdownDelay", "2.5x", false, 0},
        {"OverspeedShutdownDelay", "1e999", false, 0},
        {"InvertLCDOnAlarm", " false ", true, 0},
        {"InvertLCDOnAlarm", "1", true, 1},
        {"InvertLCDOnAlarm", "True", false, 0},
    };
    for (const Case &c : cases) {
        const QString what = QStringLiteral("%1 \"%2\"").arg(c.element, c.text);
        setup::Setup s;
        const common::Status st = s.loadBytes(withText(fixture(), c.element, c.text));
        // This stops the test at the first row that goes the wrong way, because the checks below
        // would otherwise read values from a setup that was not loaded.
        ASSERT_EQ(st.isOk(), c.loads) << what.toStdString() << ": " << st.error().toStdString();
        if (!c.loads) {
            EXPECT_TRUE(st.error().contains(QLatin1String(c.element))) << st.error().toStdString();
            continue;
        }
        const QString element = QLatin1String(c.element);
        // The element's name picks the getter. Whatever is neither of the first two is compared
        // with OverspeedShutdownDelay, so a row for another element needs a branch of its own.
        if (element == QLatin1String("Language"))
            EXPECT_EQ(s.mainSettings().Language(), c.value) << what.toStdString();
        else if (element == QLatin1String("InvertLCDOnAlarm"))
            EXPECT_EQ(s.mainSettings().InvertLCDOnAlarm(), c.value != 0) << what.toStdString();
        else
            EXPECT_EQ(s.speedSensorSettings().OverspeedShutdownDelay(), c.value) << what.toStdString();
    }
}

TEST(ProjectFileForm, DatesLoadInEveryFormTheyWereReadBefore)
{
    // The form this program writes is read by hand, any other the general
    // ISO way: both give the same moment.
    const QDateTime written(QDate(2024, 5, 6), QTime(7, 8, 9, 243), Qt::UTC);
    struct Case {
        const char *text;
        bool loads;
        QDateTime moment; // null for no date
    };
    // With an offset of two hours, 09:08:09.243 is 07:08:09.243 in UTC. A text without
    // milliseconds is 243 ms earlier than the full one. 24:00 is midnight of the next day, but
    // second 60 and 30 February are refused. A date alone means the start of that day in local
    // time, so its expected value is built without Qt::UTC. An empty text loads as no date.
    const Case cases[] = {
        {"2024-05-06T07:08:09.243Z", true, written},
        {" 2024-05-06T07:08:09.243Z\r\n", true, written},
        {"2024-05-06T09:08:09.243+02:00", true, written},
        {"2024-05-06T07:08:09Z", true, written.addMSecs(-243)},
        {"2024-05-06T24:00:00.000Z", true, QDateTime(QDate(2024, 5, 7), QTime(0, 0), Qt::UTC)},
        {"", true, QDateTime()},
        {"2024-02-30T07:08:09.243Z", false, {}},
        {"2024-05-06T07:08:60.000Z", false, {}},
        {"2024-05-06", true, QDateTime(QDate(2024, 5, 6), QTime(0, 0))},
        {"06.05.2024 07:08", false, {}},
    };
    for (const Case &c : cases) {
        setup::Setup s;
        const common::Status st = s.loadBytes(withText(fixture(), "LastTransferTime", c.text));
        ASSERT_EQ(st.isOk(), c.loads) << c.text << ": " << st.error().toStdString();
        if (!c.loads) {
            EXPECT_TRUE(st.error().contains(QLatin1String("LastTransferTime"))) << st.error().toStdString();
            continue;
        }
        const QDateTime t = s.mainSettings().LastTransferTime();
        // Whether there is a date is compared first, so a missing date is reported as such and the
        // comparison of moments below runs only on a date that was read.
        EXPECT_EQ(t.isNull(), c.moment.isNull()) << c.text;
        if (t.isNull())
            continue;
        // QDateTime compares moments here, not their notation, so a time read with an offset
        // equals the same moment in UTC.
        EXPECT_EQ(t, c.moment) << c.text;
    }
}

TEST(ProjectFileForm, VersionsLoadInEveryFormTheyWereReadBefore)
{
    // This program's own form is read by hand, any other by the general
    // version rules; the version this program writes is 3.0.
    ASSERT_EQ(setup::Setup::fileVersion(), QStringLiteral("3.0"));
    struct Case {
        const char *version;
        const char *refusal; // nullptr when the file loads
    };
    // A newer minor version still loads, up to 3.999; 3.1000 is refused as newer, just as 4.0 is.
    // A major number of six digits counts as no version at all, not as a newer one. Parts may have
    // leading zeros or be left out, as in 03.000 and 3, but a trailing dot or a plus sign is not
    // accepted.
    const Case cases[] = {
        {"3.0", nullptr},
        {"03.000", nullptr},
        {" 3.0 ", nullptr},
        {"3", nullptr},
        {"2.9", nullptr},
        {"3.999", nullptr},
        {"3.0.1", nullptr},
        {"3.1000", "newer version 3.1000"},
        {"4.0", "newer version 4.0"},
        {"123456.0", "no valid version"},
        {"3.", "no valid version"},
        {"N/A", "no valid version"},
        {"+3.0", "no valid version"},
    };
    for (const Case &c : cases) {
        QByteArray bytes = fixture();
        // The replacement works only while the fixture's root tag reads exactly so. Otherwise the
        // file would keep its version and every row would load, which is why the version this
        // program writes is asserted first.
        bytes.replace(QByteArray("<PWF version=\"3.0\">"), "<PWF version=\"" + QByteArray(c.version) + "\">");
        setup::Setup s;
        const common::Status st = s.loadBytes(bytes);
        if (!c.refusal) {
            EXPECT_TRUE(st.isOk()) << c.version << ": " << st.error().toStdString();
            continue;
        }
        EXPECT_FALSE(st.isOk()) << c.version;
        EXPECT_TRUE(st.error().contains(QLatin1String(c.refusal)))
            << c.version << ": " << st.error().toStdString();
    }
}

TEST(ProjectFileForm, MembersLoadInAnyOrder)
{
    // Every settings object and item with its members in reverse order, and
    // the objects and collections themselves reversed.
    pugi::xml_document doc;
    const QByteArray bytes = fixture();
    ASSERT_TRUE(parse(doc, bytes));
    // The children are copied to a vector first because append_move changes the sibling list being
    // walked. Moving them to the end from last to first turns the order round: a b c stays a b c
    // after c, becomes a c b after b, and c b a after a.
    const auto reverse = [](pugi::xml_node parent) {
        const std::vector<pugi::xml_node> children(parent.begin(), parent.end());
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            parent.append_move(*child);
    };
    pugi::xml_node root = doc.document_element();
    // A number attribute on the first child marks a collection. An empty group has a null first
    // child, whose attribute is null too, so it counts as no collection and reversing it does
    // nothing.
    for (pugi::xml_node group : root.children()) {
        // The items of a collection keep their order, which the setup keeps.
        const bool collection = group.first_child().attribute("number");
        if (!collection)
            reverse(group);
        // Only the members inside each item are turned round here. Indexed members move as well,
        // since their index attribute and not their place tells them apart.
        for (pugi::xml_node item : group.children()) {
            if (collection)
                reverse(item);
        }
    }
    // The root comes last, since reversing it moves the very nodes that the loop above walks.
    reverse(root);
    const QByteArray reversed = QByteArray::fromStdString(written(doc));
    // If the reversal had changed nothing, the rest of the test would pass without testing
    // anything.
    ASSERT_NE(reversed, bytes);

    setup::Setup s;
    // The streamed message is evaluated only when the assertion fails, so the second load runs
    // just to fetch the error text.
    ASSERT_TRUE(s.loadBytes(reversed)) << s.loadBytes(reversed).error().toStdString();
    setup::Setup expected;
    ASSERT_TRUE(expected.loadBytes(bytes));
    // A save writes members in its own order whatever order they were loaded in, so equal bytes
    // mean equal content.
    EXPECT_EQ(s.saveBytes().toStdString(), expected.saveBytes().toStdString());
}

TEST(ProjectFileForm, AnElementNamesAMemberOnlyByItsWholeName)
{
    // Names of both sides of 16 characters, each changed at its first or
    // last character, cut short or lengthened; in the fixture, and in a file
    // so short that the name lies a few bytes before its end.
    const QByteArray tiny =
        "<PWF version=\"3.0\"><Setup><StopTimeOverride>41</StopTimeOverride></Setup></PWF>";
    // The lengths cover the brackets: two more than the name for the opening tag, three for the
    // closing one. The closing tag is looked up after the first replacement, so a new name of
    // another length doesn't put its position out.
    const auto renamed = [](QByteArray bytes, const QByteArray &from, const QByteArray &to) {
        bytes.replace(bytes.indexOf("<" + from + ">"), from.size() + 2, "<" + to + ">");
        return bytes.replace(bytes.indexOf("</" + from + ">"), from.size() + 3, "</" + to + ">");
    };
    for (const QByteArray &file : {fixture(), tiny}) {
        setup::Setup whole;
        ASSERT_TRUE(whole.loadBytes(file)) << whole.loadBytes(file).error().toStdString();
        // The names have 8, 16 and 22 characters, so one lies below, one on and one above the
        // length of 16. The short file holds only the second, and the others are skipped there.
        const QByteArray names[] = {"IDNumber", "StopTimeOverride", "NominalFuelConsumption"};
        for (const QByteArray &name : names) {
            if (!file.contains("<" + name + ">"))
                continue;
            QByteArray lastChanged = name, firstChanged = name;
            lastChanged.back() = 'x';
            firstChanged.front() = 'x';
            // For IDNumber these are IDNumbere, IDNumbe, IDNumbex and xDNumber. A comparison of
            // only a prefix, a suffix or the length would take at least one of them for the
            // member.
            for (const QByteArray &other : {name + "e", name.chopped(1), lastChanged, firstChanged}) {
                setup::Setup s;
                const common::Status st = s.loadBytes(renamed(file, name, other));
                EXPECT_FALSE(st.isOk()) << other.toStdString();
                EXPECT_TRUE(st.error().contains("has no member " + QString::fromLatin1(other)))
                    << st.error().toStdString();
            }
        }
    }
}

TEST(ProjectFileBytes, TellUtf8NulAndBrokenReferences)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        bool utf8;
        bool nul;
        bool brokenReference;
    };
    // The three flags are independent. A NUL is sound UTF-8 and a reference to it sets nul, not
    // brokenReference; a reference without its semicolon sets neither. The decimal 57343 is
    // 0xDFFF, the last surrogate. A run of 37 bytes is no multiple of 8, 16 or 32, so the broken
    // byte after it lies beyond the last full block of any of these sizes.
    const Case cases[] = {
        {"plain ASCII", "<a>text &amp; more</a>", true, false, false},
        {"two-byte character", "gr\xc3\xbc\xc3\x9f", true, false, false},
        {"three- and four-byte characters", "\xe6\x97\xa5 \xf0\x9f\x98\x80", true, false, false},
        {"the last character", "\xf4\x8f\xbf\xbf", true, false, false},
        {"long ASCII run, broken byte at its end", QByteArray(37, 'a') + "\xff", false, false, false},
        {"broken byte", "a\xff b", false, false, false},
        {"continuation byte alone", "a\x80", false, false, false},
        {"overlong slash", "\xc0\xaf", false, false, false},
        {"overlong three bytes", "\xe0\x80\xaf", false, false, false},
        {"encoded surrogate", "\xed\xa0\x80", false, false, false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", false, false, false},
        {"cut sequence at the end", "abc\xe6\x97", false, false, false},
        {"raw NUL after a long run", QByteArray(20, 'a') + QByteArray(1, '\0') + "b", true, true, false},
        {"NUL reference", "a&#0;b", true, true, false},
        {"NUL hex reference", "a&#x000;b", true, true, false},
        {"reference to a character", "a&#x41;&#66;", true, false, false},
        {"reference to a surrogate", "a&#xD800;b", true, false, true},
        {"decimal reference to a surrogate", "a&#57343;b", true, false, true},
        {"reference above U+10FFFF", "&#x110000;", true, false, true},
        {"reference with endless digits", "&#99999999999999999999;", true, false, true},
        {"unfinished reference", "&#xD800 b", true, false, false},
    };
    for (const Case &c : cases) {
        const projectfile::ByteCheck check = projectfile::checkBytes(c.bytes.constData(), c.bytes.size());
        EXPECT_EQ(check.utf8, c.utf8) << c.what;
        EXPECT_EQ(check.nul, c.nul) << c.what;
        EXPECT_EQ(check.brokenReference, c.brokenReference) << c.what;
    }
}

TEST(ProjectFileBytes, DecodeSoundUtf8AsQStringDoesAndRefusesTheRest)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        bool sound;
    };
    // Where a letter from a to f follows a \x escape, the literal is split or a blank stands
    // between, because the escape would otherwise take in the letter. Unlike the check above, the
    // decoder refuses a NUL, so that row needs an explicit length to reach past it.
    const Case cases[] = {
        {"plain ASCII", "Engine 1, port <a>", true},
        {"two-byte characters", "gr\xc3\xbc\xc3\x9f", true},
        {"three- and four-byte characters", "\xe6\x97\xa5 \xf0\x9f\x98\x80 end", true},
        {"the last character", "\xf4\x8f\xbf\xbf", true},
        {"byte order mark at the start",
         "\xef\xbb\xbf"
         "abc",
         true},
        {"byte order mark inside",
         "a\xef\xbb\xbf"
         "bc",
         true},
        {"control characters", "\x01\t\r\n\x7f", true},
        {"NUL", QByteArray("a\0b", 3), false},
        {"broken byte", "a\xff b", false},
        {"continuation byte alone", "a\x80", false},
        {"overlong slash", "\xc0\xaf", false},
        {"encoded surrogate", "\xed\xa0\x80", false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", false},
        {"cut sequence at the end", "abc\xe6\x97", false},
        {"long ASCII runs around characters", QByteArray(37, 'a') + "\xe6\x97\xa5" + QByteArray(20, 'b'),
         true},
        {"NUL inside a long run", QByteArray(10, 'a') + QByteArray(1, '\0') + QByteArray(10, 'b'), false},
        {"broken byte after a long run", QByteArray(33, 'a') + "\xff", false},
    };
    for (const Case &c : cases) {
        // One unit for each byte is always enough room: characters of one to three bytes become
        // one UTF-16 unit, and those of four bytes become two.
        std::vector<char16_t> out(std::size_t(c.bytes.size()));
        const qsizetype units = projectfile::decodeSoundUtf8(c.bytes.constData(), c.bytes.size(), out.data());
        if (!c.sound) {
            EXPECT_EQ(units, -1) << c.what;
            continue;
        }
        ASSERT_GE(units, 0) << c.what;
        // QString::fromUtf8 sets the expected text, including what becomes of a byte order mark,
        // so the table needn't spell it out.
        EXPECT_EQ(QString(reinterpret_cast<const QChar *>(out.data()), units), QString::fromUtf8(c.bytes))
            << c.what;
    }
}

TEST(ProjectFileBytes, HexAsWrittenDecodesPairsAndRefusesTheRest)
{
    struct Case {
        const char *what;
        QByteArray text;
        bool decoded; // else the slower reading decides
    };
    // The text is 29 bytes long and gives 58 lower-case digits, enough to reach past a first
    // block, with characters of three and four bytes among them.
    const QByteArray words = QByteArray("Engine room, pump \xe6\x97\xa5\xf0\x9f\x98\x80 end").toHex();
    // A refusal here need not be a broken file: a load still accepts 4a6f followed by a no-break
    // space. In the row with ff all digits are valid and in pairs, so only the check of the
    // decoded bytes can refuse it; left(30) is an even count and keeps the pairs whole.
    const Case cases[] = {
        {"short", "4a6f", true},
        {"blanks around", " \t4A6f\r\n", true},
        {"long, both cases", words + words.toUpper(), true},
        {"long, one digit short", words.chopped(1), false},
        {"stray letter in the first block", "4a6g" + words, false},
        {"stray letter in a later block", words + "0123456789abcdeg" + words, false},
        {"byte beyond ASCII in a block",
         words + "01234567\xc3\xa4"
                 "89abcd",
         false},
        {"blank inside", words + " " + words, false},
        {"NUL in a block", words + "00" + words, false},
        {"broken UTF-8 in a block", words + "ff" + words.left(30), false},
        {"empty", "", true},
    };
    for (const Case &c : cases) {
        QString out;
        // The function gets a pointer without a length, so the text ends at its terminating NUL.
        // The rows with a NUL therefore write it as the digits 00.
        const bool decoded = projectfile::hexAsWritten(c.text.constData(), out);
        EXPECT_EQ(decoded, c.decoded) << c.what;
        if (decoded && c.decoded) {
            // QByteArray::fromHex skips characters that are no digits, so it can tell what a good
            // text decodes to but not whether a text is good. Refused rows are therefore not
            // compared with it.
            EXPECT_EQ(out, QString::fromUtf8(QByteArray::fromHex(c.text.trimmed()))) << c.what;
        }
    }
}
