// Pages keep still under the pointer: picking another row of a list, whose
// input or relay shows other rows of its form, moves no control that stays
// on view. Hidden rows keep their room.
#include "PropulsionWindowFixture.h"
#include "TestEnvironment.h"
#include "inputs/InputCodes.h"

#include <QAbstractItemView>
#include <QStackedWidget>
#include <QTreeWidget>

#include <map>

namespace {

// The fixture fills the project with differing inputs before the window is used, and measures
// where the controls stand on a page so that two moments can be compared.
class StillPages : public PropulsionWindowFixture {
protected:
    // One input of every kind the forms arrange differently.
    void prepare(setup::Setup &project) override
    {
        using namespace inputs;
        // The rows differ in action, in input type for channel 7 and in being active for channel
        // 8, so that stepping through the list changes which form rows are shown.
        const struct {
            int channel;
            bool active;
            int type;
            int action;
        } analog[] = {{1, true, Current4To20mA, NoAction},
                      {2, true, Current4To20mA, Alarm},
                      {3, true, Current4To20mA, Shutdown},
                      {4, true, Current4To20mA, WarningAndAlarm},
                      {5, true, Current4To20mA, WarningAndShutdown},
                      {6, true, Current4To20mA, RpmDependentAlarm},
                      {7, true, J1939, Alarm},
                      {8, false, Current4To20mA, NoAction}};
        for (const auto &a : analog) {
            setup::AnalogInput input = *project.analogInputs().item(a.channel);
            // A refused value ends the preparation at once, so the table must hold only
            // combinations that the setters accept in this order.
            ASSERT_TRUE(input.SetActive(a.active));
            ASSERT_TRUE(input.SetInputType(a.type));
            ASSERT_TRUE(input.SetAction(a.action));
        }
        const struct {
            int channel;
            bool active;
            int action;
        } switches[] = {{1, true, Alarm}, {2, true, Shutdown}, {3, true, NoAction}, {4, false, NoAction}};
        for (const auto &s : switches) {
            setup::SwitchInput input = *project.switchInputs().item(s.channel);
            ASSERT_TRUE(input.SetActive(s.active));
            ASSERT_TRUE(input.SetAction(s.action));
        }
    }

    // Where each control of the page shows, outside its lists.
    std::map<QWidget *, int> placesOn(QWidget *page)
    {
        // Places are vertical offsets from the top of the page, so moving the window does not
        // change them and a purely sideways shift is not noticed.
        std::map<QWidget *, int> places;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            bool inList = false;
            // The walk starts at the widget itself, so the list is left out together with its
            // viewport and everything else inside it. Those parts may move when the list scrolls.
            for (QWidget *p = w; p && p != page; p = p->parentWidget())
                inList = inList || qobject_cast<QAbstractItemView *>(p);
            // Hidden controls get no entry, so a form row that disappears is not taken for one
            // that moved.
            if (!inList && w->isVisible())
                places[w] = w->mapTo(page, QPoint(0, 0)).y();
        }
        return places;
    }
};

TEST_F(StillPages, PickingAnotherKindOfRowMovesNoControlThatStaysOnView)
{
    for (QToolButton *tab : tabs()) {
        SCOPED_TRACE(tab->text().toStdString());
        QTest::mouseClick(tab, Qt::LeftButton);
        // The page may change only some time after the click, so the test waits until the
        // container of the tab is the current page.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window().currentPage() == containerOfTab(tab); }, testenv::kHangMs));
        QWidget *page = window().findChild<QStackedWidget *>(QStringLiteral("conMain"))->currentWidget();
        for (QTreeWidget *list : page->findChildren<QTreeWidget *>()) {
            // With fewer than two rows there is no other row to pick, so nothing can be compared.
            if (!list->isVisible() || list->topLevelItemCount() < 2)
                continue;
            // Long lists are cut to their first ten rows to limit the number of clicks.
            const int rows = std::min(list->topLevelItemCount(), 10);
            std::map<QWidget *, int> first;
            // The last row first, so that the first row is also picked after another.
            for (int i = -1; i < rows; ++i) {
                // With twelve rows, rows is 10: the picks go to index 9 first and then to 0
                // through 9.
                QTreeWidgetItem *item = list->topLevelItem(i < 0 ? rows - 1 : i);
                // The row must be scrolled into view before its rectangle is read, because the
                // rectangle is relative to the viewport and the click has to land inside it.
                list->scrollToItem(item);
                const QRect row = list->visualItemRect(item);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  QPoint(row.right() - 4, row.center().y()));
                QApplication::setActiveWindow(&window());
                // Pending events are handled before measuring, so that the places are those after
                // the form has been laid out for the new row.
                QApplication::processEvents();
                const std::map<QWidget *, int> now = placesOn(page);
                // The pick before the first row only changes the starting state; its places are
                // not kept.
                if (i < 0)
                    continue;
                if (i == 0) {
                    // The places with the first row picked are the reference for every later row.
                    first = now;
                    continue;
                }
                for (const auto &[control, y] : now) {
                    const auto before = first.find(control);
                    // Only controls visible both now and with the first row are compared; one that
                    // has just appeared has no earlier place.
                    if (before != first.end()) {
                        EXPECT_EQ(y, before->second)
                            << control->metaObject()->className() << " "
                            << control->objectName().toStdString() << " moves when row " << i + 1 << " of "
                            << list->accessibleName().toStdString() << " is picked";
                    }
                }
            }
        }
    }
}

} // namespace
