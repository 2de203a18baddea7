/*
 * Checks the list and combo box helpers against live Qt widgets: finding an entry by its data,
 * finding the row at a screen point, drawing resized columns in one paint, flattening a header,
 * sizing a drop-down and placing a window on the work area. The hit tests and the paint test wait
 * until a window is exposed, since row rectangles and paint events mean little before that. Points
 * are built in viewport coordinates and mapped to the screen, the form listItemAt takes.
 * PaintCounter serves the drawing test, where the number of paints is the result.
 */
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
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace common::ui;

TEST(FindItemData, FindsAndOptionallySelects)
{
    QComboBox combo;
    // The order keeps data and index apart: data 1 sits at index 2, so an index returned in place
    // of a match on data would show.
    const int data[] = {3, 0, 1, 2};
    for (const int d : data)
        combo.addItem(QStringLiteral("COM%1").arg(d), d);
    combo.addItem("no data");
    combo.setCurrentIndex(0);
    // The spy starts after the filling, because adding the first entry to an empty combo box
    // already changes the current index.
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);

    EXPECT_EQ(findItemData(&combo, 1, false), 2);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(findItemData(&combo, 1, true), 2);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 1); // the control's own change signal runs

    // No match: -1 and the selection stays; an entry without data is not 0.
    EXPECT_EQ(findItemData(&combo, 9, true), -1);
    EXPECT_EQ(combo.currentIndex(), 2);
    // An entry added without data holds an invalid QVariant, which converts to the integer 0, so a
    // search for 0 must tell the two apart.
    QComboBox noData;
    noData.addItem("a");
    EXPECT_EQ(findItemData(&noData, 0, true), -1);
    // The cast gives the null pointer a widget type, which a bare nullptr would not have.
    EXPECT_EQ(findItemData(static_cast<QComboBox *>(nullptr), 0, true), -1);
}

TEST(FindItemData, ListBoxes)
{
    QListWidget list;
    // Rows 0, 1 and 2 hold 7, 8 and 8; the list given to the constructor appends and owns each
    // item.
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
    // Item rectangles count from the viewport, which starts below the header; mapping from the
    // list itself would shift the point upwards.
    const QPoint onSecond = viewport->mapToGlobal(list.visualItemRect(second).center());
    EXPECT_EQ(listItemAt(&list, onSecond), second);
    EXPECT_EQ(listItemAt(&list, viewport->mapToGlobal(list.visualItemRect(first).center())), first);
    // The empty area below the rows, and outside the list.
    EXPECT_EQ(listItemAt(&list, viewport->mapToGlobal(QPoint(10, viewport->height() - 2))), nullptr);
    // The height is that of the first row, so x = -20 alone puts this point outside.
    EXPECT_EQ(listItemAt(&list, viewport->mapToGlobal(QPoint(-20, list.visualItemRect(first).center().y()))),
              nullptr);

    // The pointer is read at the moment of the call.
    QCursor::setPos(onSecond);
    // A platform may refuse to move the pointer; stopping here keeps that from looking like a
    // wrong row.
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
    // The single row lies at the top of a list 200 high, so y = 190 falls on empty space.
    EXPECT_EQ(listItemAt(&list, list.viewport()->mapToGlobal(QPoint(5, 190))), nullptr);
}

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Qt drops an event filter when its object is destroyed, so the counter needs no removal of
    // its own.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget; true would swallow the paint and
        // nothing would be drawn.
        return false;
    }
};

} // namespace

// A list whose columns change as it first shows in a window on view, sized
// while hidden (as a page fills its lists before it comes into view) or
// stretched by its first layout, draws its rows once: with the frame that
// shows it, not again a frame later.
TEST(RepaintResizedColumnsAtOnce, ListFirstShownIsDrawnOnce)
{
    for (const bool sizedWhileHidden : {true, false}) {
        SCOPED_TRACE(sizedWhileHidden ? "sized while hidden" : "stretched by its first layout");
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        window.resize(400, 250);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kHangMs));

        auto *list = new QTreeWidget;
        repaintResizedColumnsAtOnce(list);
        list->setColumnCount(2);
        list->header()->setStretchLastSection(true);
        for (int i = 1; i <= 5; ++i)
            new QTreeWidgetItem(list, {QString::number(i), QStringLiteral("Input %1").arg(i)});
        if (sizedWhileHidden)
            list->setColumnWidth(0, 120);
        // An item view draws its rows on the viewport, so the filter sits there and paints of the
        // header do not count.
        const PaintCounter rows(list->viewport());
        layout->addWidget(list);
        list->show();
        QTRY_VERIFY_WITH_TIMEOUT(rows.paints > 0, testenv::kHangMs);
        // Whatever the toolkit left for later (its timers of no delay) runs.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        // The wait above ends with the first paint, so the count is compared only after the extra
        // turns, when a late second one would have arrived.
        EXPECT_EQ(rows.paints, 1);
        if (sizedWhileHidden) {
            EXPECT_EQ(list->columnWidth(0), 120);
        }
        // The stretched last section takes what the first column leaves, so the two widths fill
        // the viewport exactly.
        EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());
    }
}

TEST(WindowLook, HeaderStaysFlatWhenFlattenedTwice)
{
    QTreeWidget list;
    flattenListViewHeader(&list);
    const QString once = list.header()->styleSheet();
    // Without this check two empty style sheets would compare equal below and the test would pass
    // with nothing flattened.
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
    // A QComboBox shows ten entries by default, so 25 need the limit raised.
    EXPECT_GE(combo.maxVisibleItems(), 25);
}

TEST(WorkArea, RestoredWindowLiesOnTheScreen)
{
    const QRect area = getWorkArea();
    ASSERT_FALSE(area.isEmpty());
    QWidget window;
    window.resize(200, 150);
    // The point lies off the area both ways, 5000 to the right and 300 above.
    restoreWindowPlacement(&window, QPoint(area.right() + 5000, area.top() - 300));
    EXPECT_TRUE(area.contains(QRect(window.pos(), window.frameGeometry().size())));
    EXPECT_FALSE(getWorkAreaTwips().isEmpty());
}
