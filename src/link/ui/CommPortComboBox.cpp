#include "CommPortComboBox.h"

#include "common/ui/ComboBoxSink.h"

namespace unitlink::ui {

void fillCommPortCombo(QComboBox &combo, bool shiftHeld, const SerialPortProbe &probe)
{
    common::ui::ComboBoxSink sink(combo);
    unitlink::fillCommPortCombo(sink, shiftHeld, probe);
}

} // namespace unitlink::ui
