// Access keys of the engine pages and the Information, Service and SPN
// Alarms pages: on a page every key leads to one field. The main window
// fits them around its menus' and tabs' letters (WindowAccessKeys).

#include "AccessKeys.h"
#include "EnginePagesFixture.h"

#include "settings/ui/InfoPage.h"
#include "settings/ui/ServicePage.h"
#include "settings/ui/SpnAlarmsPage.h"

namespace {

using AccessKeys = EnginePagesFixture;

// A page without any access key would trivially share none, so the first check makes sure that
// there are keys to compare. The second expects no letter to be used twice, and its message lists
// all keys of the page to show where the clash is.
void expectSensibleKeys(const QWidget *page, const char *name)
{
    const QStringList keys = pagetest::accessKeys(page);
    EXPECT_FALSE(keys.isEmpty()) << name;
    EXPECT_EQ(pagetest::sharedAccessKeys(page), QStringList())
        << name << ": " << keys.join(' ').toStdString();
}

TEST_F(AccessKeys, EachLeadsToOneField)
{
    // The fixture already holds the five engine pages; these three are made here on the same host.
    // They must live until the loop has ended, because the list keeps only plain pointers to their
    // widgets.
    settings::ui::InfoPage info(host);
    settings::ui::ServicePage service(host);
    settings::ui::SpnAlarmsPage spn(host);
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

// The box of a pickup names a different count for each sender, so its access key could clash in
// one arrangement and not in the other. Both are tried: 3 - sender gives the second pickup the
// opposite choice, 2 for 1 and 1 for 2.
TEST_F(AccessKeys, EachPickupKeepsItsKeyWhicheverCountItsBoxNames)
{
    for (int sender : {1, 2}) {
        ASSERT_TRUE(project().speedSensorSettings().SetSender(0, sender));
        ASSERT_TRUE(project().speedSensorSettings().SetSender(1, 3 - sender));
        // The page has to be filled again after the senders change, or the keys of the previous
        // arrangement would be checked.
        showProject();
        expectSensibleKeys(speed->widget(), sender == 1 ? "flywheel, timing gear" : "timing gear, flywheel");
    }
}

} // namespace
