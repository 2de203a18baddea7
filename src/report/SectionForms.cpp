#include "SectionForms.h"

#include "common/LocaleInfo.h"

#include <QLocale>

namespace report {

void printFramedHeader(ReportDocument &doc, const QString &format, const QString &header, int shade,
                       double sizeStep, bool bold)
{
    const double size = doc.font().size;
    doc.setFontBold(bold);
    doc.setFontSize(size + sizeStep);
    doc.setTableBorder(TableBorder::None);
    doc.setTableBorder(TableBorder::Box);
    doc.addTable(format, header, QString(), shade, 0);
    doc.setFontSize(size);
    doc.setFontBold(false);
    doc.setTableBorder(TableBorder::None);
}

void printHeading(ReportDocument &doc, const QString &heading)
{
    printFramedHeader(doc, QStringLiteral("<7900|<1800"), heading, kHeadingShade, 2, true);
}

void printRow(ReportDocument &doc, const QString &format, const QString &row, int shade)
{
    doc.addTable(format, QString(), row, shade, 0, true);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString singleText(float value)
{
    QString text = QString::number(double(value), 'g', 7);
    text.replace(QLatin1Char('.'), common::decimalSeparator());
    return text;
}

QString fixedText(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

} // namespace report
