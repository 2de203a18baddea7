// The Speed Sensor page's Additional RUN Detection list inside the whole
// program window, filled and edited by the input pages as the program joins
// them; with a screenshot of the page.
#include "JoinedSubsystems.h"
#include "PageWindow.h"

#include "inputs/InputCodes.h"
#include "inputs/ui/AnalogInputPage.h"
#include "inputs/ui/InputList.h"
#include "inputs/ui/SwitchInputPage.h"
#include "pagekit/Containers.h"
#include "pagekit/Page.h"
#include "setup/Setup.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class SpeedSensorRunFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shots.started());
        setup::Setup &project = shots.window().state().setup();
        for (const int channel : {1, 3}) {
            auto in = *project.switchInputs().item(channel);
            ASSERT_TRUE(in.SetActive(true) && in.SetDescription(QStringLiteral("Oil pressure low")));
        }
        ASSERT_TRUE(project.switchInputs().item(3)->SetAdditionalRunDetection(true));
        auto analog = *project.analogInputs().item(2);
        ASSERT_TRUE(analog.SetActive(true) && analog.SetAction(inputs::Alarm) &&
                    analog.SetDescription(QStringLiteral("Coolant temperature")));
        // Active but without an action: not a RUN signal.
        ASSERT_TRUE(project.analogInputs().item(4)->SetActive(true));
        ASSERT_TRUE(shots.window().refreshAllTabs());
    }

    QWidget *page(int container) { return shots.window().pageAt(container)->widget(); }
    QTreeWidget *runList() { return page(pagekit::SpeedSensor)->findChild<QTreeWidget *>(); }
    QString caption()
    {
        for (const QLabel *label : page(pagekit::SpeedSensor)->findChildren<QLabel *>())
            if (label->text().endsWith(QStringLiteral(" Selected")))
                return label->text();
        return {};
    }
    QImage switchRowIcon(int channel)
    {
        auto *switches = dynamic_cast<inputs::ui::SwitchInputPage *>(shots.window().pageAt(pagekit::Digital));
        return switches ? switches->list()->row(channel)->icon(0).pixmap(16, 16).toImage() : QImage();
    }

    const JoinedSubsystems joined;
    testenv::PageWindow shots{app::programSubsystems()};
};

TEST_F(SpeedSensorRunFrame, ListsTheInputsThatMayDetectRunAndCountsTheTicked)
{
    ASSERT_FALSE(shots.screenshot(pagekit::SpeedSensor, QStringLiteral("speed-sensor-run-frame")).isEmpty());
    QTreeWidget *list = runList();
    ASSERT_NE(list, nullptr);
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0);
    EXPECT_EQ(rows, (QStringList{"SW 1", "SW 3", "AI 2"}));
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(caption(), "1 Selected");
}

TEST_F(SpeedSensorRunFrame, ATickMarksTheInputOnItsOwnPage)
{
    const QImage before = switchRowIcon(1);
    runList()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(shots.window().state().setup().switchInputs().item(1)->AdditionalRunDetection());
    EXPECT_NE(switchRowIcon(1), before);
    EXPECT_EQ(caption(), "2 Selected");
}

} // namespace
