#include "common/ui/ListControls.h"
#include "TestEnvironment.h"
#include "common/ui/WindowLook.h"
#include "common/ui/WindowPlacementUi.h"

#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace common::ui;

TEST(FindItemData, FindsAndOptionallySelects)
{
    QComboBox combo;
    const int data[] = {3, 0, 1, 2};
    for (const int d : data)
        combo.addItem(QStringLiteral("COM%1").arg(d), d);
    combo.addItem("no data");
    combo.setCurrentIndex(0);
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);

    EXPECT_EQ(findItemData(&combo, 1, false), 2);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(findItemData(&combo, 1, true), 2);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 1); // the control's own change signal runs

    // No match: -1 and the selection stays; an entry without data is not 0.
    EXPECT_EQ(findItemData(&combo, 9, true), -1);
    EXPECT_EQ(combo.currentIndex(), 2);
    QComboBox noData;
    noData.addItem("a");
    EXPECT_EQ(findItemData(&noData, 0, true), -1);
    EXPECT_EQ(findItemData(static_cast<QComboBox *>(nullptr), 0, true), -1);
}

TEST(FindItemData, ListBoxes)
{
    QListWidget list;
    for (const int d : {7, 8, 8}) {
        auto *item = new QListWidgetItem(QString::number(d), &list);
        item->setData(Qt::UserRole, d);
    }
    EXPECT_EQ(findItemData(&list, 8, true), 1); // the first match
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(findItemData(&list, 6, true), -1);
    EXPECT_EQ(list.currentRow(), 1);
}

TEST(ListItemUnderCursor, RowOnlyWhereThereIsOne)
{
    QTreeWidget list;
    list.setColumnCount(2);
    list.resize(300, 200);
    auto *first = new QTreeWidgetItem(&list, {"1", "Input 1"});
    auto *second = new QTreeWidgetItem(&list, {"2", "Input 2"});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, testenv::kHangMs));

    QWidget *viewport = list.viewport();
    const QPoint onSecond = viewport->mapToGlobal(list.visualItemRect(second).center());
    EXPECT_EQ(listItemAt(&list, onSecond), second);
    EXPECT_EQ(listItemAt(&list, viewport->mapToGlobal(list.visualItemRect(first).center())), first);
    // The empty area below the rows, and outside the list.
    EXPECT_EQ(listItemAt(&list, viewport->mapToGlobal(QPoint(10, viewport->height() - 2))), nullptr);
    EXPECT_EQ(listItemAt(&list, viewport->mapToGlobal(QPoint(-20, list.visualItemRect(first).center().y()))),
              nullptr);

    // The pointer is read at the moment of the call.
    QCursor::setPos(onSecond);
    ASSERT_EQ(QCursor::pos(), onSecond);
    EXPECT_EQ(listItemUnderCursor(&list), second);
    QCursor::setPos(list.mapToGlobal(QPoint(list.width() + 50, 10)));
    EXPECT_EQ(listItemUnderCursor(&list), nullptr);
}

TEST(ListItemUnderCursor, ListBoxes)
{
    QListWidget list;
    list.resize(200, 200);
    auto *item = new QListWidgetItem("only", &list);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, testenv::kHangMs));
    EXPECT_EQ(listItemAt(&list, list.viewport()->mapToGlobal(list.visualItemRect(item).center())), item);
    EXPECT_EQ(listItemAt(&list, list.viewport()->mapToGlobal(QPoint(5, 190))), nullptr);
}

TEST(WindowLook, HeaderStaysFlatWhenFlattenedTwice)
{
    QTreeWidget list;
    flattenListViewHeader(&list);
    const QString once = list.header()->styleSheet();
    EXPECT_FALSE(once.isEmpty());
    flattenListViewHeader(&list);
    EXPECT_EQ(list.header()->styleSheet(), once);
}

TEST(ComboDropDown, ShowsEveryEntry)
{
    QComboBox combo;
    for (int i = 0; i < 25; ++i)
        combo.addItem(QString::number(i));
    sizeComboDropDown(&combo);
    EXPECT_GE(combo.maxVisibleItems(), 25);
}

TEST(WorkArea, RestoredWindowLiesOnTheScreen)
{
    const QRect area = getWorkArea();
    ASSERT_FALSE(area.isEmpty());
    QWidget window;
    window.resize(200, 150);
    restoreWindowPlacement(&window, QPoint(area.right() + 5000, area.top() - 300));
    EXPECT_TRUE(area.contains(QRect(window.pos(), window.frameGeometry().size())));
    EXPECT_FALSE(getWorkAreaTwips().isEmpty());
}
