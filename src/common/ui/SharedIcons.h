#pragma once

// Pictures that windows of several folders show for the same command.

#include <QIcon>
#include <QString>

namespace common::ui {

// The printer of the Print command: the main window's toolbar and the
// print preview's Print button.
QString printerIconPath();
QIcon printerIcon();

} // namespace common::ui
