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

// The byte of a character, -1 when the unit cannot show it.
int byteOf(QChar c)
{
    static const auto unitLetters = [] {
        std::array<QChar, 32> letters{};
        for (int code = 128; code < 160; ++code)
            letters[std::size_t(code - 128)] = isUnitLetterCode(code) ? common::UnitCharacter(code) : QChar();
        return letters;
    }();
    for (std::size_t i = 0; i < unitLetters.size(); ++i) {
        if (!unitLetters[i].isNull() && unitLetters[i] == c)
            return int(128 + i);
    }
    const int code = common::CharToWindows1252(c);
    return code < 0 || isUnitLetterCode(code) ? -1 : code;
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
    return common::UnitTextToWindows(common::FromWindows1252(nul < 0 ? bytes : bytes.left(nul)));
}

} // namespace setup::unittext
