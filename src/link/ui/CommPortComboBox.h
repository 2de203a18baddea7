#pragma once

#include "link/CommPortList.h"

class QComboBox;

namespace unitlink::ui {

// Fills the combo box with the port list (unitlink::commPortEntries), each
// entry with its port number as item data and the device behind it as tool
// tip.
void fillCommPortCombo(QComboBox &combo, bool shiftHeld, const SerialPortProbe &probe = systemSerialPorts());

} // namespace unitlink::ui
