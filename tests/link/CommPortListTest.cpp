/*
 * Checks how serial ports get their COM numbers and how the port list shows them. Most tests hand
 * the functions a fake probe, which says what ports there are and which of them open, so the
 * results do not depend on the machine. The numbering also reads the devices named in the program
 * settings, so one test writes those settings first and then follows the numbers as ports are
 * added. The last two tests use the machine's real probe, one of them watching through inotify
 * that nothing gets opened.
 */
#include "link/CommPortList.h"

#include "common/ProgramSettingsValues.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What is listed and what opens are held apart, so a port can be listed but not usable, or usable
// without being listed.
class FakeSerialPorts final : public unitlink::SerialPortProbe {
public:
    QList<unitlink::SerialPortEntry> ports;
    QSet<QString> openable;

    void add(const QString &name, bool opens)
    {
        ports.append({name, "/dev/" + name});
        if (opens)
            openable.insert("/dev/" + name);
    }
    QList<unitlink::SerialPortEntry> availablePorts() const override { return ports; }
    bool isUsable(const QString &device) const override { return openable.contains(device); }
};

// Joins text and item data as "COM1   /dev/ttyS0=1", so one comparison covers order, wording and
// port number.
QStringList entries(const common::ComboEntryList &list)
{
    QStringList result;
    for (const common::ComboEntry &entry : list.entries())
        result << entry.text + "=" + entry.data.toString();
    return result;
}

TEST(CommPortList, BuiltInPortsComeFirstThenOtherDevicesThenAdapters)
{
    FakeSerialPorts fake;
    // Added out of order, so the expected order can only come from sorting. ttyS2 before ttyS10
    // shows that the digits compare as a number; as text, ttyS10 would come first.
    fake.add("ttyUSB1", true);
    fake.add("ttyS10", false);
    fake.add("ttyACM0", true);
    fake.add("ttyS2", true);
    fake.add("ttyAMA0", true);
    fake.add("ttyUSB0", false);

    QStringList order;
    for (const auto &port : unitlink::numberedSerialPorts(fake))
        order << port.name;
    EXPECT_EQ(order.join(' ').toStdString(), "ttyS2 ttyS10 ttyAMA0 ttyACM0 ttyUSB0 ttyUSB1");

    // Numbers count from 1 along that order, and ports that do not open are counted too: ttyUSB1
    // is sixth, so it is COM6. Number 7 has no device and gives an empty string.
    EXPECT_EQ(unitlink::serialPortDevice(1, fake).toStdString(), "/dev/ttyS2");
    EXPECT_EQ(unitlink::serialPortDevice(6, fake).toStdString(), "/dev/ttyUSB1");
    EXPECT_TRUE(unitlink::serialPortDevice(7, fake).isEmpty());
    // COM2 (ttyS10) and COM5 (ttyUSB0) have a device that does not open, while 0, 7 and 33 have no
    // device at all; both count as not existing.
    const struct {
        int n;
        bool exists;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, true},
                 {5, false}, {6, true}, {7, false}, {33, false}};
    for (const auto &c : cases)
        EXPECT_EQ(unitlink::portExists(c.n, fake), c.exists) << c.n;
}

TEST(CommPortList, ComboListsTenPortsAlwaysAndHigherOnesWhenTheyOpenOrShiftIsHeld)
{
    FakeSerialPorts fake;
    fake.add("ttyS0", true);
    fake.add("ttyS1", false);
    for (int i = 0; i < 10; ++i)
        fake.add(QString("ttyUSB%1").arg(i), i == 9 || i == 2); // COM3..COM12; COM5 and COM12 open

    common::ComboEntryList list;
    // Must be gone after the fill, which replaces what the list held.
    list.addItem("stale entry");
    // Without Shift, COM1 to COM10 appear whatever their state, with a star on those that do not
    // open. Above ten only ports that open appear, so COM11 is left out and COM12 follows COM10.
    unitlink::fillCommPortCombo(list, false, fake);
    EXPECT_EQ(
        entries(list),
        QStringList({"COM1   /dev/ttyS0=1", "COM2   /dev/ttyS1   *=2", "COM3   /dev/ttyUSB0   *=3",
                     "COM4   /dev/ttyUSB1   *=4", "COM5   /dev/ttyUSB2=5", "COM6   /dev/ttyUSB3   *=6",
                     "COM7   /dev/ttyUSB4   *=7", "COM8   /dev/ttyUSB5   *=8", "COM9   /dev/ttyUSB6   *=9",
                     "COM10   /dev/ttyUSB7   *=10", "COM12   /dev/ttyUSB9=12"}));
    EXPECT_EQ(list.entries().at(0).toolTip, "/dev/ttyS0");
    // Index 10 holds COM12 here, so a row does not give the port number; the item data does.
    EXPECT_EQ(list.entries().at(10).toolTip, "/dev/ttyUSB9");

    // With Shift held no number is skipped, and index 10 is COM11 again.
    unitlink::fillCommPortCombo(list, true, fake);
    ASSERT_EQ(list.count(), 32);
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.entries().at(i).data.toInt(), i + 1) << "ascending, item data is the port number";
    EXPECT_EQ(list.entries().at(10).text, "COM11   /dev/ttyUSB8   *");
    EXPECT_EQ(list.entries().at(10).toolTip,
              "/dev/ttyUSB8 is not there, may not be used by you, or is in use by another program.");
    EXPECT_EQ(list.entries().at(11).text, "COM12   /dev/ttyUSB9");
    EXPECT_EQ(list.entries().at(31).text, "COM32   *");
    // A number without a device gets another tool tip than a device that does not open.
    EXPECT_EQ(list.entries().at(31).toolTip, "No serial port of this computer stands behind COM32.");
}

// A device named in the settings keeps its number; the machine's other
// ports take the free numbers, so a plugged-in adapter appears at once.
TEST(CommPortList, NamedDevicesKeepTheirNumbersAndTheOthersTakeTheFreeOnes)
{
    FakeSerialPorts fake;
    fake.add("ttyS0", true);
    fake.add("ttyUSB0", true); // an adapter, named for COM4 below
    // Usable but not in the probe's list: a device named in the settings need not be listed to be
    // shown without a star.
    fake.openable.insert("/dev/pts/7");
    common::programsettings::setCommDevice(1, "/dev/pts/7");   // the simulated unit
    common::programsettings::setCommDevice(3, "/dev/ttyUSB5"); // an adapter that is unplugged
    common::programsettings::setCommDevice(4, "/dev/ttyUSB0");

    const auto shown = [&fake] {
        common::ComboEntryList list;
        unitlink::fillCommPortCombo(list, false, fake);
        QStringList texts;
        // Five entries can be read unchecked, since the first ten numbers are always listed.
        for (int i = 0; i < 5; ++i)
            texts << list.entries().at(i).text;
        return texts.join(" | ").toStdString();
    };
    // ttyS0 takes COM2, the first number no setting holds. COM3 stays reserved for its unplugged
    // adapter, and ttyUSB0 appears only under COM4, not a second time under a free number.
    EXPECT_EQ(shown(),
              "COM1   /dev/pts/7 | COM2   /dev/ttyS0 | COM3   /dev/ttyUSB5   * | COM4   /dev/ttyUSB0 | "
              "COM5   *");
    common::ComboEntryList list;
    unitlink::fillCommPortCombo(list, false, fake);
    EXPECT_EQ(list.entries().at(2).toolTip,
              "/dev/ttyUSB5 is not there, may not be used by you, or is in use by another program.");
    // The warning is built from the entry's whole text but names just the COM number, without path
    // and star.
    EXPECT_EQ(unitlink::commPortWarning(list.entries().at(2).text),
              "Commport COM3 does not appear to be available on your computer");

    // A second adapter is plugged in: it takes the first free number.
    fake.add("ttyUSB1", true);
    EXPECT_EQ(unitlink::serialPortDevice(5, fake), "/dev/ttyUSB1");
    // Choosing it stores its device, so it stays COM5 when a port before it
    // in the machine's order comes along.
    unitlink::storeCommPort(5, fake);
    EXPECT_EQ(common::programsettings::getCommPort(), 5);
    EXPECT_EQ(common::programsettings::getCommDevice(5), "/dev/ttyUSB1");
    // ttyS1 sorts before ttyUSB1 and would take COM5 if the stored device did not hold it, so it
    // gets COM6.
    fake.add("ttyS1", true);
    EXPECT_EQ(unitlink::serialPortDevice(5, fake), "/dev/ttyUSB1");
    EXPECT_EQ(unitlink::serialPortDevice(6, fake), "/dev/ttyS1");
    EXPECT_TRUE(unitlink::portExists(5, fake));
    EXPECT_FALSE(unitlink::portExists(3, fake));

    // A port without a device stores the number alone.
    unitlink::storeCommPort(9, fake);
    EXPECT_EQ(common::programsettings::getCommPort(), 9);
    EXPECT_TRUE(common::programsettings::getCommDevice(9).isEmpty());
}

TEST(CommPortList, SystemPortsNameExistingDevices)
{
    // The machine may have no ports, and then the loop checks nothing; the checks after it do not
    // depend on the hardware.
    const auto ports = unitlink::numberedSerialPorts();
    for (const auto &port : ports)
        EXPECT_TRUE(QFileInfo::exists(port.device)) << port.device.toStdString();
    EXPECT_FALSE(unitlink::portExists(0));
    EXPECT_FALSE(unitlink::portExists(unitlink::kMaxCommPort + 1));
    common::ComboEntryList list;
    unitlink::fillCommPortCombo(list, false);
    EXPECT_GE(list.count(), unitlink::kAlwaysListedCommPorts);
}

} // namespace

namespace {

// Counts the opens of one path while it lives.
class OpenWatch {
public:
    // The path must exist already, or the watch fails and isValid() is false. Non-blocking mode
    // lets opens() return once the queue is empty instead of waiting for an event.
    explicit OpenWatch(const QString &path)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_watch(m_fd < 0 ? -1 : ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN))
    {
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    bool isValid() const { return m_watch >= 0; }
    // Reading drains the queue, so a second call counts only the opens since the first. On a
    // failed watch this gives 0 as well, so check isValid() first.
    int opens() const
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return count;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++count;
                // Events vary in length: the header is followed by len bytes of name.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    // Must stay declared before m_watch, whose initialiser uses it.
    int m_fd;
    int m_watch;
};

} // namespace

// Opening a serial port and closing it again drops its DTR line, which
// resets many boards attached to it: listing the ports opens none.
TEST(CommPortList, TheSystemsPortsAreLookedAtWithoutOpeningThem)
{
    // A pseudo-terminal stands in for a serial port, so no hardware is needed. Both ends stay open
    // to the end of the test to keep its device in place.
    int master = -1;
    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    const QString terminal = QString::fromLocal8Bit(name);
    const QString folder = testenv::makeTempDir();
    const QString pipe = folder + "/pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(testenv::writeAll(folder + "/file", "x"));

    const unitlink::SerialPortProbe &system = unitlink::systemSerialPorts();
    {
        // Set up after openpty(), whose own open of the terminal would otherwise be counted.
        OpenWatch watch(terminal);
        ASSERT_TRUE(watch.isValid());
        EXPECT_TRUE(system.isUsable(terminal)) << "a terminal this user may use";
        EXPECT_EQ(watch.opens(), 0) << "the port was opened";
    }
    {
        // A plain open of a pipe for reading waits for a writer, so a probe that opened it could
        // hang.
        OpenWatch watch(pipe);
        ASSERT_TRUE(watch.isValid());
        EXPECT_FALSE(system.isUsable(pipe));
        EXPECT_EQ(watch.opens(), 0) << "the pipe was opened";
    }
    // A path that exists is not enough: a regular file and a folder are refused like a missing
    // path.
    EXPECT_FALSE(system.isUsable(folder + "/file"));
    EXPECT_FALSE(system.isUsable(folder + "/missing"));
    EXPECT_FALSE(system.isUsable(folder));
    ::close(slave);
    ::close(master);
}
