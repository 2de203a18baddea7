/*
 * Refills a combo box from the port list under the hourglass. Clearing first keeps a repeated call
 * from doubling entries; an empty device name leaves its entry without tool tip.
 */
#include "CommPortComboBox.h"

#include "common/ui/HourglassPointer.h"

#include <QComboBox>

namespace unitlink::ui {

void fillCommPortCombo(QComboBox &combo, bool shiftHeld, const SerialPortProbe &probe)
{
    common::ui::HourglassPointer busy;
    combo.clear();
    for (const CommPortEntry &entry : commPortEntries(shiftHeld, probe)) {
        combo.addItem(entry.text, entry.port);
        if (!entry.device.isEmpty())
            combo.setItemData(combo.count() - 1, entry.device, Qt::ToolTipRole);
    }
}

} // namespace unitlink::ui
