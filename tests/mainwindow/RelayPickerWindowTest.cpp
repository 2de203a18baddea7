// The relay function picker inside the whole program window, opened with the
// mouse from the Relays page on a project file whose speed relay holds a
// speed the unit cannot take: the picker still offers it, marked, and names
// the range while it is the entry on view.
#include "ProgramWindowFixture.h"
#include "TestEnvironment.h"
#include "pagekit/Containers.h"
#include "relays/ui/RelayListWidget.h"
#include "relays/ui/RelayPickerDialog.h"
#include "relays/ui/RelaysPage.h"
#include "setup/Setup.h"

#include <QLabel>
#include <QPushButton>

namespace {

using relays::Card;
using relays::ui::RelayPickerDialog;

class RelayPickerInTheWindow : public ProgramWindowFixture {
protected:
    // A project file whose speed relay 2 holds a speed the unit cannot
    // take, opened as the user opens it.
    void openSpeedsOutsideTheLimits()
    {
        setup::Setup onDisk = setup::Setup::newWithDefaults();
        auto fine = *onDisk.speedRelays().item(1);
        auto tooFast = *onDisk.speedRelays().item(2);
        ASSERT_TRUE(fine.SetInUse(true) && fine.SetSpeed(1450));
        ASSERT_TRUE(tooFast.SetInUse(true) && tooFast.SetSpeed(7000));
        const QString path = testenv::makeTempDir() + QStringLiteral("/speeds.pwf3");
        ASSERT_TRUE(onDisk.saveFile(path));
        openWithShortcut(path);
        ASSERT_EQ(project().speedRelays().item(2)->Speed(), 7000);
    }
};

// What the picker showed of one entry.
struct SeenEntry {
    bool offered = false;
    bool red = false;
    bool bold = false;
    QString warningOnView; // the text under the list, empty while hidden
    // Where the text stands: over a row of the list, or outside the picker.
    bool textOverTheList = false;
    bool textOutsideThePicker = false;
};

SeenEntry clickEntry(RelayPickerDialog *picker, const QString &key)
{
    SeenEntry seen;
    QTreeWidget *list = picker->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() != key)
            continue;
        seen.offered = true;
        seen.red = item->foreground(0).color() == relays::ui::markRed();
        seen.bold = item->font(0).bold();
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        if (picker->warningLabel()->isVisible()) {
            seen.warningOnView = picker->warningLabel()->text();
            QCoreApplication::processEvents(); // the layout takes the text in
            const QLabel *text = picker->warningLabel();
            const QRect note(text->mapTo(picker, QPoint()), text->size());
            const QWidget *view = list->viewport();
            QRect lastRow;
            if (QTreeWidgetItem *last = list->itemAt(QPoint(4, view->height() - 1)))
                lastRow = list->visualItemRect(last);
            lastRow.moveTopLeft(view->mapTo(picker, lastRow.topLeft()));
            seen.textOverTheList = note.intersects(lastRow) ||
                                   note.intersects(QRect(view->mapTo(picker, QPoint()), view->size()));
            seen.textOutsideThePicker = !picker->rect().contains(note);
        }
    }
    return seen;
}

TEST_F(RelayPickerInTheWindow, ASpeedRelayOutsideTheSpeedLimitsIsOfferedMarkedWithItsRange)
{
    openSpeedsOutsideTheLimits();
    clickTab("RELAYS");
    ASSERT_EQ(window().currentPage(), pagekit::Relays);
    auto *page = dynamic_cast<relays::ui::RelaysPage *>(window().pageAt(pagekit::Relays));
    ASSERT_NE(page, nullptr);
    relays::ui::RelayListWidget *list = page->list(Card::RelayCard);
    QTreeWidgetItem *free = list->itemOfKey(QStringLiteral("*4"));
    ASSERT_NE(free, nullptr);
    list->scrollToItem(free);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(free).center());
    ASSERT_TRUE(page->addButton(Card::RelayCard)->isEnabled()) << "the free entry is selected";

    SeenEntry outside;
    SeenEntry inside;
    bool pickerShown = false;
    whenModal<RelayPickerDialog>([&](RelayPickerDialog *picker) {
        pickerShown = true;
        outside = clickEntry(picker, QStringLiteral("S75"));
        inside = clickEntry(picker, QStringLiteral("S74"));
        QTest::keyClick(picker->list(), Qt::Key_Escape);
    });
    QTest::mouseClick(page->addButton(Card::RelayCard), Qt::LeftButton);

    ASSERT_TRUE(pickerShown);
    EXPECT_TRUE(outside.offered);
    EXPECT_TRUE(outside.red);
    EXPECT_TRUE(outside.bold);
    EXPECT_EQ(outside.warningOnView, "Relay Activate Speed must be between 0 and 6000 RPM!");
    EXPECT_FALSE(outside.textOverTheList) << "the range note covers the list's last rows";
    EXPECT_FALSE(outside.textOutsideThePicker);
    EXPECT_TRUE(inside.offered);
    EXPECT_FALSE(inside.red || inside.bold);
    EXPECT_EQ(inside.warningOnView, "") << "the text goes with the marked entry";
    EXPECT_FALSE(project().relayCardRelays().item(4)->InUse()) << "Escape chose nothing";
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(QLatin1Char('|')).toStdString();
}

// The transmit, chosen from the Communication menu by its access keys,
// refuses the setup and names the relay to mend.
TEST_F(RelayPickerInTheWindow, TheTransmitRefusesASpeedRelayOutsideTheLimitsByItsName)
{
    openSpeedsOutsideTheLimits();
    shownMessages.clear();
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 10000));
    QTest::keyClick(&window(), Qt::Key_C, Qt::AltModifier);
    // Bounds meaning "never": the menu and the message come with events.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 10000))
        << "the Communication menu opens";
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_T);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shownMessages.isEmpty(); }, 10000));
    ASSERT_EQ(shownMessages.size(), 1) << shownMessages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shownMessages.first().startsWith(QStringLiteral("Speed Relay 2: ")))
        << shownMessages.first().toStdString();
    EXPECT_TRUE(shownMessages.first().contains(QStringLiteral("6000")))
        << shownMessages.first().toStdString();
    EXPECT_EQ(window().currentPage(), pagekit::SpeedRelays);
}

} // namespace
