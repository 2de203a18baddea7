#pragma once

// The frame every input page shares: its bold title at the top left and
// the page's content below it.

#include <QString>

class QVBoxLayout;
class QWidget;

namespace inputs::ui {

// Lays out `page` with the title and returns the layout the content goes into.
QVBoxLayout *framePage(QWidget *page, const QString &title);

} // namespace inputs::ui
