// Renders the engine pages and the backup system overview into the build
// folder, at the normal and at twice the scale, for a look at the layout.

#include "EnginePagesFixture.h"

#include "TestEnvironment.h"
#include "settings/BackupSystemDialog.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

namespace {

using EnginePagesScreenshot = EnginePagesFixture;

QString shotPath(const QString &name)
{
    QDir dir(testenv::binDir() + QStringLiteral("/../screenshots"));
    dir.mkpath(QStringLiteral("."));
    return dir.absoluteFilePath(name);
}

// Saves the widget at 1000 x 700 (a dialog at its own size) and twice the
// scale; true when it fits without scrolling.
void shoot(QWidget *widget, const QString &name, QSize size = QSize(1000, 700))
{
    widget->resize(size);
    widget->show();
    ASSERT_TRUE(widget->grab().save(shotPath(name + QStringLiteral(".png"))));
    QPixmap doubled(widget->size() * 2);
    doubled.setDevicePixelRatio(2);
    doubled.fill(widget->palette().window().color());
    QPainter painter(&doubled);
    widget->render(&painter);
    painter.end();
    ASSERT_TRUE(doubled.save(shotPath(name + QStringLiteral("@2x.png"))));
    EXPECT_LE(widget->minimumSizeHint().width(), 1000) << name.toStdString();
    EXPECT_LE(widget->minimumSizeHint().height(), 700) << name.toStdString();
}

TEST_F(EnginePagesScreenshot, Pages)
{
    ASSERT_TRUE(project().standbySettings().SetPrelubeStartEnabled(true));
    ASSERT_TRUE(project().standbySettings().SetPrelubeIntervalEnabled(true));
    ASSERT_TRUE(project().speedSensorSettings().SetPickupSource(1, 1));
    ASSERT_TRUE(project().speedSensorSettings().SetSender(1, 2));
    ASSERT_TRUE(project().batterySettings().SetStartBatteryVoltage(1));
    ASSERT_TRUE(project().fuelConsumptionSettings().SetEnabled(true));
    setup::Relay preheat = *project().relayCardRelays().item(1);
    ASSERT_TRUE(preheat.SetFunctionCode(68));
    ASSERT_TRUE(preheat.SetInUse(true));
    showProject();
    shoot(standby->widget(), QStringLiteral("standby-page"));
    shoot(prelube->widget(), QStringLiteral("prelube-page"));
    shoot(speed->widget(), QStringLiteral("speed-sensor-page"));
    shoot(battery->widget(), QStringLiteral("battery-page"));
    shoot(fuel->widget(), QStringLiteral("fuel-consumption-page"));
}

TEST_F(EnginePagesScreenshot, BackupSystemOverview)
{
    ASSERT_TRUE(project().switchInputs().item(2)->SetActive(true));
    ASSERT_TRUE(project().switchInputs().item(2)->SetAction(3));
    settings::BackupSystemDialog dialog(&host.window);
    dialog.initSettings(project());
    shoot(&dialog, QStringLiteral("backup-system-overview"), dialog.sizeHint());
}

} // namespace
