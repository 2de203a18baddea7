#include "UnitText.h"

#include "common/UnitCharset.h"
#include "common/Windows1252.h"

#include <array>

namespace setup::unittext {

namespace {

// Codes at which the unit shows its own letters (code page 437) instead of
// the Windows-1252 characters.
bool isUnitLetterCode(int code)
{
    return (code >= 128 && code <= 157) || code == 159;
}

// The byte of every character, -1 where the unit cannot show it: the
// Windows-1252 codes outside the unit's letter codes, then the unit's letters.
const std::array<qint16, 65536> &byteTable()
{
    static const auto table = [] {
        std::array<qint16, 65536> t;
        t.fill(-1);
        for (int code = 0; code < 256; ++code) {
            if (!isUnitLetterCode(code))
                t[common::windows1252ToChar(std::uint8_t(code)).unicode()] = qint16(code);
        }
        for (int code = 128; code < 160; ++code) {
            if (isUnitLetterCode(code))
                t[common::unitCharacter(code).unicode()] = qint16(code);
        }
        return t;
    }();
    return table;
}

int byteOf(QChar c)
{
    return byteTable()[c.unicode()];
}

} // namespace

bool encodable(const QString &text)
{
    for (QChar c : text) {
        if (byteOf(c) < 0)
            return false;
    }
    return true;
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = byteOf(c);
        out.append(char(b < 0 ? '?' : b));
    }
    return out;
}

QString decode(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return common::unitTextToWindows(common::fromWindows1252(nul < 0 ? bytes : bytes.left(nul)));
}

} // namespace setup::unittext
