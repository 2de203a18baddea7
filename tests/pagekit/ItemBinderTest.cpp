// The item binder keeps a list page's detail on one item: edits go to the
// item on view, a row change the page refuses leaves the selection and the
// detail where they were, and showing an item stores nothing.

#include "pagekit/ItemBinder.h"
#include "FakePageHost.h"
#include "ListClicks.h"
#include "common/Messages.h"
#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using pagekit::ItemBinder;
using Project = setup::Setup;

namespace {

// Sets up four speed relays, a list with one row for each, and two controls bound to the relay on
// view. The tests act on the widgets as a user would and then compare the stored relays, the shown
// texts and the two logs, stores and asked.
class ItemBinderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Number texts that go by the default locale no longer depend on the settings of the
        // machine.
        QLocale::setDefault(QLocale::c());
        for (int n = 1; n <= 4; ++n) {
            auto relay = project().speedRelays().add(n, QStringLiteral("Relay %1").arg(n));
            // Speeds of 100, 200, 300 and 400 let a shown text tell which relay it belongs to;
            // relay 3 alone is not in use.
            relay.value().SetSpeed(qint16(100 * n));
            relay.value().SetInUse(n != 3);
        }
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(&list);
        layout->addWidget(&speed);
        layout->addWidget(&inUse);
        list.setRootIsDecorated(false);
        speed.setRange(0, 6000);
        items
            .number(
                &speed, [](const Project &s, int n) { return double(s.speedRelays().item(n)->Speed()); },
                [this](Project &s, int n, double v) {
                    // Logged before the value is written, so even a store that changes nothing
                    // would show up in a test.
                    stores << n;
                    return s.speedRelays().item(n)->SetSpeed(qint16(v));
                })
            .enabledWhen([](const Project &s, int n) { return s.speedRelays().item(n)->InUse(); });
        items.check(
            &inUse, [](const Project &s, int n) { return s.speedRelays().item(n)->InUse(); },
            [](Project &s, int n, bool v) { return s.speedRelays().item(n)->SetInUse(v); });
        // Receives the number of the item about to be left, not the one clicked; returning false
        // refuses the row change.
        items.setFinishCheck([this](int n) {
            asked << n;
            return !refuse;
        });
        // Comes after the bindings, so that the first showing of relay 1 reaches both controls.
        fill(1);
        window.resize(400, 400);
        window.show();
    }
    Project &project() { return host.state().setup(); }
    setup::SpeedRelay relay(int n) { return *project().speedRelays().item(n); }
    // Rows in the setup's order; the page's refill.
    void fill(int shown)
    {
        // The rows are cleared and rebuilt inside changeRows() so that the moving current row is
        // not taken for a user's choice; otherwise the finish check would be asked during a
        // refill.
        items.changeRows([this] {
            list.clear();
            for (const setup::SpeedRelayView r : std::as_const(project()).speedRelays()) {
                auto *row = new QTreeWidgetItem(&list, {QString::number(r.Number())});
                // The number is kept twice, as the text that currentRelay() reads and as an int
                // under Qt::UserRole.
                row->setData(0, Qt::UserRole, int(r.Number()));
            }
        });
        items.showItem(shown);
    }
    int rowOfRelay(int n) const { return items.rowOf(n).row(); }
    void typeSpeed(const QString &text)
    {
        // With the old text selected, the first typed digit replaces it instead of adding to it.
        speed.setFocus();
        speed.selectAll();
        QTest::keyClicks(&speed, text);
    }
    // Gives 0 when no row is current; the relays here are numbered from 1.
    int currentRelay() const { return list.currentItem() ? list.currentItem()->text(0).toInt() : 0; }

    FakePageHost host;
    // Declared before the list and the boxes, which the layout makes its children. Members are
    // destroyed in reverse order, so the children leave the window before it would delete them
    // itself.
    QWidget window;
    QTreeWidget list;
    pagekit::NumberBox speed;
    QCheckBox inUse;
    // Declared after the host, the list and the controls it works on, so it is destroyed before
    // them.
    ItemBinder items{host, &list, [](const Project &s, int n) { return s.speedRelays().contains(n); }};
    QList<int> stores;
    QList<int> asked;
    bool refuse = false;
};

using ItemBinderTest = ItemBinderFixture;

TEST_F(ItemBinderTest, ShowingStoresNothingAndAsksNothing)
{
    EXPECT_EQ(items.item(), 1);
    EXPECT_EQ(currentRelay(), 1);
    EXPECT_EQ(speed.text(), "100");
    EXPECT_TRUE(speed.isEnabled());
    // The program changes the row here, so neither the finish check nor a store may run, though
    // both the text and the enabled state change.
    fill(3);
    EXPECT_EQ(currentRelay(), 3);
    EXPECT_EQ(speed.text(), "300");
    EXPECT_FALSE(speed.isEnabled()) << "relay 3 is not in use";
    EXPECT_TRUE(stores.isEmpty());
    EXPECT_TRUE(asked.isEmpty()) << "a row change of the program's is no user's";
}

TEST_F(ItemBinderTest, ClickedRowIsShownAndTakesTheEdits)
{
    pagetest::clickRow(&list, rowOfRelay(4));
    EXPECT_EQ(asked, QList<int>{1}) << "the previous item is finished first";
    EXPECT_EQ(items.item(), 4);
    EXPECT_EQ(speed.text(), "400");
    typeSpeed("1500");
    EXPECT_EQ(relay(4).Speed(), 1500);
    EXPECT_EQ(relay(1).Speed(), 100);
    // Aims at the indicator on the left: the layout may stretch the check box, and a click in the
    // empty part beside its text would not toggle it.
    QTest::mouseClick(&inUse, Qt::LeftButton, {}, QPoint(6, inUse.height() / 2));
    EXPECT_FALSE(relay(4).InUse());
    EXPECT_FALSE(speed.isEnabled()) << "the enable rules follow the stored edit";
}

TEST_F(ItemBinderTest, RefusedRowChangeKeepsSelectionAndDetailOnThePreviousItem)
{
    refuse = true;
    QSignalSpy refused(&items, &ItemBinder::rowChangeRefused);
    pagetest::clickRow(&list, rowOfRelay(2));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(items.item(), 1);
    EXPECT_EQ(currentRelay(), 1) << "the selection is back where the detail is";
    ASSERT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.selectedItems().first()->text(0), "1");
    // Typing shows where edits really go, which the selected row alone would not prove.
    typeSpeed("250");
    EXPECT_EQ(relay(1).Speed(), 250) << "the edit goes to the item on view";
    EXPECT_EQ(relay(2).Speed(), 200);

    pagetest::pressKey(&list, Qt::Key_Down);
    EXPECT_EQ(currentRelay(), 1) << "the keyboard is refused alike";
    refuse = false;
    // The refused key left relay 1 current, so the same key now lands on relay 2 and not on 3.
    pagetest::pressKey(&list, Qt::Key_Down);
    EXPECT_EQ(currentRelay(), 2);
    EXPECT_EQ(speed.text(), "200");
}

TEST_F(ItemBinderTest, RowsInAnotherOrderShowTheItemOfTheirRow)
{
    // Relays stored 4, 3, 2, 1: the first row is relay 4.
    auto reordered = std::make_unique<Project>();
    // The speed is 1000 plus the relay number, so row 0 must show 1004 and row 3, which is relay
    // 1, must show 1001.
    for (int n = 4; n >= 1; --n)
        reordered->speedRelays().add(n, QString()).value().SetSpeed(qint16(1000 + n));
    // The old setup is replaced as a whole, so the next line fetches project() again instead of
    // using an earlier reference.
    host.state().replaceSetup(std::move(reordered));
    fill(project().speedRelays().numberAt(0));
    EXPECT_EQ(currentRelay(), 4);
    EXPECT_EQ(speed.text(), "1004");
    pagetest::clickRow(&list, 3);
    EXPECT_EQ(items.item(), 1);
    EXPECT_EQ(speed.text(), "1001");
}

TEST_F(ItemBinderTest, NoItemDisablesWhatHasARule)
{
    host.state().replaceSetup(std::make_unique<Project>());
    fill(0);
    EXPECT_EQ(items.item(), 0);
    EXPECT_FALSE(speed.isEnabled());
    // Keys sent to the disabled box must not reach the store function, which would have logged
    // them.
    typeSpeed("5");
    EXPECT_TRUE(stores.isEmpty());
}

TEST_F(ItemBinderTest, ABoxBoundByMemberTakesItsShapeAndEditsTheItemOnView)
{
    pagekit::NumberBox byMember;
    window.layout()->addWidget(&byMember);
    QSignalSpy edited(&items, &ItemBinder::edited);
    items.bind(&byMember, setup::SpeedRelayMember::Speed);
    // Bound after the item was shown: shown with it, as a page's boxes are.
    items.showAll();
    // The limit comes from the description of the member; this test never calls setRange() on the
    // box.
    const setup::MemberDesc &speedMember = setup::describe(setup::SpeedRelayMember::Speed);
    EXPECT_EQ(byMember.maximum(), setup::upperLimit(speedMember));
    pagetest::clickRow(&list, rowOfRelay(2));
    EXPECT_EQ(byMember.text(), "200");
    byMember.setFocus();
    byMember.selectAll();
    QTest::keyClicks(&byMember, "4321");
    EXPECT_EQ(relay(2).Speed(), 4321);
    EXPECT_EQ(relay(1).Speed(), 100);
    // Typing 4321 passes through 4, 43, 432 and 4321, each within the range, hence four edits.
    EXPECT_EQ(edited.count(), 4) << "one stored edit per keystroke";
    EXPECT_EQ(edited.last().first().toInt(), 2);
}

} // namespace

// A box bound by member on a list page: text the item does not hold keeps
// the item on view, as it keeps a page from being left.
class ItemBinderLeaveCheck : public ItemBinderFixture {
protected:
    // The texts come first because the tests compare the refusal with a library message; if
    // loading fails, the ASSERT returns before any widget is set up.
    void SetUp() override
    {
        ASSERT_TRUE(loadMessageTexts());
        ItemBinderFixture::SetUp();
        window.layout()->addWidget(&byMember);
        // The base SetUp() has already shown the window, so a box added now is not visible at once
        // without this call, and a hidden box cannot hold the keyboard focus.
        byMember.show();
        items.bind(&byMember, setup::SpeedRelayMember::Speed);
        // Relay 1 was shown before this box was bound, so the box has to be filled by a further
        // showing.
        items.showAll();
    }
    void typeByMember(const QString &text)
    {
        byMember.setFocus();
        byMember.selectAll();
        QTest::keyClicks(&byMember, text);
    }

    // Being a member of the derived class, it is destroyed before the binder and the window of the
    // base fixture.
    pagekit::NumberBox byMember;
};

TEST_F(ItemBinderLeaveCheck, RowChangeIsRefusedWhileABoxShowsRefusedText)
{
    QSignalSpy refused(&items, &ItemBinder::rowChangeRefused);
    // On the way to 9000 the box holds 9, 90 and 900, which all lie within 0 to 6000. The relay
    // must still read 100 afterwards, so none of these steps may remain stored once the text is
    // refused.
    typeByMember("9000");
    EXPECT_EQ(relay(1).Speed(), 100) << "the item keeps its value";
    const QString range = common::messages::getMessageText(847, 0, 6000);
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_EQ(host.statusTexts.last(), range) << "the refusal names the member's range";

    pagetest::clickRow(&list, rowOfRelay(2));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(items.item(), 1);
    EXPECT_EQ(currentRelay(), 1);
    EXPECT_EQ(byMember.text(), "9000") << "what the user typed stays to be put right";
    ASSERT_FALSE(host.messages.isEmpty());
    // Typing only named the range in the status text; trying to leave the row brings it up as a
    // message too, with the limits as arguments.
    EXPECT_EQ(host.messages.last().id, 847);
    EXPECT_EQ(host.messages.last().args, (QStringList{"0", "6000"}));
    // The click went to the list, so the focus has to come back to the box that needs correcting.
    EXPECT_TRUE(byMember.hasFocus());
    EXPECT_EQ(relay(2).Speed(), 200);

    typeByMember("4500");
    EXPECT_EQ(relay(1).Speed(), 4500);
    EXPECT_TRUE(host.statusTexts.last().isEmpty()) << "the range is no longer named once the box is valid";
    pagetest::clickRow(&list, rowOfRelay(2));
    EXPECT_EQ(items.item(), 2);
    EXPECT_EQ(byMember.text(), "200");
}

TEST_F(ItemBinderLeaveCheck, ABoxWithoutARangeShowsTheHeldValueAgainAndLetsTheRowGo)
{
    // The fixture's speed box names no range: it cannot tell the user why.
    speed.setFocus();
    speed.selectAll();
    // Deleting the selected text leaves the box blank, with no number that could be stored.
    QTest::keyClick(&speed, Qt::Key_Backspace);
    EXPECT_TRUE(speed.isBlank());
    pagetest::clickRow(&list, rowOfRelay(2));
    // Unlike the box bound by member, this one does not hold the row: the blank is dropped, relay
    // 1 keeps 100 and relay 2 is shown.
    EXPECT_EQ(items.item(), 2);
    EXPECT_EQ(speed.text(), "200");
    EXPECT_EQ(relay(1).Speed(), 100);
}
