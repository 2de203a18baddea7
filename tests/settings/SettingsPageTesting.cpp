/*
 * Helpers shared by tests of settings pages: they show a project on a page again, save pictures of
 * a widget, send it key strokes, and write or read small files. They report failures through
 * GoogleTest, but an ASSERT in them ends only the helper and not the test that called it. They
 * keep no state of their own; what they work on comes in through their arguments.
 */
#include "SettingsPageTesting.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace settingstest {

void showAgain(pagekit::Page &page, FakePageHost &host)
{
    // The scope lasts until the end of the function, so showing, clearing and refreshing all
    // happen while the host is marked as filling.
    pagekit::FillingScope filling(host.state());
    EXPECT_TRUE(page.showSetup(host.state().setup()));
    page.clear();
    EXPECT_TRUE(page.refresh(host.state().setup()));
}

void saveScreenshots(QWidget *widget, const QString &name, bool pageSize)
{
    QDir dir(testenv::binDir() + QStringLiteral("/../screenshots"));
    dir.mkpath(QStringLiteral("."));
    if (pageSize)
        widget->resize(1000, 700);
    else
        widget->adjustSize();
    widget->show();
    ASSERT_TRUE(widget->grab().save(dir.absoluteFilePath(name + QStringLiteral(".png"))));
    // Twice the pixels with a ratio of 2 keeps the drawing coordinates: a 1000 x 700 page fills
    // 2000 x 1400 pixels. A new pixmap has undefined content, hence the fill before painting.
    QPixmap doubled(widget->size() * 2);
    doubled.setDevicePixelRatio(2);
    doubled.fill(widget->palette().window().color());
    QPainter painter(&doubled);
    widget->render(&painter);
    painter.end();
    ASSERT_TRUE(doubled.save(dir.absoluteFilePath(name + QStringLiteral("@2x.png"))));
    // It fits the main window's page area without scrolling.
    EXPECT_LE(widget->minimumSizeHint().width(), 1000);
    EXPECT_LE(widget->minimumSizeHint().height(), 700);
}

// Events go straight to the widget and are handled before sendEvent returns, so it needs no
// keyboard focus. The key code is unknown, so only handlers that look at the text notice the
// character.
void typeCharacters(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The file is closed when it goes out of scope, so the bytes are written out by the time the
// caller has the path.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = testenv::makeTempDir() + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives the same empty result as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace settingstest
