/*
 * Reads, checks and stores the numbers of small dialogs. checkNumbers decides whether OK can be
 * pressed, and storedAll reports a store that is refused afterwards in the same kind of note.
 */
#include "DialogNumbers.h"

#include "pagekit/NumberBox.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace settings::ui {

qint64 numberOf(const pagekit::NumberBox *box)
{
    return qint64(box->value().value_or(0));
}

bool checkNumbers(const QList<NamedBox> &boxes, QLabel *note, QPushButton *ok)
{
    QStringList outside;
    for (const NamedBox &named : boxes) {
        const std::optional<double> value = named.box->value();
        const bool blank = named.box->isBlank();
        // A box that is not blank but has no value gets minimum - 1 and so fails the range test:
        // with a minimum of 1 that is 0.
        const double number = blank ? 0 : value.value_or(named.box->minimum() - 1);
        // The range is tested before the cast. The round trip through qint64 refuses fractions:
        // 2.5 becomes 2 and no longer matches.
        const bool fits = number >= named.box->minimum() && number <= named.box->maximum() &&
                          number == double(qint64(number));
        if (!fits)
            outside << QStringLiteral("%1 must be between %2 and %3.")
                           .arg(named.name, named.box->textOf(named.box->minimum()),
                                named.box->textOf(named.box->maximum()));
    }
    note->setText(outside.join(QLatin1Char('\n')));
    note->setVisible(!outside.isEmpty());
    if (ok)
        ok->setEnabled(outside.isEmpty());
    return outside.isEmpty();
}

bool storedAll(std::initializer_list<common::Status> stores, QLabel *note)
{
    for (const common::Status &s : stores) {
        if (!s) {
            note->setText(s.error());
            note->show();
            return false;
        }
    }
    return true;
}

} // namespace settings::ui
