/*
 * Plays the part of the user and of the main window in page tests: controls are driven by the
 * signals and key events that real input causes, and a setup is shown in fixed steps. Problems are
 * reported as test failures from inside the helpers. A fatal one leaves only the helper, so the
 * calling test goes on.
 */
#include "SettingsPageTesting.h"

#include "TestEnvironment.h"
#include "WidgetScreenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace settingstest {

void showAgain(pagekit::Page &page, FakePageHost &host)
{
    // Lives until the function returns, so it covers showing, clearing and refreshing alike.
    pagekit::FillingScope filling(host.state());
    EXPECT_TRUE(page.showSetup(host.state().setup()));
    page.clear();
    EXPECT_TRUE(page.refresh(host.state().setup()));
}

void saveScreenshots(QWidget *widget, const QString &name, bool pageSize)
{
    if (pageSize)
        widget->resize(1000, 700);
    else
        widget->adjustSize();
    widget->show();
    testenv::saveScreenshots(widget, name);
    // It fits the main window's page area without scrolling.
    EXPECT_LE(widget->minimumSizeHint().width(), 1000);
    EXPECT_LE(widget->minimumSizeHint().height(), 700);
}

void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Setting the index does not emit activated, which Qt keeps for a choice by the user. Sent by
    // hand, it also arrives when the entry was already current.
    emit combo->activated(index);
}

void typeInto(QWidget *box, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(box);
    ASSERT_TRUE(edit);
    edit->setFocus();
    edit->selectAll();
    // The box is blank first and then takes one character at a time, so "1800" passes through 1,
    // 18 and 180.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QStringList entries(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

void typeCharacters(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // The event carries its text itself, so no matching key is needed.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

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
    // A file that cannot be opened gives the same result as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace settingstest
