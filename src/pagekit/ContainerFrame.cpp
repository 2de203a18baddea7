#include "ContainerFrame.h"

#include <QFrame>

namespace pagekit {

namespace {

// A widget that only holds others. A control's own parts (a combo box's
// list, a spin box's editor) are not visited: they follow their control, and
// one left explicitly disabled would stay so when the control is enabled.
bool holdsControls(const QWidget *widget)
{
    const QMetaObject *type = widget->metaObject();
    return qobject_cast<const ContainerFrame *>(widget) || type == &QWidget::staticMetaObject ||
           type == &QFrame::staticMetaObject;
}

} // namespace

ContainerFrame::ContainerFrame(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

void ContainerFrame::setContainerEnabled(bool enabled)
{
    m_enabled = enabled;
    applyToControls(this, enabled);
}

void ContainerFrame::applyToControls(QWidget *holder, bool enabled)
{
    for (QWidget *child : holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (!holdsControls(child)) {
            child->setEnabled(enabled);
            continue;
        }
        if (auto *frame = qobject_cast<ContainerFrame *>(child))
            frame->m_enabled = enabled;
        applyToControls(child, enabled);
    }
}

} // namespace pagekit
