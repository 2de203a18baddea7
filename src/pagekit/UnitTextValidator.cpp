#include "UnitTextValidator.h"

#include "setup/UnitText.h"

namespace pagekit {

UnitTextValidator::UnitTextValidator(QObject *parent, Refused refused, std::function<bool()> showing)
    : QValidator(parent), m_refused(refused), m_showing(std::move(showing))
{
}

QValidator::State UnitTextValidator::validate(QString &input, int &pos) const
{
    if (const std::optional<QString> shown = setup::unittext::filtered(input)) {
        input = *shown;
        return Acceptable;
    }
    if (m_refused == Refused::WholeEdit)
        return Invalid;
    // A stored text the program shows stays as it is, without a sound.
    if (m_showing && m_showing())
        return Intermediate;
    const setup::unittext::Kept kept = setup::unittext::kept(input);
    // The cursor stays after what was typed or pasted, less what was left
    // out before it.
    pos -= int(input.left(pos).size() - setup::unittext::kept(input.left(pos)).text.size());
    input = kept.text;
    emit leftOut(kept.leftOut);
    return Acceptable;
}

} // namespace pagekit
