/*
 * Builds a dialog around one number box, fills it with the caller's value and passes the edited
 * number to the caller's store function. Every text change runs the check, which is given the note
 * label and the OK button. Accepting looks at that button first, so the check must have run for
 * the current text.
 */
#include "OneNumberDialog.h"

#include "DialogNumbers.h"
#include "NumberBoxWidth.h"
#include "setup/MemberTable.h"

#include "pagekit/NumberBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

// Long texts wrap at about half their length rather than making the dialog
// as wide as the screen.
QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    // A text 300 pixels wide gets min(300, 190) = 190, one of 60 pixels gets min(60, 70) = 60, so
    // a short text claims no more than its own width.
    label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(text),
                                    label->fontMetrics().horizontalAdvance(text) / 2 + 40));
    return label;
}

} // namespace

OneNumberDialog::OneNumberDialog(Description description, QWidget *parent)
    : QDialog(parent), m_description(std::move(description))
{
    setWindowTitle(m_description.title);
    auto *layout = new QVBoxLayout(this);
    for (const QString &text : std::as_const(m_description.above))
        layout->addWidget(wrapped(text, this));
    m_number = new pagekit::NumberBox(this);
    // The member comes first because fitWidthToRange() measures the box's minimum and maximum.
    m_number->setMember(*m_description.member);
    fitWidthToRange(m_number);
    auto *form = new QFormLayout;
    form->addRow(m_description.label, m_number);
    layout->addLayout(form);
    for (const QString &text : std::as_const(m_description.below)) {
        m_below.append(wrapped(text, this));
        layout->addWidget(m_below.last());
    }
    m_note = new QLabel(this);
    m_note->hide();
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_note);
    layout->addWidget(m_buttons);

    m_number->setValue(double(m_description.value));
    connect(m_number, &QLineEdit::textChanged, this, &OneNumberDialog::check);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &OneNumberDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &OneNumberDialog::reject);
    // The value was set before textChanged was connected, so this call judges the opening number.
    check();
}

void OneNumberDialog::check()
{
    QString name = m_description.label;
    name.remove(QLatin1Char('&'));
    checkNumbers({{m_number, name}}, m_note, m_buttons->button(QDialogButtonBox::Ok));
}

void OneNumberDialog::accept()
{
    if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    // The dialog stays open unless storedAll() returns true.
    if (storedAll({m_description.store(numberOf(m_number))}, m_note))
        QDialog::accept();
}

} // namespace settings::ui
