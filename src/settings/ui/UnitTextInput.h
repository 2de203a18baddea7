#pragma once

// A text box that the unit displays, as the pages want it: its whole text
// selected when it gets the focus. What may be typed into it is
// pagekit::UnitTextValidator's.

class QLineEdit;

namespace settings::ui {

// The box's whole text is selected whenever it gets the focus.
void selectAllOnFocus(QLineEdit *box);

} // namespace settings::ui
