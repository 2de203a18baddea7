#pragma once

#include "common/ComboSink.h"

#include <QList>
#include <QString>

// The serial ports of this computer under the names the program shows and
// stores: "COM" followed by a number n from 1 to 32, n being the value of
// the "CommPort" setting. The setting "CommDevice<n>" names the device that
// COMn stands for (an adapter chosen before, a pseudo-terminal of the
// simulated unit). The ports the system lists that no "CommDevice<n>" names
// take the free numbers in a fixed order: the built-in ports (ttyS*) first,
// then other serial devices, then USB adapters (ttyUSB*, ttyACM*), each
// group in natural name order. So a plugged-in adapter appears without any
// editing, and choosing it stores its device with its number, which keeps
// the number when other adapters come and go.
namespace unitlink {

inline constexpr int kMaxCommPort = 32;
// Ports up to this number are always listed, even when they cannot be used.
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
    // True when the device is there for this user to use now. Never opens
    // it: opening and closing a serial port raises and drops its control
    // lines (DTR, RTS), which resets many boards attached to it.
    virtual bool isUsable(const QString &device) const = 0;
};

// The probe of the running system.
const SerialPortProbe &systemSerialPorts();

// The available ports in the order in which they take free numbers.
QList<SerialPortEntry> numberedSerialPorts(const SerialPortProbe &probe = systemSerialPorts());

// The device behind every port number: entry n - 1 for COMn, empty where
// no device stands behind the number.
QStringList commPortDevices(const SerialPortProbe &probe = systemSerialPorts());

// The device behind COMn; empty when none stands behind it.
QString serialPortDevice(int n, const SerialPortProbe &probe = systemSerialPorts());

// Stores the user's choice of COMn: "CommPort" and, when a device stands
// behind it now, "CommDevice<n>", so that the port keeps its number.
void storeCommPort(int n, const SerialPortProbe &probe = systemSerialPorts());

// True when COMn exists and is usable.
bool portExists(int n, const SerialPortProbe &probe = systemSerialPorts());

// Clears the list and lists COM1..COM32 in ascending order, each with its
// number as item data and its device after three blanks ("COM3   /dev/ttyUSB0").
// A port that is not usable gets three blanks and "*" appended, and its
// tool tip says why. Ports 1 to 10 are always listed, ports 11 to 32 only
// when they are usable or while Shift is held. No port is opened. The port and options
// dialogs hand in their combo boxes through common::ui::ComboBoxSink.
void fillCommPortCombo(common::ComboSink &list, bool shiftHeld,
                       const SerialPortProbe &probe = systemSerialPorts());

// The text of a port's entry, as the list shows it.
QString commPortEntryText(int n, const QString &device, bool usable);

// The warning for a chosen entry: for a marked entry ("COM3   *" or
// "COM3   /dev/ttyUSB0   *") the text "Commport COM3 does not appear to be
// available on your computer", for any other entry the empty text.
QString commPortWarning(const QString &entryText);

} // namespace unitlink
