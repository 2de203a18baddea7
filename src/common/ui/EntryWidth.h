#pragma once

// A list box as wide as its widest entry, measured again at once whenever
// its entries change. Qt's own way (QComboBox::AdjustToContents) measures
// on a timer a moment after each change and redraws the list once more
// then: a page that fills its lists as it comes into view would be drawn
// twice, the second time a frame after the first.

class QComboBox;

namespace common::ui {

// Call once, after the list is made, for a list that keeps its own model.
void fitWidthToEntries(QComboBox *list);

} // namespace common::ui
