#include "NumberBoxWidth.h"

#include "pagekit/NumberBox.h"

#include <QFontMetrics>

#include <algorithm>

namespace settings::ui {

namespace {

// Boxes of ranges up to this many characters are all as wide, so that the
// boxes of a form line up.
constexpr qsizetype kLeastDigits = 8;
// Room for the cursor and a typed sign, in characters.
constexpr qsizetype kSpareDigits = 2;
// The box's frame and inner margins.
constexpr int kFrame = 12;

} // namespace

void fitWidthToRange(pagekit::NumberBox *box)
{
    const qsizetype widest = std::max(box->textOf(box->minimum()).size(), box->textOf(box->maximum()).size());
    const qsizetype longest = std::max(widest, kLeastDigits);
    const QFontMetrics metrics(box->font());
    box->setMaximumWidth(metrics.horizontalAdvance(QString(longest + kSpareDigits, QLatin1Char('0'))) +
                         kFrame);
    // A squeezed form must still show every number of the range whole.
    box->setMinimumWidth(metrics.horizontalAdvance(QString(widest, QLatin1Char('0'))) + kFrame);
}

} // namespace settings::ui
