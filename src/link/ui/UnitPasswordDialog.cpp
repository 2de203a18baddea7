/*
 * Shows a password code in a read-only box from which it can be copied. The box is the only store:
 * setPasswordCode writes to it and passwordCode reads from it. The dialog filters the box's events
 * to notice when it gains the focus.
 */
#include "UnitPasswordDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace unitlink::ui {

UnitPasswordDialog::UnitPasswordDialog(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(tr("Control Unit Password"));
    if (owner)
        setWindowIcon(owner->windowIcon());
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("torvoPasswordBox"));
    m_code->setReadOnly(true);
    m_code->installEventFilter(this);
    auto *note = new QLabel(
        tr("Please contact Skarvenor with the above encrypted password to receive the correct password."),
        this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Encrypted Control Unit Password"), this));
    layout->addWidget(m_code);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

void UnitPasswordDialog::setPasswordCode(const QString &code)
{
    m_code->setText(code);
}

QString UnitPasswordDialog::passwordCode() const
{
    return m_code->text();
}

bool UnitPasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the box handles the focus itself, so the selection waits for the next
    // turn of the event loop; made at once, a mouse click could undo it. The event is still passed
    // on.
    if (watched == m_code && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_code, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

} // namespace unitlink::ui
