/*
 * Gives the computer's serial devices COM numbers and tells which of them can be used. Devices
 * already named for a number in the program settings keep it; the other ports found fill the free
 * numbers in a fixed order. Everything that needs a device goes through commPortDevices, so the
 * combo, the stored choice and the existence check agree as long as the same ports are present.
 * The system is reached through a SerialPortProbe, which a caller can replace.
 */
#include "CommPortList.h"

#include "common/ComboSink.h"
#include "common/ProgramSettingsValues.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSerialPortInfo>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace unitlink {

namespace {

// The serial ports' lock files ("LCK..ttyUSB0", holding the owner's process
// id), which the serial port library and the terminal programs take while
// they use a port: read, never made or removed.
bool lockedByLivingProgram(const QString &portName)
{
    for (const char *folder : {"/var/lock", "/run/lock"}) {
        QLockFile lock(QString::fromLatin1(folder) + QStringLiteral("/LCK..") + portName);
        qint64 pid = 0;
        QString host;
        QString application;
        // A file that is missing or unreadable tells nothing, so the next folder is tried. A
        // process id of 0 or less must not reach kill, where it would address a group of
        // processes.
        if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
            continue;
        // Signal 0 sends nothing and only tests whether the process exists. EPERM means that it
        // exists but belongs to another user; any other error means that the lock was left behind
        // by a program that has ended.
        if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
            return true;
    }
    return false;
}

class SystemSerialPorts final : public SerialPortProbe {
public:
    QList<SerialPortEntry> availablePorts() const override
    {
        QList<SerialPortEntry> ports;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            ports.append({info.portName(), info.systemLocation()});
        return ports;
    }

    bool isUsable(const QString &device) const override
    {
        const QByteArray native = QFile::encodeName(device);
        struct stat info {};
        // The path must lead to a character device, so an ordinary file of that name does not
        // count as a port.
        if (::stat(native.constData(), &info) != 0 || !S_ISCHR(info.st_mode))
            return false;
        if (::access(native.constData(), R_OK | W_OK) != 0)
            return false;
        // Lock files carry the bare name: "/dev/ttyUSB0" is looked up as "ttyUSB0".
        return !lockedByLivingProgram(QFileInfo(device).fileName());
    }
};

// "ttyS10" sorts after "ttyS2": the trailing number compares as a number.
bool naturalLess(const QString &a, const QString &b)
{
    // "ttyS10" becomes ("ttyS", 10) and "ttyS2" becomes ("ttyS", 2), so 2 comes before 10. A name
    // without trailing digits gets the number 0.
    const auto split = [](const QString &name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        return std::pair(name.left(digits), name.mid(digits).toULongLong());
    };
    return split(a) < split(b);
}

// Built-in ports come first, then names of other kinds, then USB adapters, which come and go, so
// that plugging one in does not shift the ports before it.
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
    // Found as ttyUSB0, ttyAMA0, ttyS1, the ports come out as ttyS1, ttyAMA0, ttyUSB0. Names that
    // compare equal keep the order in which they were found.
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
    // The result has one entry for every number from 1 to kMaxCommPort, empty where no device is
    // left. If COM2 is named /dev/ttyUSB0 and the system has ttyS0 and ttyUSB0, COM1 gets ttyS0
    // and COM2 keeps its own.
    QStringList devices;
    for (int n = 1; n <= kMaxCommPort; ++n)
        devices << common::programsettings::getCommDevice(n);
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
    // Numbers start at 1 and list positions at 0. A number out of range gives an empty text, which
    // callers treat as no device.
    if (n < 1 || n > kMaxCommPort)
        return QString();
    return commPortDevices(probe).at(n - 1);
}

void storeCommPort(int n, const SerialPortProbe &probe)
{
    common::programsettings::setCommPort(n);
    // Storing the device along with the number ties the two together, so a port plugged in later
    // cannot move this number to another device. Without a device only the number is stored.
    const QString device = serialPortDevice(n, probe);
    if (!device.isEmpty())
        common::programsettings::setCommDevice(n, device);
}

bool portExists(int n, const SerialPortProbe &probe)
{
    const QString device = serialPortDevice(n, probe);
    return !device.isEmpty() && probe.isUsable(device);
}

QString commPortEntryText(int n, const QString &device, bool usable)
{
    QString text = QStringLiteral("COM%1").arg(n);
    if (!device.isEmpty())
        text += QStringLiteral("   ") + device;
    if (!usable)
        text += QStringLiteral("   *");
    return text;
}

void fillCommPortCombo(common::ComboSink &list, bool shiftHeld, const SerialPortProbe &probe)
{
    // Listing the system's ports may take a moment.
    common::ComboBusyScope busy(list);
    list.clear();
    // The devices are fetched once for the whole loop; serialPortDevice would list the system's
    // ports again for each number.
    const QStringList devices = commPortDevices(probe);
    for (int n = 1; n <= kMaxCommPort; ++n) {
        const QString &device = devices.at(n - 1);
        const bool usable = !device.isEmpty() && probe.isUsable(device);
        // Higher numbers appear only when usable, unless Shift is held, which lists them all.
        if (n > kAlwaysListedCommPorts && !usable && !shiftHeld)
            continue;
        QString toolTip = device;
        if (device.isEmpty())
            toolTip = QStringLiteral("No serial port of this computer stands behind COM%1.").arg(n);
        else if (!usable)
            toolTip =
                QStringLiteral("%1 is not there, may not be used by you, or is in use by another program.")
                    .arg(device);
        list.addItemWithToolTip(commPortEntryText(n, device, usable), n, toolTip);
    }
}

QString commPortWarning(const QString &entryText)
{
    // This reads back what commPortEntryText wrote, so the two must change together: "COM3
    // /dev/ttyUSB0   *" ends in a star and yields "COM3", while an entry without the star gives no
    // warning.
    const QString text = entryText.trimmed();
    if (!text.endsWith(QLatin1Char('*')))
        return QString();
    // The name is the entry's first word; a device may follow it.
    const QString name = text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return QStringLiteral("Commport %1 does not appear to be available on your computer").arg(name);
}

} // namespace unitlink
