#pragma once

// Typing text that the unit displays: every character, typed or pasted,
// goes through the unit's key filter (setup::unittext::filtered). A
// character the filter maps (a slashed o becomes an o with diaeresis) is
// entered mapped; a character it refuses refuses the whole edit, so the box
// keeps the text it had.

#include <QValidator>

namespace pagekit {

// The filter for one-line boxes. A refused edit leaves the box unchanged
// and emits the box's inputRejected, which the page answers with a beep.
class UnitTextValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

} // namespace pagekit
