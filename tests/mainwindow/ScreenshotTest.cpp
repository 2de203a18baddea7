// Renders the main window as the user sees it after start-up into the build
// folder, for a look at the layout.
#include "MainWindowFixture.h"

#include "TestEnvironment.h"
#include "mainwindow/StatusPanels.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

using MainWindowScreenshot = MainWindowFixture;

TEST_F(MainWindowScreenshot, ScreenshotOfTheMainWindow)
{
    // Every toolbar command bound, so the pictures show in colour.
    bindCommands = [](pagekit::CommandRegistry &commands, pagekit::CommandHost &) {
        for (const char *key : {"FileNew", "FileOpen", "FileSave", "FilePrint", "CommunicationReceive",
                                "CommunicationTransmit"})
            commands.setHandler(QString::fromLatin1(key), [](const QString &) {});
    };
    ASSERT_TRUE(start({"-debug"}).showWindow);
    mainWindow().setStatusPanel("MODE", "Auxiliary");
    mainWindow().show();
    mainWindow().activateWindow();
    QCoreApplication::processEvents();

    const QPixmap shot = mainWindow().grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), mainWindow().size());
    const QString path = QDir(testenv::binDir()).absoluteFilePath(QStringLiteral("../mainwindow.png"));
    ASSERT_TRUE(shot.save(path)) << path.toStdString();

    // Not a blank picture: the menu, toolbar and tab bar draw something.
    const QImage image = shot.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
}
