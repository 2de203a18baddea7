/*
 * Polls Caps Lock with a timer and shows or hides itself to match. The widget starts hidden and
 * the timer's first tick comes one interval later, so a Caps Lock already on when the dialog opens
 * shows after kCheckMs, not at once.
 */
#include "CapsLockNotice.h"

#include "common/KeyState.h"
#include "common/ui/NoticePicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>

namespace unitlink::ui {

CapsLockNotice::CapsLockNotice(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picActionText"));
    auto *icon = new common::ui::NoticePicture(QStyle::SP_MessageBoxWarning, this);
    auto *text = new QLabel(tr("CAPS LOCK key is pressed!"), this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon);
    layout->addWidget(text, 1);
    hide();
    m_timer = new QTimer(this);
    m_timer->setInterval(kCheckMs);
    connect(m_timer, &QTimer::timeout, this, &CapsLockNotice::check);
    m_timer->start();
}

void CapsLockNotice::check()
{
    setVisible(common::isKeyDown(common::vk::CapsLock));
}

} // namespace unitlink::ui
