#pragma once

// Combo boxes holding a coded list (entry text, code as item data), and
// the unit's filters of the texts the unit displays.

#include "inputs/InputLists.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
namespace pagekit {
class PageHost;
}

namespace inputs::ui {

// Replaces the entries by the list's and selects `position` (-1: none).
// Emits no change signal.
void fillCodedCombo(QComboBox *combo, const CodedList &list, int position);
// Selects the entry with that code; a code the list lacks leaves the combo
// without a selection. Emits no change signal.
void selectCode(QComboBox *combo, const CodedList &list, int code);

// The key filter of a text the unit shows: a typed character the unit
// cannot show is refused (with a beep), "ø" and "Ø" become "ö" and "Ö".
// Keys typed with Ctrl, and control keys, pass. True when the event was
// handled here and must not reach the edit.
bool filterUnitKey(QLineEdit *edit, QKeyEvent *event);

// A description box takes a paste as typing would: the characters the unit
// cannot show are left out, with a beep and a word in the status bar.
void leaveOutWhatTheUnitCannotShow(QLineEdit *description, pagekit::PageHost &host);

// The status bar's word when the setup refuses typed or chosen units
// (mostly for characters the unit cannot show): `refused` are the units.
QString unitsRefusedText(const QString &refused);

} // namespace inputs::ui
