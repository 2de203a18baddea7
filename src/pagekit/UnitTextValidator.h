#pragma once

// Typing text that the unit displays: every character, typed or pasted,
// goes through the unit's key filter (setup::unittext::filtered). A
// character the filter maps (a slashed o becomes an o with diaeresis) is
// entered mapped. A character it refuses refuses the whole edit, so the box
// keeps the text it had; or, for a box that takes a paste as typing would,
// only that character is left out.

#include <QValidator>

#include <functional>

namespace pagekit {

// The filter for one-line boxes. A refused edit leaves the box unchanged
// and emits the box's inputRejected, which the page answers with a beep.
class UnitTextValidator : public QValidator {
    Q_OBJECT
public:
    enum class Refused { WholeEdit, Character };
    // `showing` tells when the program puts a stored text into the box
    // (Refused::Character): a text written elsewhere is shown as it is
    // stored, and only the user's edit leaves characters out.
    explicit UnitTextValidator(QObject *parent, Refused refused = Refused::WholeEdit,
                               std::function<bool()> showing = {});
    State validate(QString &input, int &pos) const override;

signals:
    // Refused::Character: the characters left out of an edit, each once;
    // the page tells the user.
    void leftOut(const QString &characters) const;

private:
    Refused m_refused;
    std::function<bool()> m_showing;
};

} // namespace pagekit
