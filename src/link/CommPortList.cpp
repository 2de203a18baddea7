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

namespace {

QString deviceOf(int n, const QList<SerialPortEntry> &ports)
{
    const QString configured = common::registry::getCommDevice(n);
    if (!configured.isEmpty())
        return configured;
    return n <= ports.size() ? ports.at(n - 1).device : QString();
}

} // namespace

QString serialPortDevice(int n, const SerialPortProbe &probe)
{
    if (n < 1 || n > kMaxCommPort)
        return QString();
    return deviceOf(n, numberedSerialPorts(probe));
}

bool portExists(int n, const SerialPortProbe &probe)
{
    const QString device = serialPortDevice(n, probe);
    return !device.isEmpty() && probe.canOpen(device);
}

void fillCommPortCombo(common::ComboSink &list, bool shiftHeld, const SerialPortProbe &probe)
{
    // Probing every port may take a moment.
    common::ComboBusyScope busy(list);
    list.clear();
    const QList<SerialPortEntry> ports = numberedSerialPorts(probe);
    for (int n = 1; n <= kMaxCommPort; ++n) {
        const QString device = deviceOf(n, ports);
        const bool opens = !device.isEmpty() && probe.canOpen(device);
        if (n > kAlwaysListedCommPorts && !opens && !shiftHeld)
            continue;
        QString text = QStringLiteral("COM%1").arg(n);
        if (!opens)
            text += QStringLiteral("   *");
        if (device.isEmpty())
            list.addItem(text, n);
        else
            list.addItemWithToolTip(text, n, device);
    }
}

QString commPortWarning(const QString &entryText)
{
    const QString text = entryText.trimmed();
    if (!text.endsWith(QLatin1Char('*')))
        return QString();
    const QString name = text.left(text.indexOf(QLatin1Char('*'))).trimmed();
    return QStringLiteral("Commport %1 does not appear to be available on your computer").arg(name);
}

} // namespace unitlink
