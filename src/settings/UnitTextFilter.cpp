/*
 * Tests a text one UTF-16 unit at a time and words the first refusal.
 */
#include "UnitTextFilter.h"

#include "setup/UnitText.h"

namespace settings {

QString refusedCharacterWords(const QString &text)
{
    for (const QChar c : text) {
        if (setup::unittext::filtered(QString(c)))
            continue;
        // A space counts as printable, so isSpace sends it on to its code.
        if (c.isPrint() && !c.isSpace())
            return QStringLiteral("the character \"%1\"").arg(c);
        return QStringLiteral("the character with the code %1").arg(c.unicode());
    }
    return QStringLiteral("a character");
}

} // namespace settings
