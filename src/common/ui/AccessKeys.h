#pragma once

// One access-key rule for the whole window: the menu titles' letters are
// never a tab's or a field's, a tab's letter is never a field's on any page,
// and the fields of a page share no letter. A field whose caption marks a
// letter that is taken moves its mark to the first free letter of its
// caption, or loses the mark when none is free (its caption stays as it is).
// Qt would otherwise only cycle the focus between the controls that share a
// letter, and a field would hide a menu or a tab from the keyboard.

#include <QSet>
#include <QString>

class QWidget;

namespace common::ui {

// The marked letter of a caption, upper-cased ("&&" is a plain ampersand);
// a null character when the caption marks none.
QChar accessKeyOf(const QString &caption);

// The caption with its mark on a letter that `taken` does not hold: its own
// when that is free, else the first free letter or digit, else no mark.
QString withFreeAccessKey(const QString &caption, const QSet<QChar> &taken);

// Fits the marks of the labels, buttons and frames inside the widget, in the
// order they were made, to the rule: each takes a letter outside `taken`
// and outside those fitted before it.
void fitAccessKeys(QWidget *widget, QSet<QChar> taken);

} // namespace common::ui
