/*
 * Checks the cipher for settings text from both ends: the helpers of SettingsEncipher.h build and
 * encipher frames, and the class under test deciphers them. A frame holds two 4-byte fillers, a
 * 4-byte text length, the text and zero bytes up to a multiple of 8, and it travels as upper-case
 * hex. The helpers make a new cipher object for each call, because an object keeps the tables of
 * its last key; the last test reuses one object across keys to show this. One test stores a
 * default key in the settings and removes it again.
 */
#include "common/SettingsCipher.h"

#include "SettingsEncipher.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

const QString kKey = "00112233445566778899AABBCCDDEEFF00112233445566778899TESTKEY";
// Enciphers texts that kKey must fail to read, so the two keys have to differ.
const QString kOtherKey = "FFEEDDCCBBAA99887766554433221100FFEEDDCCBBAA998877OTHERS";

// Returns the hex text, or an empty text when enciphering fails. The fillers default to fixed
// values, so the same text and key give the same hex in each run.
QString encipher(const QString &plain, const QString &key, std::uint32_t filler1 = 1,
                 std::uint32_t filler2 = 2)
{
    common::SettingsCipher cipher;
    const common::Result<QString> hex = settingscipher::encryptString(cipher, plain, key, filler1, filler2);
    return hex ? hex.value() : QString();
}

// Folds both outcomes into one text. A success carries a prefix, so it cannot be mistaken for an
// error message in a comparison.
QString decipherError(const QString &hex, const QString &key)
{
    common::SettingsCipher cipher;
    const common::Result<QString> plain = cipher.decryptString(hex, key);
    return plain ? QString("deciphered: ") + plain.value() : plain.error();
}

// A frame with an arbitrary data length field and total size.
QByteArray frameWithLength(std::int32_t length, qsizetype size)
{
    QByteArray frame(size, 'x');
    // Bytes 8 to 11 take the length, lowest byte first: 5 becomes 05 00 00 00 and -1 becomes FF FF
    // FF FF.
    for (int i = 0; i < 4; ++i)
        frame[8 + i] = char((std::uint32_t(length) >> (8 * i)) & 0xFF);
    return frame;
}

// Bypasses buildFrame, which writes the matching length, so that a frame with a wrong one can be
// enciphered.
QString encipherFrame(const QByteArray &frame, const QString &key)
{
    common::SettingsCipher cipher;
    // The call below takes no key, so the key must be set first.
    EXPECT_TRUE(cipher.setKey(key));
    return settingscipher::encipherFrame(cipher, frame);
}

} // namespace

TEST(SettingsCipher, KeyWordsOrEachByteOntoTheOnesBefore)
{
    // Four bytes are taken from start on, wrapping at the key's end, and each byte of the word is
    // the OR of those read so far. 01 02 04 08 gives 01, then 01|02 = 03, 03|04 = 07 and 07|08 =
    // 0F. "AB" from 1 reads B A B A, hence 42 43 43 43.
    const struct {
        QByteArray key;
        qsizetype start;
        std::uint32_t word;
    } cases[] = {
        {QByteArray("\x01\x02\x04\x08", 4), 0, 0x0103070Fu},
        {QByteArray("\x80\x00\x00\x00", 4), 0, 0x80808080u},
        {QByteArray("AAAA"), 0, 0x41414141u}, // equal bytes: as plain big-endian
        {QByteArray("AB"), 1, 0x42434343u},   // cycles back to the first byte
        {QByteArray("\x10\x20\x40", 3), 2, 0x40507070u},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::SettingsCipher::keyWord(c.key, c.start), c.word) << c.key.toHex().toStdString();
}

TEST(SettingsCipher, FramesPadToWholeBlocks)
{
    // The size is 12 header bytes plus the text, rounded up to a multiple of 8: 12 + 4 = 16 needs
    // no padding, 12 + 5 = 17 grows to 24 and 12 + 13 = 25 to 32.
    const struct {
        const char *plain;
        qsizetype frameSize;
    } cases[] = {{"", 16}, {"abcd", 16}, {"abcde", 24}, {"abcdefghijkl", 24}, {"abcdefghijklm", 32}};
    for (const auto &c : cases) {
        const QByteArray frame = settingscipher::buildFrame(c.plain, 0x11223344u, 0x55667788u);
        ASSERT_EQ(frame.size(), c.frameSize) << c.plain;
        // Both fillers are stored lowest byte first, so 0x11223344 begins with 44.
        EXPECT_EQ(frame.left(8), QByteArray("\x44\x33\x22\x11\x88\x77\x66\x55", 8));
        EXPECT_EQ(frame.mid(12, qstrlen(c.plain)), QByteArray(c.plain));
        // The rest must be zeros: 24 - 12 - 5 = 7 of them for "abcde", none for "abcd".
        EXPECT_EQ(frame.mid(12 + qstrlen(c.plain)), QByteArray(c.frameSize - 12 - qstrlen(c.plain), '\0'));

        const QString hex = encipher(c.plain, kKey);
        EXPECT_EQ(hex.size(), 2 * c.frameSize);
        EXPECT_EQ(hex, hex.toUpper());
        common::SettingsCipher cipher;
        const common::Result<QString> plain = cipher.decryptString(hex, kKey);
        ASSERT_TRUE(plain) << c.plain;
        EXPECT_EQ(plain.value(), c.plain);
    }
}

TEST(SettingsCipher, RoundTripsLatin1Texts)
{
    // The second text reaches U+00FF, the last Latin-1 character, and holds control characters.
    // The third spans many blocks: 12 + 1000 bytes are padded to 1016.
    const QString texts[] = {
        "<settings><fw>6.56</fw><stoptimeoverride>90</stoptimeoverride></settings>",
        QString::fromUtf8("Gr\u00FC\u00DFe \u00B0C \u00FF\t\r\n"),
        QString(1000, QChar('z')),
    };
    for (const QString &text : texts) {
        common::SettingsCipher cipher;
        const common::Result<QString> plain = cipher.decryptString(encipher(text, kKey), kKey);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain.value(), text);
    }
}

TEST(SettingsCipher, FillerAndHexLetterCaseDoNotMatter)
{
    const QString text = "<settings><fw>6.56</fw></settings>";
    // The fillers lie in the first 8 bytes of the frame, so they change the hex but not the text
    // read back.
    const QString first = encipher(text, kKey, 0, 0);
    const QString second = encipher(text, kKey, 0x7FFFFFFF, 12345);
    EXPECT_NE(first, second);
    for (const QString &hex : {first, second, first.toLower(), second.toLower()}) {
        common::SettingsCipher cipher;
        const common::Result<QString> plain = cipher.decryptString(hex, kKey);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain.value(), text);
    }
}

TEST(SettingsCipher, InvalidFramesFailWithTheSizeError)
{
    const QString sizeError = common::SettingsCipher::kSizeError;
    // With n frame bytes and a length of m, n - m must lie between 12 and 19: the header plus at
    // most 7 padding bytes. A length of -1 in 16 bytes gives 17, which is within those limits, so
    // negative lengths need a check of their own. Another key gives the same error because the
    // length it deciphers to does not fit.
    const QString cases[] = {
        "",
        "0123456789ABCDEF",                                   // 8 bytes: no room for the length
        "0123456789ABCDEF0123456789ABCD",                     // 15 bytes
        "0123456789ABCDEF0123456789ABCDEF01",                 // 17 bytes
        encipherFrame(frameWithLength(-1, 16), kKey),         // negative length
        encipherFrame(frameWithLength(5, 16), kKey),          // n - m = 11
        encipherFrame(frameWithLength(4, 24), kKey),          // n - m = 20
        encipherFrame(frameWithLength(0x7FFFFFFF, 16), kKey), // length far beyond the text
        encipher("<settings/>", kOtherKey),                   // another key
    };
    for (const QString &hex : cases)
        EXPECT_EQ(decipherError(hex, kKey), sizeError) << hex.toStdString();

    // The limits themselves are valid: n - m = 12 and n - m = 19.
    EXPECT_EQ(decipherError(encipherFrame(frameWithLength(4, 16), kKey), kKey), "deciphered: xxxx");
    EXPECT_EQ(decipherError(encipherFrame(frameWithLength(5, 24), kKey), kKey), "deciphered: xxxxx");
}

TEST(SettingsCipher, HexPiecesReadUpToTheirFirstNonDigit)
{
    // Pairs are read from the left and a single last digit makes a whole byte, so the result ends
    // in 0C, not C0.
    EXPECT_EQ(common::SettingsCipher::hexToBytes("ABC"), QByteArray("\xAB\x0C", 2));
    EXPECT_EQ(common::SettingsCipher::hexToBytes("ff00Fe"), QByteArray("\xFF\x00\xFE", 3));
    EXPECT_EQ(common::SettingsCipher::hexToBytes("1G"), QByteArray("\x01", 1));
    // A pair that starts with a non-digit still yields a byte, with the value 0.
    EXPECT_EQ(common::SettingsCipher::hexToBytes("G1"), QByteArray("\x00", 1));
    EXPECT_EQ(common::SettingsCipher::hexToBytes(""), QByteArray());
}

TEST(SettingsCipher, AnEmptyKeyMeansTheDefaultKey)
{
    ASSERT_FALSE(common::SettingsCipher::builtInDefaultKey().isEmpty());
    // Holds only while the settings store no key, which is why the test removes its own at the
    // end.
    EXPECT_EQ(common::SettingsCipher::defaultKey(), common::SettingsCipher::builtInDefaultKey());
    const QString text = "<settings><fw>6.50</fw></settings>";
    // An empty key on one side must match the built-in key on the other, in both directions.
    for (const auto &[encipherKey, decipherKey] :
         {std::pair{QString(), common::SettingsCipher::builtInDefaultKey()},
          std::pair{common::SettingsCipher::builtInDefaultKey(), QString()}}) {
        common::SettingsCipher cipher;
        const common::Result<QString> plain = cipher.decryptString(encipher(text, encipherKey), decipherKey);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain.value(), text);
    }

    QSettings settings("Skarvenor", "Parvel R3");
    // A stored key takes the place of the built-in one, and defaultKey has to see the change at
    // once.
    settings.setValue(common::SettingsCipher::kKeySettingName, kOtherKey);
    EXPECT_EQ(common::SettingsCipher::defaultKey(), kOtherKey);
    EXPECT_EQ(decipherError(encipher(text, kOtherKey), QString()), "deciphered: " + text);
    // An empty stored key counts as none.
    settings.setValue(common::SettingsCipher::kKeySettingName, QString());
    EXPECT_EQ(common::SettingsCipher::defaultKey(), common::SettingsCipher::builtInDefaultKey());
    settings.remove(common::SettingsCipher::kKeySettingName);
}

TEST(SettingsCipher, AScheduleIsKeptPerKeyAndClearedByDeInitialize)
{
    const QString text = "<settings/>";
    // Each text comes from a new object, so only an object with untouched or cleared tables can
    // read it.
    const QString underKey = encipher(text, kKey);
    const QString underOther = encipher(text, kOtherKey);

    common::SettingsCipher cipher;
    ASSERT_TRUE(cipher.decryptString(underKey, kKey));
    ASSERT_TRUE(cipher.decryptString(underKey, kKey)); // same key: the schedule stays
    // Another key is scheduled on the tables the first one left, unlike a new object's.
    EXPECT_FALSE(cipher.decryptString(underOther, kOtherKey));
    // Without this call the second key would again be scheduled on the first one's tables and fail
    // as above.
    cipher.deInitialize();
    const common::Result<QString> plain = cipher.decryptString(underOther, kOtherKey);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain.value(), text);
}
