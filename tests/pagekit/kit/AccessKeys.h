#pragma once

// The access keys of a page: the character after a single "&" in the texts
// of its labels, buttons and frames ("&&" is a plain ampersand). Tests
// check that no two controls of one page share a key, since Qt would then
// only cycle the focus between them.

#include <QStringList>

class QWidget;

namespace pagetest {

// Upper-cased, in the order the widgets are found; hidden widgets count too
// (they show when the setup asks for them).
QStringList accessKeys(const QWidget *page);

// The keys that occur more than once.
QStringList sharedAccessKeys(const QWidget *page);

} // namespace pagetest
