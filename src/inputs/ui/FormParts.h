#pragma once

// Small pieces the input pages' detail forms share.

#include <QString>

#include <initializer_list>

class QLabel;
class QWidget;

namespace inputs::ui {

// A warning icon whose tool tip is the notice; hidden until the page shows it.
QLabel *noticeIcon(QWidget *parent, const QString &toolTip);
// The widgets side by side in a container of their own, flush left unless
// `stretch` is false.
QWidget *controlRow(QWidget *parent, std::initializer_list<QWidget *> widgets, bool stretch = true);

} // namespace inputs::ui
