// Renders the Main page with a filled-in project into the build folder, at
// the normal and at twice the scale, for a look at the layout.

#include "MainPageFixture.h"

#include "TestEnvironment.h"
#include "setup/Setup.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

using MainPageScreenshot = MainPageFixture;

QString shotPath(const QString &name)
{
    QDir dir(testenv::binDir() + QStringLiteral("/../screenshots"));
    dir.mkpath(QStringLiteral("."));
    return dir.absoluteFilePath(name);
}

TEST_F(MainPageScreenshot, MainPage)
{
    main().SetProjectName("MV Nordkapp - main engine");
    main().SetPassword("ABC");
    project().SwitchInputs().Item(3)->SetActive(true);
    project().SwitchInputs().Item(3)->SetAction(3);
    project().AnalogInputs().Item(2)->SetActive(true);
    project().AnalogInputs().Item(2)->SetAction(3);
    project().AnalogInputs().Item(2)->SetActionDirection(1);
    project().RecordTransfer("6.52", true, QDateTime(QDate(2026, 3, 4), QTime(10, 20)));
    showProject();

    QWidget *widget = page->widget();
    widget->resize(1000, 700);
    widget->show();
    const QPixmap shot = widget->grab();
    ASSERT_TRUE(shot.save(shotPath(QStringLiteral("main-page.png"))));

    // Twice the scale, as a high-DPI screen draws it.
    QPixmap doubled(widget->size() * 2);
    doubled.setDevicePixelRatio(2);
    doubled.fill(widget->palette().window().color());
    QPainter painter(&doubled);
    widget->render(&painter);
    painter.end();
    ASSERT_TRUE(doubled.save(shotPath(QStringLiteral("main-page@2x.png"))));

    // The page fits without scrolling.
    EXPECT_LE(widget->minimumSizeHint().width(), 1000);
    EXPECT_LE(widget->minimumSizeHint().height(), 700);
}

} // namespace
