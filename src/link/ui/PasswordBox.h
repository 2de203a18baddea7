#pragma once

#include <QLineEdit>

namespace unitlink::ui {

// A masked password box of at most 8 characters with the password tooltip.
QLineEdit *newPasswordBox(const QString &objectName, QWidget *parent);

} // namespace unitlink::ui
