// Every page of the real main window works from the keyboard: Tab runs
// through a page from its top left to its bottom right and reaches every
// control, and a list that Tab brings the focus to shows its current row
// and answers the arrow keys and Space at once.
#include "PropulsionWindowFixture.h"
#include "TestEnvironment.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

using mainwindow::pages::kPageCount;

std::string controlName(const QWidget *w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char(' ') + w->objectName();
    if (!w->accessibleName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(w->accessibleName());
    return name.toStdString();
}

// A control that Tab should reach: shown, usable and taking the focus by
// Tab itself, not through a box it belongs to.
bool isTabStop(const QWidget *w)
{
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
        return false;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p))
            return false;
    return true;
}

class KeyboardWindow : public PropulsionWindowFixture {
protected:
    void prepare(setup::Setup &project) override
    {
        // The first inputs are in use, so that their detail forms are usable.
        ASSERT_TRUE(project.switchInputs().item(1)->SetActive(true));
        ASSERT_TRUE(project.analogInputs().item(1)->SetActive(true));
    }

    // Clicks the tab and waits for its page; the page on view.
    QWidget *open(QToolButton *tab)
    {
        const int container = containerOfTab(tab);
        QTest::mouseClick(tab, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window().currentPage() == container; }, testenv::kHangMs))
            << tab->text().toStdString();
        // A page may show a notice window of its own (the jumper notice).
        QApplication::setActiveWindow(&window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window(), testenv::kHangMs));
        return window().findChild<QStackedWidget *>(QStringLiteral("conMain"))->currentWidget();
    }

    // The user picks the first row of every list of the page, so that the
    // detail forms are usable.
    void pickFirstRows(QWidget *page)
    {
        for (QTreeWidget *list : page->findChildren<QTreeWidget *>()) {
            if (!list->isVisible() || !list->isEnabled() || list->topLevelItemCount() == 0)
                continue;
            const QRect row = list->visualItemRect(list->topLevelItem(0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              QPoint(row.right() - 4, row.center().y()));
            QApplication::setActiveWindow(&window());
        }
    }

    // The controls of the page in the order Tab visits them, from the tab of
    // the page on.
    QList<QWidget *> tabThrough(QToolButton *tab, QWidget *page)
    {
        tab->setFocus(Qt::TabFocusReason);
        QList<QWidget *> visited;
        for (int presses = 0; presses < 200; ++presses) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus)
                break;
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            if (!focus || visited.contains(focus))
                break;
            if (page->isAncestorOf(focus))
                visited << focus;
            else if (!visited.isEmpty())
                break;
        }
        return visited;
    }

    QRect placeOf(const QWidget *w) { return QRect(w->mapTo(&window(), QPoint(0, 0)), w->size()); }
};

TEST_F(KeyboardWindow, TabRunsThroughEveryPageFromTopLeftToBottomRightAndReachesEveryControl)
{
    const QList<QToolButton *> allTabs = tabs();
    ASSERT_EQ(allTabs.size(), kPageCount) << "every tab shows in Propulsion mode";
    for (QToolButton *tab : allTabs) {
        SCOPED_TRACE(tab->text().toStdString());
        QWidget *page = open(tab);
        ASSERT_NE(page, nullptr);
        pickFirstRows(page);
        const QList<QWidget *> visited = tabThrough(tab, page);
        ASSERT_FALSE(visited.isEmpty()) << "Tab never enters the page";

        // A step goes on to the right on the same line, down, or up to the
        // top of a column further right; never back left or up in the same
        // column. A few pixels of slack for controls of one row.
        constexpr int slack = 4;
        for (qsizetype i = 1; i < visited.size(); ++i) {
            const QRect a = placeOf(visited[i - 1]);
            const QRect b = placeOf(visited[i]);
            const bool sameLine = b.top() < a.bottom() - slack && b.bottom() > a.top() + slack;
            const bool backLeft = sameLine && b.right() <= a.left() + slack;
            const bool upInColumn = b.bottom() <= a.top() + slack && b.left() < a.right() - slack;
            EXPECT_FALSE(backLeft || upInColumn)
                << "Tab goes from " << controlName(visited[i - 1]) << " at (" << a.x() << ", " << a.y()
                << ") to " << controlName(visited[i]) << " at (" << b.x() << ", " << b.y() << ")";
        }
        for (QWidget *w : page->findChildren<QWidget *>())
            if (isTabStop(w)) {
                EXPECT_TRUE(visited.contains(w)) << "Tab never reaches " << controlName(w);
            }
    }
}

// The tab bar is one stop of the Tab chain: the focus comes to it on the
// page on view, shows there, and Space keeps that page.
TEST_F(KeyboardWindow, TabReachesTheBarOnThePageOnViewAndShowsTheFocus)
{
    QToolButton *speedRelays = nullptr;
    for (QToolButton *tab : tabs())
        if (tab->objectName() == QLatin1String("tabSPEEDRELAYS"))
            speedRelays = tab;
    ASSERT_NE(speedRelays, nullptr);
    const int container = containerOfTab(speedRelays);
    ASSERT_NE(open(speedRelays), nullptr);
    for (QToolButton *tab : tabs())
        EXPECT_TRUE(tab == speedRelays || !tab->hasFocus()) << "the focus is drawn on " << controlName(tab);
    speedRelays->clearFocus();
    const QImage unfocused = speedRelays->grab().toImage();

    QWidget *focus = QApplication::focusWidget();
    for (int presses = 0; presses < 200 && focus && !window().tabBarWidget()->isAncestorOf(focus);
         ++presses) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(window().tabBarWidget()->isAncestorOf(focus)) << "Tab never reaches the tab bar";
    EXPECT_EQ(focus, speedRelays) << "the focus comes to " << controlName(focus);
    EXPECT_NE(speedRelays->grab().toImage(), unfocused) << "the focus is not drawn";

    QTest::keyClick(focus, Qt::Key_Tab);
    EXPECT_FALSE(window().tabBarWidget()->isAncestorOf(QApplication::focusWidget()))
        << "the next Tab stays in the bar on " << controlName(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), speedRelays) << "Shift+Tab comes back to the page on view";
    QTest::keyClick(speedRelays, Qt::Key_Space);
    EXPECT_EQ(window().currentPage(), container);

    // The arrow keys go on to the next page.
    const QList<QToolButton *> onView = tabs();
    const qsizetype next = onView.indexOf(speedRelays) + 1;
    ASSERT_LT(next, onView.size());
    speedRelays->setFocus(Qt::TabFocusReason);
    QTest::keyClick(speedRelays, Qt::Key_Down);
    EXPECT_EQ(window().currentPage(), containerOfTab(onView.at(next)));
}

} // namespace

// Tab into each list of each page, as a user who has not clicked it yet.
TEST_F(KeyboardWindow, AListReachedByTabShowsItsCurrentRowAndAnswersArrowsAndSpaceAtOnce)
{
    int lists = 0;
    int ticked = 0;
    for (QToolButton *tab : tabs()) {
        SCOPED_TRACE(tab->text().toStdString());
        QWidget *page = open(tab);
        ASSERT_NE(page, nullptr);
        for (QWidget *stop : tabThrough(tab, page)) {
            auto *list = qobject_cast<QAbstractItemView *>(stop);
            if (!list || list->model()->rowCount() == 0)
                continue;
            ++lists;
            SCOPED_TRACE(controlName(list));
            // The focus comes to the list by Tab, from the control before it.
            QWidget *before = list->previousInFocusChain();
            while (before && (!isTabStop(before) || before == list))
                before = before->previousInFocusChain();
            ASSERT_NE(before, nullptr);
            before->setFocus(Qt::TabFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), list);

            const QModelIndex current = list->currentIndex();
            ASSERT_TRUE(current.isValid()) << "no row is current";
            EXPECT_TRUE(list->selectionModel()->isRowSelected(current.row(), current.parent()))
                << "the current row is not marked";
            if (list->model()->rowCount() > current.row() + 1) {
                QTest::keyClick(list, Qt::Key_Down);
                EXPECT_EQ(list->currentIndex().row(), current.row() + 1) << "Down does not move at once";
                EXPECT_TRUE(
                    list->selectionModel()->isRowSelected(list->currentIndex().row(), current.parent()));
            }

            const QModelIndex box = list->currentIndex().siblingAtColumn(0);
            if ((box.flags() & Qt::ItemIsUserCheckable) && box.data(Qt::CheckStateRole).isValid()) {
                ++ticked;
                const QVariant before = box.data(Qt::CheckStateRole);
                QTest::keyClick(list, Qt::Key_Space);
                EXPECT_NE(box.data(Qt::CheckStateRole), before) << "Space does not tick the row";
                QTest::keyClick(list, Qt::Key_Space);
                EXPECT_EQ(box.data(Qt::CheckStateRole), before) << "a second Space does not take it back";
            }
            QApplication::setActiveWindow(&window());
        }
    }
    EXPECT_GE(lists, 5) << "the input, relay, speed relay, SPN and RUN lists";
    EXPECT_GE(ticked, 1) << "the speed relays";
}
