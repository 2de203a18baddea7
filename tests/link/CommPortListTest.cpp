#include "link/CommPortList.h"

#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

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
    bool canOpen(const QString &device) const override { return openable.contains(device); }
};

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

    EXPECT_EQ(unitlink::serialPortDevice(1, fake).toStdString(), "/dev/ttyS2");
    EXPECT_EQ(unitlink::serialPortDevice(6, fake).toStdString(), "/dev/ttyUSB1");
    EXPECT_TRUE(unitlink::serialPortDevice(7, fake).isEmpty());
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
    list.addItem("stale entry");
    unitlink::fillCommPortCombo(list, false, fake);
    EXPECT_EQ(entries(list),
              QStringList({"COM1=1", "COM2   *=2", "COM3   *=3", "COM4   *=4", "COM5=5", "COM6   *=6",
                           "COM7   *=7", "COM8   *=8", "COM9   *=9", "COM10   *=10", "COM12=12"}));
    EXPECT_EQ(list.entries().at(0).toolTip, "/dev/ttyS0");
    EXPECT_EQ(list.entries().at(10).toolTip, "/dev/ttyUSB9");

    unitlink::fillCommPortCombo(list, true, fake);
    ASSERT_EQ(list.count(), 32);
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.entries().at(i).data.toInt(), i + 1) << "ascending, item data is the port number";
    EXPECT_EQ(list.entries().at(10).text, "COM11   *");
    EXPECT_EQ(list.entries().at(11).text, "COM12");
    EXPECT_EQ(list.entries().at(31).text, "COM32   *");
    EXPECT_TRUE(list.entries().at(31).toolTip.isEmpty()) << "no device behind COM32";
}

TEST(CommPortList, SystemPortsNameExistingDevices)
{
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
