/*
 * Converts between channel numbers and row keys, accepting only the form that rowKey writes for
 * positive channels.
 */
#include "InputCodes.h"

namespace inputs {

QString rowKey(int channel)
{
    return QLatin1Char('*') + QString::number(channel);
}

int channelOfKey(const QString &key)
{
    if (!key.startsWith(QLatin1Char('*')))
        return 0;
    const QStringView digits = QStringView(key).mid(1);
    // Refusing a leading zero keeps keys unique: "*07" gives 0, not 7.
    if (digits.isEmpty() || digits.front() == QLatin1Char('0'))
        return 0;
    for (const QChar c : digits) {
        if (!c.isDigit() || c.unicode() > 127)
            return 0;
    }
    bool ok = false;
    const int channel = digits.toInt(&ok);
    return ok ? channel : 0;
}

} // namespace inputs
