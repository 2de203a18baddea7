/*
 * Takes a new password typed twice and hands it over only when it passes every check in accept().
 * A refused password leaves the dialog open and puts the focus back in the first box, where the
 * event filter selects the old text for overtyping. newPassword() runs the dialog and returns the
 * result, or none after a cancel.
 */
#include "PasswordSetDialog.h"

#include "CapsLockNotice.h"
#include "PasswordBox.h"
#include "common/Messages.h"
#include "common/TextFields.h"
#include "link/Passwords.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace unitlink::ui {

namespace {

constexpr int kPasswordsDiffer = 137;
constexpr int kBlankAtEdge = 146;
constexpr int kPasswordNotUsable = 149;

} // namespace

PasswordSetDialog::PasswordSetDialog(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(tr("Set password"));
    if (owner)
        setWindowIcon(owner->windowIcon());
    m_first = newPasswordBox(QStringLiteral("passwordBox0"), this);
    m_second = newPasswordBox(QStringLiteral("passwordBox1"), this);
    // Without the filter on both boxes, eventFilter() would not see their focus events.
    m_first->installEventFilter(this);
    m_second->installEventFilter(this);
    auto *form = new QFormLayout;
    form->addRow(tr("&Password"), m_first);
    form->addRow(tr("&Retype password"), m_second);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PasswordSetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PasswordSetDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new CapsLockNotice(this));
    layout->addWidget(buttons);
}

bool PasswordSetDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The whole text is selected on focus, so a retyped password replaces it;
    // queued, since the box places its cursor after the focus event.
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The event is passed on, so the box still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

void PasswordSetDialog::accept()
{
    const QString first = m_first->text().toUpper();
    // Gives the message first, then moves the focus. The stored password and the cancelled flag
    // stay untouched, and since the base accept() is not reached the dialog stays open.
    const auto refuse = [this](int id) {
        common::messages::showMessage(id, common::messages::Exclamation | common::messages::OkOnly);
        m_first->setFocus();
    };
    // Both sides are upper-cased, so Abc and aBC count as equal.
    if (first != m_second->text().toUpper())
        return refuse(kPasswordsDiffer);
    // AB followed by a blank is refused, and so is a password of blanks alone; a blank inside, as
    // in A B, passes.
    if (first != first.trimmed())
        return refuse(kBlankAtEdge);
    const QString password = common::stripAtNul(first, true);
    // The scrambled form is tested because that is what gets compared with the marker. An empty
    // password skips the test, which lets two empty boxes through as no password.
    if (!password.isEmpty() && isPasswordMarker(scramblePassword(password)))
        return refuse(kPasswordNotUsable);
    m_password = password;
    m_cancelled = false;
    QDialog::accept();
}

void PasswordSetDialog::reject()
{
    m_password.clear();
    m_cancelled = true;
    QDialog::reject();
}

std::optional<QString> newPassword(QWidget *owner, const std::function<int(QDialog &dialog)> &run)
{
    PasswordSetDialog dialog(owner);
    // Both conditions must hold, as the flag is cleared only by an accept() that passed its
    // checks.
    if (run(dialog) != QDialog::Accepted || dialog.cancelled())
        return std::nullopt;
    return dialog.password();
}

} // namespace unitlink::ui
