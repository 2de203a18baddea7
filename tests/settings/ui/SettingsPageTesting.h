#pragma once

// Helpers of the tests of the Information, Service and SPN Alarms pages
// and the Main page's dialogs: a page on a fake host with the real message
// texts, showing a new setup as the main window makes it, and screenshots.

#include "FakePageHost.h"
#include "pagekit/Page.h"
#include "setup/Setup.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class QComboBox;
class QWidget;

namespace settingstest {

// Makes the page on the host, then the main window's new setup: defaults,
// show, clear, refresh.
template <typename P> std::unique_ptr<P> newPageWithSetup(FakePageHost &host)
{
    auto page = std::make_unique<P>(host);
    host.state().startNewSetup();
    pagekit::FillingScope filling(host.state());
    EXPECT_TRUE(page->setDefaults(host.state().setup()));
    EXPECT_TRUE(page->showSetup(host.state().setup()));
    page->clear();
    EXPECT_TRUE(page->refresh(host.state().setup()));
    return page;
}

// Shows the current setup again, as after File Open.
void showAgain(pagekit::Page &page, FakePageHost &host);

// Saves the widget at 1000 x 700 (a dialog at its own size) and at twice
// the scale under build/<preset>/screenshots.
void saveScreenshots(QWidget *widget, const QString &name, bool pageSize = true);

// The user picks the combo box entry with that text.
void choose(QComboBox *combo, const QString &text);
// The user types into a box, replacing what it shows.
void typeInto(QWidget *box, const QString &text);
// The texts of a combo box's entries, in order.
QStringList entries(const QComboBox *combo);

// Types each character as one key press, also characters no key of the
// test keyboard has.
void typeCharacters(QWidget *widget, const QString &text);

QString writeFile(const QString &name, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace settingstest
