#include "UnitText.h"

#include "common/UnitCharset.h"
#include "common/Windows1252.h"

namespace setup::unittext {

namespace {

int byteOf(QChar c)
{
    return common::unitCode(c);
}

} // namespace

bool encodable(const QString &text)
{
    // The unit's character set holds ASCII as it is; the table decides the
    // rest. Most texts are ASCII throughout, which one pass over all their
    // characters at once tells.
    const auto *const chars = text.utf16();
    unsigned any = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        any |= chars[i];
    if (any < 0x80)
        return true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80 && byteOf(c) < 0)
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

Kept kept(const QString &text)
{
    Kept result;
    for (const QChar typed : text) {
        if (const std::optional<QString> one = filtered(QString(typed)))
            result.text += *one;
        else if (!result.leftOut.contains(typed))
            result.leftOut += typed;
    }
    return result;
}

std::optional<QString> filtered(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar typed : text) {
        const int code = common::charToWindows1252(typed);
        // Backspace and Enter are keys, not characters of a text.
        const int passed = code == 8 || code == 13 || code < 0 ? 0 : common::unitTextKey(code);
        if (passed == 0)
            return std::nullopt;
        shown.append(common::windows1252ToChar(static_cast<std::uint8_t>(passed)));
    }
    // What the setup takes into the unit's texts has the last word, so that
    // a text the filter passed is never refused when it is stored.
    if (!encodable(shown))
        return std::nullopt;
    return shown;
}

} // namespace setup::unittext
