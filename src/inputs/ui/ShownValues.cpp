/*
 * Derives a box's step from its new and its remembered value, then remembers the new one.
 */
#include "ShownValues.h"

#include "inputs/AnalogInputRules.h"

namespace inputs::ui {

void ShownValues::take(pagekit::NumberBox *box, double value)
{
    // Must run before the insert; a box without a remembered value is compared with the new value
    // itself.
    box->setStep(decimalStep(value, m_values.value(box, value)));
    m_values.insert(box, value);
}

} // namespace inputs::ui
