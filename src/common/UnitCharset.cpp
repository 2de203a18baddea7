/*
 * Translates between Windows-1252 codes, the characters the unit shows and the bytes it shows them
 * at. Two tables carry this: the code page 437 letters by code, and a reverse table built from
 * them on first use. The key filters all go through unitTextKey, so single keys, typed characters
 * and whole texts follow one rule.
 */
#include "UnitCharset.h"

#include "Beep.h"
#include "Windows1252.h"

#include <array>

namespace common {

namespace {

// Code page 437, codes 128..159.
const QString &cp437High()
{
    static const QString table = QStringLiteral(
        "\u00C7\u00FC\u00E9\u00E2\u00E4\u00E0\u00E5\u00E7\u00EA\u00EB\u00E8\u00EF\u00EE\u00EC\u00C4\u00C5"
        "\u00C9\u00E6\u00C6\u00F4\u00F6\u00F2\u00FB\u00F9\u00FF\u00D6\u00DC\u00A2\u00A3\u00A5\u20A7\u0192");
    return table;
}

// What the key filter searches: a blank, then the characters of the codes
// 128..159 in code order with a blank in the place of 158.
const QString &unitSetLiteral()
{
    // Blanking 158 keeps the character that code page 437 has there from being accepted as a key.
    static const QString literal = [] {
        QString text = cp437High();
        text[158 - 128] = QLatin1Char(' ');
        return QLatin1Char(' ') + text;
    }();
    return literal;
}

// Codes at which the unit shows its own letters (code page 437) instead of
// the Windows-1252 characters.
bool isUnitLetterCode(int code)
{
    return (code >= 128 && code <= 157) || code == 159;
}

// The byte of every character, -1 where the unit cannot show it.
const std::array<qint16, 65536> &byteTable()
{
    static const auto table = [] {
        std::array<qint16, 65536> t;
        t.fill(-1);
        for (int code = 0; code < 256; ++code) {
            if (!isUnitLetterCode(code))
                t[windows1252ToChar(std::uint8_t(code)).unicode()] = qint16(code);
        }
        // Runs second so that the unit's own codes win: "ö" is first entered at 246 and then moved
        // to 148.
        for (int code = 128; code < 160; ++code) {
            if (isUnitLetterCode(code))
                t[unitCharacter(code).unicode()] = qint16(code);
        }
        return t;
    }();
    return table;
}

} // namespace

int unitCode(QChar ch)
{
    // A QChar is 16 bits wide, so the index can't leave the table.
    return byteTable()[ch.unicode()];
}

QChar unitCharacter(int code)
{
    if (code < 128 || code > 159)
        return QChar();
    return cp437High().at(code - 128);
}

QString unitTextToWindows(const QString &text)
{
    // Run this once per text. Code 132 becomes "ä", but the "ƒ" given for 159 is itself
    // Windows-1252 code 131, and a second run would turn it into "â".
    QString result = text;
    for (QChar &ch : result) {
        const int code = charToWindows1252(ch);
        if (isUnitLetterCode(code))
            ch = unitCharacter(code);
    }
    return result;
}

int unitTextKey(int keyCode)
{
    if (keyCode == 8 || keyCode == 13 || (keyCode >= 32 && keyCode <= 126))
        return keyCode;
    if (keyCode < 0 || keyCode > 255)
        return 0;
    const QChar ch = windows1252ToChar(static_cast<std::uint8_t>(keyCode));
    // Neither "ø" nor "Ø" is among the unit's letters, so these two must be replaced before the
    // search below refuses them.
    if (ch == QChar(u'\u00F8'))
        return charToWindows1252(QChar(u'\u00F6'));
    if (ch == QChar(u'\u00D8'))
        return charToWindows1252(QChar(u'\u00D6'));
    // The result stays a Windows-1252 code, not the unit's byte: "ö" returns 246, although
    // unitCode gives 148.
    if (keyCode >= 32 && unitSetLiteral().contains(ch.toUpper(), Qt::CaseInsensitive) && unitCode(ch) >= 0)
        return keyCode;
    return 0;
}

void filterUnitTextKey(int &keyCode)
{
    keyCode = unitTextKey(keyCode);
    if (keyCode == 0)
        beep();
}

QChar filterUnitTextChar(QChar typed)
{
    const int code = charToWindows1252(typed);
    // A character outside Windows-1252 has no code to filter and is refused like any other.
    const int filtered = code < 0 ? 0 : unitTextKey(code);
    if (filtered == 0) {
        beep();
        return QChar();
    }
    return windows1252ToChar(static_cast<std::uint8_t>(filtered));
}

bool unitTakesText(const QString &text)
{
    for (const QChar ch : text) {
        const int code = charToWindows1252(ch);
        if (code < 0 || unitTextKey(code) == 0)
            return false;
    }
    return true;
}

} // namespace common
