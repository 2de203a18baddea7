#include "CommPortList.h"

#include "common/ComboSink.h"
#include "common/RegistryValues.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>
#include <utility>

namespace unitlink {

namespace {

class SystemSerialPorts final : public SerialPortProbe {
public:
    QList<SerialPortEntry> availablePorts() const override
    {
        QList<SerialPortEntry> ports;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            ports.append({info.portName(), info.systemLocation()});
        return ports;
    }

    bool canOpen(const QString &device) const override
    {
        // Opening also takes the port's lock, so a port that another
        // program holds counts as not available.
        QSerialPort port;
        port.setPortName(device);
        const bool opened = port.open(QIODevice::ReadWrite);
        if (opened)
            port.close();
        return opened;
    }
};

// "ttyS10" sorts after "ttyS2": the trailing number compares as a number.
bool naturalLess(const QString &a, const QString &b)
{
    const auto split = [](const QString &name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        return std::pair(name.left(digits), name.mid(digits).toULongLong());
    };
    return split(a) < split(b);
}

int groupOf(const QString &name)
{
    if (name.startsWith("ttyS"))
        return 0;
    if (name.startsWith("ttyUSB") || name.startsWith("ttyACM"))
        return 2;
    return 1;
}

} // namespace

const SerialPortProbe &systemSerialPorts()
{
    static const SystemSerialPorts probe;
    return probe;
}

QList<SerialPortEntry> numberedSerialPorts(const SerialPortProbe &probe)
{
    QList<SerialPortEntry> ports = probe.availablePorts();
    std::stable_sort(ports.begin(), ports.end(), [](const SerialPortEntry &a, const SerialPortEntry &b) {
        const int ga = groupOf(a.name);
        const int gb = groupOf(b.name);
        if (ga != gb)
            return ga < gb;
        return naturalLess(a.name, b.name);
    });
    return ports;
}

QStringList commPortDevices(const SerialPortProbe &probe)
{
    QStringList devices;
    for (int n = 1; n <= kMaxCommPort; ++n)
        devices << common::registry::getCommDevice(n);
    // A device named for one number does not take a second one.
    QList<SerialPortEntry> unnamed = numberedSerialPorts(probe);
    unnamed.removeIf([&devices](const SerialPortEntry &port) { return devices.contains(port.device); });
    for (QString &device : devices) {
        if (unnamed.isEmpty())
            break;
        if (device.isEmpty())
            device = unnamed.takeFirst().device;
    }
    return devices;
}

QString serialPortDevice(int n, const SerialPortProbe &probe)
{
    if (n < 1 || n > kMaxCommPort)
        return QString();
    return commPortDevices(probe).at(n - 1);
}

void storeCommPort(int n, const SerialPortProbe &probe)
{
    common::registry::setCommPort(n);
    const QString device = serialPortDevice(n, probe);
    if (!device.isEmpty())
        common::registry::setCommDevice(n, device);
}

bool portExists(int n, const SerialPortProbe &probe)
{
    const QString device = serialPortDevice(n, probe);
    return !device.isEmpty() && probe.canOpen(device);
}

QString commPortEntryText(int n, const QString &device, bool opens)
{
    QString text = QStringLiteral("COM%1").arg(n);
    if (!device.isEmpty())
        text += QStringLiteral("   ") + device;
    if (!opens)
        text += QStringLiteral("   *");
    return text;
}

void fillCommPortCombo(common::ComboSink &list, bool shiftHeld, const SerialPortProbe &probe)
{
    // Probing every port may take a moment.
    common::ComboBusyScope busy(list);
    list.clear();
    const QStringList devices = commPortDevices(probe);
    for (int n = 1; n <= kMaxCommPort; ++n) {
        const QString &device = devices.at(n - 1);
        const bool opens = !device.isEmpty() && probe.canOpen(device);
        if (n > kAlwaysListedCommPorts && !opens && !shiftHeld)
            continue;
        QString toolTip = device;
        if (device.isEmpty())
            toolTip = QStringLiteral("No serial port of this computer stands behind COM%1.").arg(n);
        else if (!opens)
            toolTip = QStringLiteral("%1 is not there or is in use by another program.").arg(device);
        list.addItemWithToolTip(commPortEntryText(n, device, opens), n, toolTip);
    }
}

QString commPortWarning(const QString &entryText)
{
    const QString text = entryText.trimmed();
    if (!text.endsWith(QLatin1Char('*')))
        return QString();
    // The name is the entry's first word; a device may follow it.
    const QString name = text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return QStringLiteral("Commport %1 does not appear to be available on your computer").arg(name);
}

} // namespace unitlink
