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
    // The unit's character set holds ASCII as it is; the table decides the rest.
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

} // namespace setup::unittext
