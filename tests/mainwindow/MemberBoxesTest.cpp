// Every number box bound to a member, on every page of the real main window,
// is shaped by the member table: its limits, step and decimals (the scale
// shows in both) are the member's; a page rule may only narrow the limits;
// the range it names when it refuses a value is its member's range message.
#include "JoinedSubsystems.h"
#include "PageWindow.h"
#include "app/ProgramSubsystems.h"
#include "common/Messages.h"
#include "mainwindow/PageTable.h"
#include "pagekit/Containers.h"
#include "pagekit/NumberBox.h"
#include "pagekit/Page.h"
#include "setup/Member.h"
#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

TEST(MemberBoxes, EveryBoundBoxOfEveryPageAgreesWithItsMember)
{
    const JoinedSubsystems joined;
    testenv::PageWindow shown(app::programSubsystems());
    ASSERT_TRUE(shown.started());
    ASSERT_TRUE(shown.showSetup(setup::Setup::newWithDefaults()));
    QStringList checked;
    for (int container = 0; container < mainwindow::pages::kPageCount; ++container) {
        pagekit::Page *page = shown.window().pageAt(container);
        ASSERT_NE(page, nullptr) << container;
        for (const pagekit::NumberBox *box : page->widget()->findChildren<pagekit::NumberBox *>()) {
            const setup::MemberDesc *m = box->member();
            if (!m)
                continue;
            const QString name = QStringLiteral("page %1 %2").arg(container).arg(QLatin1String(m->name));
            SCOPED_TRACE(name.toStdString());
            checked << name;
            const double lower = setup::shownValue(*m, setup::lowerLimit(*m));
            const double upper = setup::shownValue(*m, setup::upperLimit(*m));
            if (box->pageLimits()) {
                EXPECT_GE(box->minimum(), lower);
                EXPECT_LE(box->maximum(), upper);
                EXPECT_LE(box->minimum(), box->maximum());
            } else {
                EXPECT_DOUBLE_EQ(box->minimum(), lower);
                EXPECT_DOUBLE_EQ(box->maximum(), upper);
            }
            EXPECT_DOUBLE_EQ(box->step(), setup::shownValue(*m, m->step));
            EXPECT_EQ(box->decimals(), setup::shownDecimals(*m));
            const QString named = box->rangeText();
            if (m->rangeMessage == 0) {
                EXPECT_TRUE(named.isEmpty()) << named.toStdString();
            } else {
                const QString message = common::messages::loadMessage(m->rangeMessage);
                ASSERT_FALSE(message.isEmpty()) << m->rangeMessage;
                EXPECT_TRUE(named.startsWith(message.left(message.indexOf(QLatin1Char('%')))))
                    << named.toStdString() << " / " << message.toStdString();
            }
        }
    }
    // The pages of the engine and system settings bind their boxes by member.
    for (const char *expected : {"CrankingTime", "PrelubeOnTime", "Overspeed", "LowBatteryVoltage",
                                 "Interval", "NominalAirInletPressure", "Speed", "InitialDelay"})
        EXPECT_TRUE(checked.filter(QLatin1String(expected)).size() > 0) << expected;
    // So do the list pages, with the members of the item on view.
    for (const char *expected : {"Delay", "InitialDelay"})
        EXPECT_TRUE(
            checked.contains(QStringLiteral("page %1 %2").arg(pagekit::Digital).arg(QLatin1String(expected))))
            << "switch input " << expected;
    // So does the Analog page, every box of its limits form.
    for (const char *expected :
         {"SensorMin", "SensorMax", "AlarmDelay", "InitialDelay", "Limit", "RPMLimit", "RPMPoint"})
        EXPECT_TRUE(
            checked.contains(QStringLiteral("page %1 %2").arg(pagekit::Analog).arg(QLatin1String(expected))))
            << expected;
}

} // namespace
