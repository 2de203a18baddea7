#include "ContainerFrame.h"

namespace pagekit {

ContainerFrame::ContainerFrame(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

void ContainerFrame::setContainerEnabled(bool enabled)
{
    m_enabled = enabled;
    for (QWidget *child : findChildren<QWidget *>()) {
        if (auto *frame = qobject_cast<ContainerFrame *>(child))
            frame->m_enabled = enabled;
        child->setEnabled(enabled);
    }
}

} // namespace pagekit
