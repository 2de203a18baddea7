#include "FirmwareVersion.h"

#include <QRegularExpression>

namespace setup {

namespace {

// The number at the start of a text, leading blanks skipped; 0 when none.
double leadingNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype end = 0;
    bool point = false;
    while (end < text.size() && (text[end].isDigit() || (!point && text[end] == u'.'))) {
        point = point || text[end] == u'.';
        ++end;
    }
    bool ok = false;
    const double v = text.left(end).toDouble(&ok);
    return ok ? v : 0.0;
}

struct Parts {
    double major;
    double minor;
};

Parts partsOf(const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype dot = t.indexOf(u'.');
    if (dot < 0)
        return {leadingNumber(t), 0.0};
    return {leadingNumber(QStringView(t).left(dot)), leadingNumber(QStringView(t).mid(dot + 1))};
}

}  // namespace

int compareVersion(const QString &a, const QString &b)
{
    const Parts pa = partsOf(a);
    const Parts pb = partsOf(b);
    if (pb.major > pa.major)
        return -1;
    if (pb.major < pa.major)
        return 1;
    if (pb.minor > pa.minor)
        return -1;
    if (pb.minor < pa.minor)
        return 1;
    return 0;
}

bool isVersionText(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,5}(\\.\\d{1,5})*$"));
    const QString t = text.trimmed();
    return t == QLatin1String("N/A") || pattern.match(t).hasMatch();
}

int versionMajor(const QString &text)
{
    return int(partsOf(text).major);
}

}  // namespace setup
