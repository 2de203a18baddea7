#pragma once

// What each decimal box of the analog page last showed or took: the step
// of its up and down keys follows it, and the message of a refused value
// names it.

#include "pagekit/NumberBox.h"

#include <QHash>
#include <QString>

namespace inputs::ui {

class ShownValues {
public:
    // The program shows a value.
    void show(pagekit::NumberBox *box, double value)
    {
        box->setValue(value);
        m_values.insert(box, value);
    }
    // The box took a typed or stepped value.
    void take(pagekit::NumberBox *box, double value);
    // A typed value outside the range was not taken: the messages name the
    // value the box holds for the setup.
    QString text(const pagekit::NumberBox *box) const
    {
        return box->textOf(m_values.value(box, box->value().value_or(0)));
    }

private:
    QHash<const pagekit::NumberBox *, double> m_values;
};

} // namespace inputs::ui
