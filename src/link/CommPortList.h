#pragma once

#include "common/ComboSink.h"

#include <QList>
#include <QString>

// The serial ports of this computer under the names the program shows and
// stores: "COM" followed by a number n from 1 to 32, n being the value of
// the "CommPort" setting. COMn is the n-th port in a fixed order: the
// built-in ports (ttyS*) first, then other serial devices, then USB adapters
// (ttyUSB*, ttyACM*), each group in natural name order. Built-in ports thus
// keep their numbers when an adapter is plugged in or out. The setting
// "CommDevice<n>" points COMn at any other device instead (a pseudo-terminal
// of the simulated unit, a port the system does not list).
namespace unitlink {

inline constexpr int kMaxCommPort = 32;
// Ports up to this number are always listed, even when they cannot be opened.
inline constexpr int kAlwaysListedCommPorts = 10;

struct SerialPortEntry {
    QString name;   // "ttyUSB0"
    QString device; // "/dev/ttyUSB0"
};

// What the system offers; tests give a fake.
class SerialPortProbe {
public:
    virtual ~SerialPortProbe() = default;
    virtual QList<SerialPortEntry> availablePorts() const = 0;
    // True when the device can be opened now (and closes it again at once).
    virtual bool canOpen(const QString &device) const = 0;
};

// The probe of the running system.
const SerialPortProbe &systemSerialPorts();

// The available ports in COM numbering order: entry i is COM(i + 1).
QList<SerialPortEntry> numberedSerialPorts(const SerialPortProbe &probe = systemSerialPorts());

// The device behind COMn: the "CommDevice<n>" setting when it is set, else
// the n-th numbered port; empty when no port has that number.
QString serialPortDevice(int n, const SerialPortProbe &probe = systemSerialPorts());

// True when COMn exists and can be opened.
bool portExists(int n, const SerialPortProbe &probe = systemSerialPorts());

// Clears the list and lists COM1..COM32 in ascending order, each with its
// number as item data and its device as tool tip. A port that cannot be
// opened gets three blanks and "*" appended. Ports 1 to 10 are always listed,
// ports 11 to 32 only when they can be opened or while Shift is held. The
// port and options dialogs hand in their combo boxes through
// common::ui::ComboBoxSink.
void fillCommPortCombo(common::ComboSink &list, bool shiftHeld,
                       const SerialPortProbe &probe = systemSerialPorts());

// The warning for a chosen entry: for a marked entry ("COM3   *") the text
// "Commport COM3 does not appear to be available on your computer", for any
// other entry the empty text.
QString commPortWarning(const QString &entryText);

} // namespace unitlink
