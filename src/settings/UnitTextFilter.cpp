#include "UnitTextFilter.h"

#include "common/UnitCharset.h"
#include "common/Windows1252.h"
#include "setup/UnitText.h"

namespace settings {

std::optional<QString> unitText(const QString &text)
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
    if (!setup::unittext::encodable(shown))
        return std::nullopt;
    return shown;
}

QString refusedCharacterWords(const QString &text)
{
    for (const QChar c : text) {
        if (unitText(QString(c)))
            continue;
        if (c.isPrint() && !c.isSpace())
            return QStringLiteral("the character \"%1\"").arg(c);
        return QStringLiteral("the character with the code %1").arg(c.unicode());
    }
    return QStringLiteral("a character");
}

} // namespace settings
