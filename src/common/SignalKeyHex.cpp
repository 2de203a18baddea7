/*
 * Converts between doubles and hexadecimal text by plain arithmetic, one digit at a time from the
 * lowest up.
 */
#include "SignalKeyHex.h"

#include <cmath>

namespace signalkey {

QString ToHex(double value, int minWidth)
{
    QString digits;
    if (value == 0.0) {
        digits = QStringLiteral("0");
    } else if (value > 0.0 && value < 1e16) {
        double rest = std::trunc(value);
        // Dividing by 16 only changes a double's exponent, so the remainder is exact: 300 gives 12
        // (C), then 18 gives 2, then 1, which makes "12C".
        while (rest > 0.0) {
            const double quotient = std::trunc(rest / 16.0);
            const int digit = static_cast<int>(rest - quotient * 16.0);
            digits.prepend(QChar(u"0123456789ABCDEF"[digit]));
            rest = quotient;
        }
    }
    if (digits.size() < minWidth)
        digits.prepend(QString(minWidth - digits.size(), QLatin1Char('0')));
    return digits;
}

double FromHex(const QString &text)
{
    const QString trimmed = text.trimmed();
    double value = 0.0;
    double weight = 1.0;
    for (qsizetype i = trimmed.size() - 1; i >= 0; --i) {
        const QChar c = trimmed.at(i);
        int digit;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        else
            return 0.0;
        value += digit * weight;
        weight *= 16.0;
        // The weight overflows after 256 digits, so a text that long gives -1 even if it is all
        // zeros; characters further left are not looked at.
        if (!std::isfinite(value) || !std::isfinite(weight))
            return -1.0;
    }
    return value;
}

} // namespace signalkey
