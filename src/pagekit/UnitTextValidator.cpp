#include "UnitTextValidator.h"

#include "setup/UnitText.h"

namespace pagekit {

QValidator::State UnitTextValidator::validate(QString &input, int &) const
{
    const std::optional<QString> shown = setup::unittext::filtered(input);
    if (!shown)
        return Invalid;
    input = *shown;
    return Acceptable;
}

} // namespace pagekit
