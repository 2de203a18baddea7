/*
 * Decides what the print dialog and preview window show, take and store, as plain functions of
 * their arguments that keep no state. Where a request has no valid outcome, such as a zoom out of
 * range, a key that does not move or a window out of sight, the result is empty and the caller has
 * nothing to apply.
 */
#include "PreviewRules.h"

#include "common/LocaleInfo.h"
#include "common/Messages.h"

#include <Qt>

namespace report {

PrinterChoice choosePrinter(const QString &remembered, const QStringList &available, const QString &current)
{
    if (remembered.isEmpty() || available.contains(remembered))
        return {remembered.isEmpty() ? current : remembered, false};
    return {current, true};
}

double zoomValue(const QString &text)
{
    return common::messages::leadingNumberWithExponent(text);
}

std::optional<double> typedZoom(const QString &text)
{
    const double value = zoomValue(text);
    // Both limits are accepted; a text without a number reads as 0 and is refused by the lower
    // one.
    if (value < kSmallestZoom || value > kLargestZoom)
        return std::nullopt;
    return value;
}

QString zoomText(double percent)
{
    return QString::number(percent) + QLatin1Char('%');
}

QString zoomPanelText(const QString &text)
{
    // The number is formatted with a "." whatever the locale, which is why the separator can be
    // replaced afterwards.
    QString number = QString::number(zoomValue(text), 'f', 1);
    number.replace(QLatin1Char('.'), common::decimalSeparator());
    return QStringLiteral("Zoom: ") + number + QLatin1Char('%');
}

QString pagePanelText(int shown, int count)
{
    return QStringLiteral("Page %1 of %2").arg(shown).arg(count);
}

std::optional<int> pageForKey(int key, bool modifierHeld, int shown, int count)
{
    // Only Home and End heed the modifier; the page keys move with it held too.
    switch (key) {
    case Qt::Key_Home:
        if (!modifierHeld && shown != 1 && count > 0)
            return 1;
        break;
    case Qt::Key_End:
        if (!modifierHeld && shown != count && count > 0)
            return count;
        break;
    case Qt::Key_PageUp:
        if (shown > 1)
            return shown - 1;
        break;
    case Qt::Key_PageDown:
        if (shown < count)
            return shown + 1;
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<QRect> placementToStore(const QRect &window, const QRect &workArea)
{
    if (!window.intersects(workArea))
        return std::nullopt;
    // Built from position plus width because QRect::right() lies one less than that sum.
    const int areaRight = workArea.x() + workArea.width();
    const int areaBottom = workArea.y() + workArea.height();
    const int left = window.x() > workArea.x() ? window.x() : workArea.x();
    const int top = window.y() > workArea.y() ? window.y() : workArea.y();
    // A window at 1500, 800 wide, in an area ending at 1920 is stored 420 wide.
    const int width = window.x() + window.width() < areaRight ? window.width() : areaRight - window.x();
    const int height = window.y() + window.height() < areaBottom ? window.height() : areaBottom - window.y();
    return QRect(left, top, width, height);
}

QString withPdfSuffix(const QString &path)
{
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".pdf");
}

} // namespace report
