// The keyboard reaches every menu and every tab from every page of the real
// main window: a menu's letter opens its menu, a tab's letter brings its page
// into view, and no letter is used twice in the window as it shows. Fields
// take only letters the menus and tabs leave free.
#include "PropulsionWindowFixture.h"
#include "TestEnvironment.h"
#include "common/ui/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using common::ui::accessKeyOf;
using mainwindow::pages::kPageCount;

QString captionOf(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        return frame->title();
    return {};
}

// Every marked letter the window shows, with what shows it.
QMultiMap<QChar, QString> shownKeys(QWidget &window)
{
    QMultiMap<QChar, QString> keys;
    for (const QAction *menu : static_cast<QMainWindow &>(window).menuBar()->actions())
        if (const QChar key = accessKeyOf(menu->text()); !key.isNull())
            keys.insert(key, QStringLiteral("menu ") + menu->text());
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        const QString caption = captionOf(w);
        if (const QChar key = accessKeyOf(caption); !key.isNull())
            keys.insert(key, caption);
    }
    return keys;
}

template <typename Ready> bool waitFor(Ready ready)
{
    const QDeadlineTimer deadline(testenv::kHangMs);
    while (!ready() && !deadline.hasExpired())
        QTest::qWait(10);
    return ready();
}

class WindowAccessKeys : public PropulsionWindowFixture {
protected:
    // Clicks the page's tab and gives the main window the keys again: a
    // page may show a notice window of its own (the jumper notice).
    void backTo(QToolButton *page, int container)
    {
        QTest::mouseClick(page, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return window().currentPage() == container; }))
            << page->text().toStdString();
        QApplication::setActiveWindow(&window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), testenv::kHangMs));
    }
};

TEST_F(WindowAccessKeys, EveryMenuAndTabLetterWorksOnEveryPageAndNoLetterIsUsedTwice)
{
    const QList<QToolButton *> allTabs = tabs();
    ASSERT_EQ(allTabs.size(), kPageCount) << "every tab shows in Propulsion mode";
    for (QToolButton *page : allTabs) {
        const int container = containerOfTab(page);
        QTest::mouseClick(page, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return window().currentPage() == container; }))
            << page->text().toStdString();
        SCOPED_TRACE(page->text().toStdString());

        const QMultiMap<QChar, QString> keys = shownKeys(window());
        for (const QChar key : keys.uniqueKeys())
            EXPECT_EQ(keys.count(key), 1) << "Alt+" << QString(key).toStdString() << " is used by "
                                          << keys.values(key).join(QStringLiteral(", ")).toStdString();

        for (QAction *menu : window().menuBar()->actions()) {
            const QChar key = accessKeyOf(menu->text());
            QTest::keyClick(&window(), key.toLower().toLatin1(), Qt::AltModifier);
            const bool opened = waitFor([&] {
                const auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                return popup && popup->title() == menu->text();
            });
            EXPECT_TRUE(opened) << "Alt+" << QString(key).toStdString() << " opens "
                                << menu->text().toStdString();
            // Escape closes the menu, and a second leaves the menu bar.
            if (QWidget *popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
            if (window().menuBar()->hasFocus())
                QTest::keyClick(window().menuBar(), Qt::Key_Escape);
            ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        }

        for (QToolButton *tab : allTabs) {
            const QChar key = accessKeyOf(tab->text());
            const int target = containerOfTab(tab);
            QTest::keyClick(&window(), key.toLower().toLatin1(), Qt::AltModifier);
            EXPECT_TRUE(waitFor([&] { return window().currentPage() == target; }))
                << "Alt+" << QString(key).toStdString() << " brings " << tab->text().toStdString();
            backTo(page, container);
        }
    }
}

} // namespace
