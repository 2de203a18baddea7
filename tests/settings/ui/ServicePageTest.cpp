// The Service page on a fake host.

#include "settings/ui/ServicePage.h"
#include "SettingsPageTesting.h"
#include "TestEnvironment.h"
#include "common/Messages.h"
#include "pagekit/NumberBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using settings::ui::ServicePage;

// Each test gets its own page on its own host, already showing a new setup. Tests act on the
// page's real controls and then compare the setup, the host's messages and its status texts.
class ServicePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts are loaded before the page is made, because tests compare whole sentences. A
        // failed load ends the set-up here, without a page.
        ASSERT_TRUE(loadMessageTexts());
        page = settingstest::newPageWithSetup<ServicePage>(host);
    }

    // The object is returned by value but stays tied to the setup: AStoredTextIsShownTrimmed
    // writes through one and reads the result on the page.
    setup::ServiceSettings service() { return host.state().setup().serviceSettings(); }
    // Counts from 0, so interval(1) is the one a user would call interval 2.
    const ServicePage::Interval &interval(int i) { return page->intervals().at(i); }
    void tick(int i) { QTest::mouseClick(interval(i).enable, Qt::LeftButton); }
    // Replaces the whole content in a single change. Typed key by key, "70000" would pass through
    // 7, 70, 700 and 7000, which are all valid hours, and a test could not tell a refused number
    // from a partly stored one.
    void type(QLineEdit *box, const QString &text)
    {
        // One edit, as a paste makes it.
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            box->insert(text);
    }

    // Declared before the page, so it is destroyed after it; the page is built on this host.
    FakePageHost host;
    std::unique_ptr<ServicePage> page;
};

TEST_F(ServicePageTest, ANewSetupShowsFourClearedIntervalsWithTheirDefaultHours)
{
    const int hours[] = {250, 1000, 10000, 20000};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(interval(i).enable->isChecked());
        EXPECT_FALSE(interval(i).details->isEnabled());
        EXPECT_EQ(interval(i).hours->value(), hours[i]);
        EXPECT_EQ(interval(i).text->text(), "");
        EXPECT_FALSE(interval(i).preWarning->isChecked());
        EXPECT_EQ(service().Interval(i), hours[i]);
        EXPECT_EQ(service().NextServiceAt(i), hours[i]);
    }
}

TEST_F(ServicePageTest, TickingOneIntervalEnablesItsDetailsAndStoresThatIntervalOnly)
{
    tick(3);
    EXPECT_TRUE(interval(3).details->isEnabled());
    EXPECT_FALSE(interval(2).details->isEnabled());
    EXPECT_TRUE(service().Enabled(3));
    // The other intervals are read from the setup too, since a tick stored under the wrong index
    // would not show in the controls alone.
    EXPECT_FALSE(service().Enabled(0) || service().Enabled(1) || service().Enabled(2));
}

TEST_F(ServicePageTest, EditsAreStoredMemberByMember)
{
    tick(1);
    type(interval(1).hours, "500");
    type(interval(1).text, "Change oil");
    QTest::mouseClick(interval(1).preWarning, Qt::LeftButton);
    EXPECT_EQ(service().Interval(1), 500);
    EXPECT_EQ(service().Text(1), "Change oil");
    EXPECT_TRUE(service().PreWarning(1));
    // The next service stays at the default 1000 although the interval is now 500: editing the
    // interval does not move the service that is already due.
    EXPECT_EQ(service().NextServiceAt(1), 1000);
}

TEST_F(ServicePageTest, AnEnabledIntervalWithABlankTextIsRefusedWithFocusInItsText)
{
    tick(2);
    // Three spaces count as blank. The hours keep their valid default, so only the text can be the
    // reason for the refusal.
    type(interval(2).text, "   ");
    page->widget()->show();
    EXPECT_FALSE(page->validate());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().id, 853);
    EXPECT_EQ(host.messages.first().style, common::messages::Exclamation);
    // focusWidget() names the child that holds the focus within the page, so the check does not
    // depend on the window being active.
    EXPECT_EQ(page->widget()->focusWidget(), interval(2).text);
}

TEST_F(ServicePageTest, AnIntervalThatIsNotEnabledMayKeepAnEmptyText)
{
    EXPECT_TRUE(page->validate());
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(ServicePageTest, BlankOrOutOfRangeHoursOfAnEnabledIntervalAreNamedWhenThePageIsLeft)
{
    tick(0);
    // A valid text lets the check get past the text and reach the hours.
    type(interval(0).text, "Check belts");
    type(interval(0).hours, "70000");
    // 70000 is above 65500, so the stored 250 stays and the status bar names the range at once.
    // The message box, number 854, waits until the page is left.
    EXPECT_EQ(service().Interval(0), 250);
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_EQ(host.statusTexts.last(), "Service Interval must be between 1 and 65500 hours!");
    page->widget()->show();
    EXPECT_FALSE(page->validate());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().id, 854);
    EXPECT_EQ(page->widget()->focusWidget(), interval(0).hours);

    // A blank box is refused like a number out of range, and it does not store 0.
    type(interval(0).hours, "");
    EXPECT_FALSE(page->validate());
    EXPECT_EQ(service().Interval(0), 250);
}

TEST_F(ServicePageTest, PastingAnUndisplayableCharacterRestoresTheStoredText)
{
    tick(0);
    type(interval(0).text, "Oil");
    QLineEdit *text = interval(0).text;
    text->selectAll();
    // The selected "Oil" is replaced in one change that holds one bad character. The whole change
    // is taken back, so not even "Filter" stays, and the user hears a single beep.
    text->insert(QString::fromUtf8("Filter 中"));
    EXPECT_EQ(text->text(), "Oil");
    EXPECT_EQ(service().Text(0), "Oil");
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(ServicePageTest, APastedSlashedOIsStoredAsTheUnitShowsIt)
{
    tick(0);
    QLineEdit *text = interval(0).text;
    text->insert(QString::fromUtf8("Smøring"));
    EXPECT_EQ(service().Text(0), QString::fromUtf8("Smöring"));
}

TEST_F(ServicePageTest, AStoredTextIsShownTrimmed)
{
    ASSERT_TRUE(service().SetText(0, "  Oil  "));
    // The text went directly into the setup, so the page must be shown again before it can display
    // it.
    settingstest::showAgain(*page, host);
    EXPECT_EQ(interval(0).text->text(), "Oil");
}

TEST_F(ServicePageTest, OneHourReadsInTheSingular)
{
    tick(0);
    type(interval(0).hours, "1");
    EXPECT_EQ(interval(0).hoursUnit->text(), "Hour");
    // Each unit label follows its own box.
    EXPECT_EQ(interval(1).hoursUnit->text(), "Hours");
}

TEST_F(ServicePageTest, AdjustServiceHoursWithoutAUnitShows140AndNoDialog)
{
    QTest::mouseClick(page->serviceHoursButton(), Qt::LeftButton);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().id, 140);
    EXPECT_EQ(host.messages.first().style, common::messages::Critical);

    int shown = 0;
    // The link is a pair of functions: the first says whether a unit can be used, the second opens
    // the dialog. With false from the first, the second must not run, and message 140 appears a
    // second time.
    page->setUnitServiceHours({[] { return false; }, [&shown](QWidget *, setup::Setup &) { ++shown; }});
    page->adjustServiceHours();
    EXPECT_EQ(host.messages.size(), 2);
    EXPECT_EQ(shown, 0);
}

TEST_F(ServicePageTest, AdjustServiceHoursOpensTheUnitsDialogOnTheSetup)
{
    setup::Setup *given = nullptr;
    QWidget *over = nullptr;
    page->setUnitServiceHours({[] { return true; },
                               [&given, &over](QWidget *parent, setup::Setup &s) {
                                   given = &s;
                                   over = parent;
                               }});
    page->adjustServiceHours();
    // Addresses are compared, so the dialog must get the host's own setup and not a copy whose
    // changes would be lost.
    EXPECT_EQ(given, &host.state().setup());
    EXPECT_EQ(over, host.dialogParent());
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(ServicePageTest, APageStartsWithTheInstalledUnitLink)
{
    int shown = 0;
    // The link is installed only while this lambda runs. The page is used after the guard has
    // gone, so the count below shows that the page took the link when it was made.
    const auto later = [&] {
        const common::SeamGuard link = settings::ui::serviceHoursLinkSeam().install(
            {[] { return true; }, [&shown](QWidget *, setup::Setup &) { ++shown; }});
        return settingstest::newPageWithSetup<ServicePage>(host);
    }();
    later->adjustServiceHours();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(ServicePageTest, EnabledIntervalsAreCheckedInTheirOrderTextFirst)
{
    // Interval 0 is complete, interval 1 has a text but 0 hours, and interval 2 has valid hours
    // but no text. Going interval by interval meets the hours of interval 1 first, message 854;
    // checking all texts first would give 853 instead.
    tick(0);
    type(interval(0).text, "Oil");
    tick(1);
    type(interval(1).hours, "0");
    type(interval(1).text, "Belts");
    tick(2);
    page->widget()->show();
    EXPECT_FALSE(page->validate());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first().id, 854) << "interval 2's hours before interval 3's text";
    EXPECT_EQ(host.messages.first().args, QStringList({"1", "65500"}));
    EXPECT_EQ(page->widget()->focusWidget(), interval(1).hours);
}

// The page squeezed to the narrowest the window allows still shows every
// hours box's largest number whole, not its last digits.
TEST_F(ServicePageTest, EveryHoursBoxShowsItsLargestNumberOnTheNarrowestPage)
{
    QWidget *widget = page->widget();
    widget->resize(widget->minimumSizeHint());
    widget->show();
    // The geometry is measured only once the window is on screen, when the layout has given the
    // boxes their final widths.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget, testenv::kHangMs));
    for (int i = 0; i < 4; ++i) {
        pagekit::NumberBox *box = interval(i).hours;
        // The box formats its own maximum, so the text measured is the one it would display.
        const QString largest = box->textOf(box->maximum());
        // The room a line edit leaves its text: its frame and two pixels a side.
        const int room =
            box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
        EXPECT_GE(room, box->fontMetrics().horizontalAdvance(largest)) << i;
    }
}

TEST_F(ServicePageTest, Screenshot)
{
    // Two intervals are ticked and two left clear, so the picture shows both states.
    tick(0);
    type(interval(0).text, "Change oil and filters");
    tick(2);
    type(interval(2).text, "Overhaul turbo charger");
    settingstest::saveScreenshots(page->widget(), "service-page");
}

} // namespace
