// Renders the Relays page and the relay function picker into the build
// folder, at the normal and at twice the scale, for a look at the layout.

#include "RelaysPageFixture.h"

#include "AccessKeys.h"
#include "WidgetScreenshots.h"
#include "relays/RelayFunctionCode.h"
#include "relays/ui/RelayPickerDialog.h"

#include <QApplication>
#include <QTest>

using relays::Card;
using relays::speedRelayCode;

namespace {

using RelaysScreenshot = RelaysPageFixture;

TEST_F(RelaysScreenshot, RelaysPageAndPicker)
{
    setup::Setup &s = project();
    s.switchInputs().item(3)->SetActive(true);
    s.switchInputs().item(3)->SetSwitchType(1);
    s.switchInputs().item(3)->SetAction(3);
    s.switchInputs().item(3)->SetDescription("Lube oil pressure low");
    s.analogInputs().item(2)->SetActive(true);
    s.analogInputs().item(2)->SetAction(5);
    s.analogInputs().item(2)->SetDescription("Coolant temperature");
    s.analogInputs().item(7)->SetActive(true);
    s.analogInputs().item(7)->SetInputType(1);
    s.switchInputs().item(5)->SetDescription("Fuel leakage");
    give(Card::RelayCard, 1, 3);
    give(Card::RelayCard, 2, 206);
    give(Card::RelayCard, 3, 14);
    give(Card::RelayCard, 4, 5);
    give(Card::RelayCard, 5, 271 - 200);
    give(Card::RelayCard, 12, 85);
    ASSERT_TRUE(page->showSetup(s));
    ASSERT_TRUE(page->refresh(s));
    select(Card::RelayCard, 2);

    QWidget *widget = page->widget();
    widget->resize(1000, 700);
    testenv::saveScreenshots(widget, QStringLiteral("relays-page"));
    EXPECT_LE(widget->minimumSizeHint().width(), 1000);
    EXPECT_LE(widget->minimumSizeHint().height(), 700);

    relays::ui::RelayPickerDialog picker(widget);
    picker.initEntries(s, 206);
    picker.adjustSize();
    testenv::saveScreenshots(&picker, QStringLiteral("relay-picker"));

    // A speed relay whose speed the unit cannot take, on view: marked, and
    // its range named under the list.
    auto tooFast = s.speedRelays().item(1);
    ASSERT_TRUE(tooFast);
    ASSERT_TRUE(tooFast->SetInUse(true) && tooFast->SetSpeed(7000));
    picker.initEntries(s, speedRelayCode(1));
    picker.adjustSize();
    testenv::saveScreenshots(&picker, QStringLiteral("relay-picker-marked"));
}

using RelaysPageLayout = RelaysPageFixture;

TEST_F(RelaysPageLayout, TerminalCardEntriesAreSeenWhole)
{
    // A low page: the relay card's list gives up room first.
    page->widget()->resize(1000, 420);
    QCoreApplication::processEvents();
    relays::ui::RelayListWidget *terminal = list(Card::TerminalCard);
    const QRect k9 = terminal->visualItemRect(row(Card::TerminalCard, 2));
    EXPECT_FALSE(k9.isEmpty());
    EXPECT_LE(k9.bottom(), terminal->viewport()->height());
    EXPECT_GT(list(Card::RelayCard)->height(), terminal->height()) << "the relay card's list gets the room";
}

TEST_F(RelaysPageLayout, FrameAccessKeysLeadToTheLists)
{
    QWidget *window = page->widget();
    QApplication::setActiveWindow(window);
    EXPECT_EQ(pagetest::sharedAccessKeys(window), QStringList());
    QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(list(Card::RelayCard)->hasFocus());
    QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(list(Card::TerminalCard)->hasFocus());
}

} // namespace
