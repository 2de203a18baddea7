#pragma once

// Number boxes of the settings pages and dialogs are as wide as the numbers
// they take, not as a line of text: a field and its unit then stay on one
// row beside its label, also on a narrow window.

namespace pagekit {
class NumberBox;
}

namespace settings::ui {

// Caps the box's width at the longest number of its range and a little room,
// and keeps it wide enough for that number.
void fitWidthToRange(pagekit::NumberBox *box);

} // namespace settings::ui
