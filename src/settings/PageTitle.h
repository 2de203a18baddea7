#pragma once

// The bold title at the top left of a settings page.

#include <QString>

class QVBoxLayout;
class QWidget;

namespace settings {

// A vertical layout for the page with its title as the first row.
QVBoxLayout *titledPageLayout(QWidget *page, const QString &title);

} // namespace settings
