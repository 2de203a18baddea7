/*
 * Asks for the service code and reports whether it was given. askServicePassword builds the
 * dialog, runs it modally and reads ok(). Within that run the OK button leads to accept(), which
 * tests the typed text against the date from m_today and closes the dialog only on a match. After
 * a mismatch the box is selected and focused again for the next try.
 */
#include "ServicePasswordDialog.h"

#include "common/Messages.h"
#include "link/ServiceCode.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace unitlink::ui {

namespace {

constexpr int kWrongPassword = 116;

// Selects the whole text whenever the box gets the focus, so a new try
// replaces the old one.
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event reaches this filter before the box handles it, so the selection is put off to
        // the next turn of the event loop, where the box's own focus handling can't undo it. With
        // the box as context, the timer call is dropped if the box is destroyed first.
        if (event->type() == QEvent::FocusIn)
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
};

} // namespace

// An empty today is replaced here by the PC's date, so accept() can call m_today without testing
// it.
ServicePasswordDialog::ServicePasswordDialog(QWidget *parent, std::function<QDate()> today)
    : QDialog(parent), m_today(today ? std::move(today) : [] { return QDate::currentDate(); })
{
    auto *label = new QLabel(
        QStringLiteral("In order to complete this operation you need to enter the Service Password."), this);
    label->setObjectName(QStringLiteral("servicePasswordLabel"));
    label->setWordWrap(true);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("servicePasswordBox"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->installEventFilter(new SelectAllOnFocus(m_password));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ServicePasswordDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ServicePasswordDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_password);
    layout->addWidget(buttons);
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
}

void ServicePasswordDialog::accept()
{
    // The date is fetched anew on each try, so a dialog left open past midnight checks against the
    // new day.
    if (isServicePassword(m_password->text(), m_today())) {
        m_ok = true;
        QDialog::accept();
        return;
    }
    common::messages::showMessage(kWrongPassword, common::messages::OkOnly | common::messages::Exclamation);
    // setFocus() sends no FocusIn when the box already has the focus, so the text is selected here
    // and not left to the event filter.
    m_password->selectAll();
    m_password->setFocus();
}

bool askServicePassword(QWidget *parent, const QString &caption)
{
    ServicePasswordDialog dialog(parent);
    dialog.setDialogCaption(caption);
    dialog.exec();
    return dialog.ok();
}

} // namespace unitlink::ui
