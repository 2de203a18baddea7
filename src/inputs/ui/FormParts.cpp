#include "FormParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace inputs::ui {

QLabel *noticeIcon(QWidget *parent, const QString &toolTip)
{
    auto *label = new QLabel(parent);
    const int size = parent->style()->pixelMetric(QStyle::PM_SmallIconSize);
    label->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    label->setToolTip(toolTip);
    label->hide();
    return label;
}

QWidget *controlRow(QWidget *parent, std::initializer_list<QWidget *> widgets, bool stretch)
{
    auto *container = new QWidget(parent);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets) {
        widget->setParent(container);
        layout->addWidget(widget);
    }
    if (stretch)
        layout->addStretch();
    return container;
}

} // namespace inputs::ui
