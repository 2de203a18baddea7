/*
 * Turns commas into points and parses in the C locale: "0,125" gives 0.125, while "1,000.5"
 * becomes "1.000.5" and is refused.
 */
#include "CatalogueNumber.h"

#include <QLocale>
#include <QString>

namespace common {

std::optional<double> catalogueNumber(QStringView text)
{
    QString plain = text.trimmed().toString();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace common
