#pragma once

#include "UnitLogWindow.h"

#include <QString>

class QWidget;

namespace unitlink::ui {

// Hands a downloaded log to the user: puts it on the clipboard and shows it
// in the log window, from which the user saves, copies or prints it.
void deliverUnitLog(QWidget *parent, const QString &text, UnitLogWindowHooks hooks = {});

} // namespace unitlink::ui
