// Access keys of the engine pages and the Information, Service and SPN
// Alarms pages: on a page every key leads to one field, and none takes the
// Alt+letter of a menu of the main window, whose menus File, Communication,
// Settings and Help would otherwise not open from the keyboard there.

#include "EnginePagesFixture.h"

#include "settings/InfoPage.h"
#include "settings/ServicePage.h"
#include "settings/SpnAlarmsPage.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>

namespace {

using AccessKeys = EnginePagesFixture;

// The texts that give a key on the page, by key.
QMap<QString, QStringList> accessKeysOf(const QWidget *page)
{
    QMap<QString, QStringList> keys;
    const auto add = [&keys](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys[key.toString()] << text;
    };
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->buddy())
            add(label->text());
    }
    for (const QAbstractButton *button : page->findChildren<QAbstractButton *>())
        add(button->text());
    return keys;
}

void expectSensibleKeys(const QWidget *page, const char *name)
{
    const QMap<QString, QStringList> keys = accessKeysOf(page);
    EXPECT_FALSE(keys.isEmpty()) << name;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        EXPECT_EQ(it.value().size(), 1) << name << ": " << it.key().toStdString() << " leads to "
                                        << it.value().join(" and ").toStdString();
        for (const char *menu : {"Alt+F", "Alt+C", "Alt+S", "Alt+H"})
            EXPECT_NE(it.key(), QLatin1String(menu))
                << name << ": " << it.value().join(", ").toStdString() << " takes a menu's key";
    }
}

TEST_F(AccessKeys, EachLeadsToOneFieldAndLeavesTheMenusTheirs)
{
    settings::InfoPage info(host);
    settings::ServicePage service(host);
    settings::SpnAlarmsPage spn(host);
    const QList<std::pair<const QWidget *, const char *>> shown{{standby->widget(), "Standby Operation"},
                                                                {prelube->widget(), "Prelube"},
                                                                {speed->widget(), "Speed Sensor"},
                                                                {battery->widget(), "Battery"},
                                                                {fuel->widget(), "Fuel Consumption"},
                                                                {info.widget(), "Information"},
                                                                {service.widget(), "Service"},
                                                                {spn.widget(), "SPN Alarms"}};
    for (const auto &[page, name] : shown)
        expectSensibleKeys(page, name);
}

TEST_F(AccessKeys, EachPickupKeepsItsKeyWhicheverCountItsBoxNames)
{
    for (int sender : {1, 2}) {
        ASSERT_TRUE(project().speedSensorSettings().SetSender(0, sender));
        ASSERT_TRUE(project().speedSensorSettings().SetSender(1, 3 - sender));
        showProject();
        expectSensibleKeys(speed->widget(), sender == 1 ? "flywheel, timing gear" : "timing gear, flywheel");
    }
}

} // namespace
