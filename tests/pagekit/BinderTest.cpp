// The binder stores what the user edits and nothing the program shows; the
// boxes keep blank and out-of-range values apart from valid ones.

#include "pagekit/Binder.h"
#include "FakePageHost.h"
#include "common/Messages.h"
#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using pagekit::Binder;
using pagekit::NumberBox;
using Project = setup::Setup;

namespace {

// Drives the binder and its number boxes with real key, mouse and clipboard events and checks what
// reaches the setup. The fixture binds a number box, a check box and a combo box to one project
// held by a fake host; a test sets stored values, calls showAll() to fill the controls, then edits
// as a user would. Filling must store nothing, while an edit stores, runs the handler and updates
// the enable rules. The tests of the boxes alone change the default locale, which is global to the
// process, and have to set it back to C.
class BinderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        binder
            .number(
                &delay, [](const Project &s) { return double(s.mainSettings().LCDLightDelay()); },
                [this](Project &s, double v) {
                    // Counted before the setter runs, so an attempt the setup refuses counts as
                    // well. The setter's result is handed on because the binder needs it to notice
                    // a refusal.
                    ++stores;
                    return s.mainSettings().SetLCDLightDelay(qint64(v));
                })
            .afterEdit([this] { ++afterEdits; });
        delay.setRange(1, 99);
        // The check box depends on the other control's value: a delay of 5 leaves it disabled, 6
        // enables it.
        binder
            .check(
                &invert, [](const Project &s) { return s.mainSettings().InvertLCDOnAlarm(); },
                [](Project &s, bool v) { return s.mainSettings().SetInvertLCDOnAlarm(v); })
            .enabledWhen([](const Project &s) { return s.mainSettings().LCDLightDelay() > 5; });
        // The data differ from the positions on purpose: entry 0 carries 3 and entry 1 carries 0,
        // so mixing up index and data cannot go unnoticed.
        mode.addItem("Emergency", 3);
        mode.addItem("Auxiliary", 0);
        binder.comboData(
            &mode, [](const Project &s) { return int(s.mainSettings().OperationMode()); },
            [](Project &s, int v) { return s.mainSettings().SetOperationMode(v); });
    }
    Project &project() { return host.state().setup(); }
    void type(const QString &text)
    {
        delay.setFocus();
        // The first key replaces the old text; without the selection "42" would be added to what
        // the box already shows.
        delay.selectAll();
        QTest::keyClicks(&delay, text);
    }

    // Must stand before the binder, which is built from it. The boxes come after the binder and so
    // are destroyed before it.
    FakePageHost host;
    Binder binder{host};
    NumberBox delay;
    QCheckBox invert;
    QComboBox mode;
    int stores = 0;
    int afterEdits = 0;
};

TEST_F(BinderFixture, ProgramFillShowsValuesAndRunsNoHandler)
{
    // 7 is above the limit of 5 in the enable rule, so the check box must come out enabled as well
    // as checked.
    project().mainSettings().SetLCDLightDelay(7);
    project().mainSettings().SetInvertLCDOnAlarm(true);
    project().mainSettings().SetOperationMode(3);
    binder.showAll();
    EXPECT_EQ(delay.text(), "7");
    EXPECT_TRUE(invert.isChecked());
    EXPECT_TRUE(invert.isEnabled());
    EXPECT_EQ(mode.currentText(), "Emergency");
    // The setters above are called on the project directly, so only a store made by the filling
    // itself could raise the counter.
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(afterEdits, 0);
    EXPECT_FALSE(host.state().fillingControls()) << "the filling flag is given back";
}

TEST_F(BinderFixture, StoredValueOutsideTheLimitsIsShownUnchanged)
{
    // Outside the box's range of 1 to 99. Showing a setup must not alter it, or merely opening a
    // page would change the project.
    project().mainSettings().SetLCDLightDelay(250);
    project().mainSettings().SetOperationMode(99);
    binder.showAll();
    EXPECT_EQ(delay.text(), "250");
    EXPECT_FALSE(delay.inRange());
    EXPECT_EQ(mode.currentIndex(), -1) << "a mode the list cannot show selects no entry";
    // Neither the clamped number nor the missing entry may find its way back into the setup.
    EXPECT_EQ(project().mainSettings().LCDLightDelay(), 250);
    EXPECT_EQ(project().mainSettings().OperationMode(), 99);
}

struct TypedCase {
    const char *name;
    const char *typed;
    int stored;     // what the setup holds afterwards (it starts at 10)
    int outOfRange; // out-of-range signals
    // Number of cleared signals. It is 0 throughout, as typing over a selection does not count as
    // emptying the box.
    int cleared;
};

class BinderTyping : public BinderFixture, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(BinderTyping, TypedValues)
{
    project().mainSettings().SetLCDLightDelay(10);
    binder.showAll();
    // The spies start after the filling, so they count only what the keys cause.
    QSignalSpy outside(&binder, &Binder::outOfRange);
    QSignalSpy blank(&delay, &NumberBox::cleared);
    type(GetParam().typed);
    EXPECT_EQ(project().mainSettings().LCDLightDelay(), GetParam().stored);
    EXPECT_EQ(outside.count(), GetParam().outOfRange);
    EXPECT_EQ(blank.count(), GetParam().cleared);
}

// "120" passes through 1 and 12, which are both in range, yet the setup must hold 10 at the end
// and only the last key may report the range. A letter is no out-of-range value: it changes
// nothing and reports nothing here.
INSTANTIATE_TEST_SUITE_P(Cases, BinderTyping,
                         ::testing::Values(TypedCase{"InRange", "42", 42, 0, 0},
                                           TypedCase{"AboveTheLimit", "120", 10, 1, 0},
                                           TypedCase{"BelowTheLimit", "0", 10, 1, 0},
                                           TypedCase{"LettersAreNotTaken", "x", 10, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BinderFixture, EmptiedBoxStoresNothing)
{
    project().mainSettings().SetLCDLightDelay(10);
    binder.showAll();
    QSignalSpy blank(&delay, &NumberBox::cleared);
    delay.setFocus();
    delay.selectAll();
    // One key empties the box, as the whole text is selected. Blank must not be taken for 0 or for
    // out of range.
    QTest::keyClick(&delay, Qt::Key_Backspace);
    EXPECT_TRUE(delay.isBlank());
    EXPECT_EQ(blank.count(), 1);
    EXPECT_EQ(project().mainSettings().LCDLightDelay(), 10);
    EXPECT_EQ(stores, 0);
}

TEST_F(BinderFixture, UpAndDownStepWithinTheLimits)
{
    project().mainSettings().SetLCDLightDelay(98);
    binder.showAll();
    delay.setFocus();
    // The first step goes from 98 to 99, the second has to stop at the upper limit.
    QTest::keyClick(&delay, Qt::Key_Up);
    QTest::keyClick(&delay, Qt::Key_Up);
    EXPECT_EQ(project().mainSettings().LCDLightDelay(), 99);
    EXPECT_EQ(delay.text(), "99");
}

TEST_F(BinderFixture, UserEditStoresRunsTheHandlerAndTheEnableRules)
{
    // 3 is below the enable rule's limit and 8 above it, so the check box has to change state
    // through the edit alone, without another showAll().
    project().mainSettings().SetLCDLightDelay(3);
    binder.showAll();
    EXPECT_FALSE(invert.isEnabled());
    type("8");
    EXPECT_EQ(afterEdits, 1);
    EXPECT_TRUE(invert.isEnabled());
    project().mainSettings().SetOperationMode(3);
    binder.showAll();
    // QComboBox sends activated only for a choice by the user, not for setCurrentIndex, and that
    // is what keeps the two apart.
    mode.setCurrentIndex(1); // the program choosing an entry stores nothing
    EXPECT_EQ(project().mainSettings().OperationMode(), 3);
    QSignalSpy refused(&binder, &Binder::storeRefused);
    emit mode.activated(1); // as a user's choice
    // Entry 1 carries the data 0; storing the index would leave 1 here.
    EXPECT_EQ(project().mainSettings().OperationMode(), 0);
    EXPECT_EQ(refused.count(), 0);
}

TEST_F(BinderFixture, NestedFillsGiveTheFlagBack)
{
    {
        // The inner fill must put back the state it found instead of simply lowering the flag, or
        // the rest of the outer fill would be taken for user edits.
        pagekit::FillingScope outer(host.state());
        binder.showAll();
        EXPECT_TRUE(host.state().fillingControls()) << "an inner fill leaves the outer one raised";
    }
    EXPECT_FALSE(host.state().fillingControls());
}

TEST_F(BinderFixture, RefusedStoreShowsTheStoredValueAgain)
{
    Binder other(host);
    NumberBox id;
    // Far wider than the member can hold, so that 1000 passes the box and the refusal comes from
    // the setter.
    id.setRange(-100000, 100000);
    other.number(
        &id, [](const Project &s) { return double(s.mainSettings().IDNumber()); },
        [](Project &s, double v) { return s.mainSettings().SetIDNumber(qint64(v)); });
    project().mainSettings().SetIDNumber(5);
    other.showAll();
    QSignalSpy refused(&other, &Binder::storeRefused);
    id.setText("1000"); // a byte member cannot hold it
    // setText does not send textEdited, so the signal is sent by hand to make the text count as
    // typed.
    emit id.textEdited(id.text());
    EXPECT_EQ(project().mainSettings().IDNumber(), 5);
    EXPECT_EQ(refused.count(), 1);
    // The box must not go on showing a number that the setup did not take.
    EXPECT_EQ(id.text(), "5");
}

TEST(DecimalBox, ShowsTenthsInTheUsersLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    pagekit::DecimalBox box;
    box.setRange(0, 100);
    box.setValue(25.5);
    EXPECT_EQ(box.text(), "25,5");
    EXPECT_DOUBLE_EQ(*box.value(), 25.5);
    // No value shows as blank and reads back as no value, not as 0.
    box.setValue(std::nullopt);
    EXPECT_TRUE(box.isBlank());
    EXPECT_FALSE(box.value().has_value());
    QLocale::setDefault(QLocale::c());
}

// What the user types, key by key, into a box of the user's locale: the
// locale's separator is the one decimal mark; a keystroke the box cannot
// take is refused with a word, and the digits after it do not run together
// with those before.
struct KeyCase {
    const char *name;
    QLocale::Language language;
    int decimals;
    const char *typed;
    // The text left in the box after all keys, with the refused ones missing.
    const char *shown;
    // True when at least one key is refused, however many there are.
    bool refused;
};

class NumberBoxTyping : public ::testing::TestWithParam<KeyCase> {
protected:
    // Done here and not at the end of the test body, because a failed ASSERT leaves the body early
    // and the locale would carry over to later tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(NumberBoxTyping, RefusesWhatCannotBePartOfANumberAndSaysSo)
{
    const KeyCase &c = GetParam();
    QLocale::setDefault(QLocale(c.language));
    pagekit::DecimalBox box(nullptr, c.decimals);
    box.setRange(-10000, 10000);
    box.show();
    QSignalSpy refused(&box, &NumberBox::inputRefused);
    QSignalSpy edited(&box, &NumberBox::valueEdited);
    box.setFocus();
    QTest::keyClicks(&box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box.text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(!refused.isEmpty(), c.refused);
    if (c.refused) {
        // The signal carries the same words the box gives for what it takes. They must name whole
        // numbers for a box without decimals, and otherwise the locale's own decimal mark.
        EXPECT_EQ(refused.last().first().toString(), box.takesText());
        EXPECT_TRUE(box.takesText().contains(c.decimals == 0 ? QStringLiteral("whole numbers")
                                                             : QLocale().decimalPoint()));
    }
    // Has to be fatal, since last() below may not be called on an empty list.
    ASSERT_FALSE(edited.isEmpty());
    // Compared as the box would write them, so that differences beyond the shown decimals do not
    // count.
    EXPECT_EQ(box.textOf(edited.last().first().toDouble()), box.textOf(*box.value()))
        << "what the box shows is what it reported";
}

// In "12,5" the English box refuses the comma and then the 5 as well, leaving "12" and not "125";
// the German "1.000" likewise stays "1" and does not become 1000. In "12,.5" the right mark
// follows the refused one, so typing resumes and gives "12.5".
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberBoxTyping,
    ::testing::Values(KeyCase{"EnglishDecimal", QLocale::English, 1, "12.5", "12.5", false},
                      KeyCase{"EnglishCommaInADecimalBox", QLocale::English, 1, "12,5", "12", true},
                      KeyCase{"EnglishPointInAWholeBox", QLocale::English, 0, "2.5", "2", true},
                      KeyCase{"EnglishSecondMark", QLocale::English, 2, "1.2.5", "1.2", true},
                      KeyCase{"EnglishMarkRetypedAfterARefusal", QLocale::English, 1, "12,.5", "12.5", true},
                      KeyCase{"GermanDecimal", QLocale::German, 1, "12,5", "12,5", false},
                      KeyCase{"GermanPointInADecimalBox", QLocale::German, 1, "1.000", "1", true},
                      KeyCase{"GermanThirdDecimal", QLocale::German, 2, "12,345", "12,34", true},
                      KeyCase{"GermanDecimalTooMany", QLocale::German, 1, "12,34", "12,3", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NumberBox, PasteHoldingWhatTheBoxCannotTakeIsRefusedWhole)
{
    QLocale::setDefault(QLocale(QLocale::English));
    pagekit::DecimalBox box;
    box.setRange(0, 1000);
    box.setValue(7.5);
    box.show();
    QSignalSpy refused(&box, &NumberBox::inputRefused);
    QSignalSpy edited(&box, &NumberBox::valueEdited);
    // A wrong decimal mark, one decimal too many and a letter. Each begins with digits the box
    // could take, so keeping only the usable part would show up as a changed text.
    for (const QString &pasted : {QStringLiteral("12,5"), QStringLiteral("1.25"), QStringLiteral("4x")}) {
        QApplication::clipboard()->setText(pasted);
        box.setFocus();
        // With everything selected an accepted paste would replace 7.5, so the old text proves
        // that the selection was not deleted either.
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), "7.5") << qPrintable(pasted);
    }
    // One refusal for each paste, not one for each character.
    EXPECT_EQ(refused.count(), 3);
    EXPECT_TRUE(edited.isEmpty());
    // The same way of pasting with a valid text, which shows that the pastes above failed because
    // of their content.
    QApplication::clipboard()->setText(QStringLiteral("12.5"));
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "12.5");
    QLocale::setDefault(QLocale::c());
}

TEST(NumberBox, ABoxNoPageListensToSaysWhatItTakesBesideItself)
{
    QLocale::setDefault(QLocale(QLocale::English));
    // Nothing is connected to inputRefused here, not even a spy, so the box has to show the words
    // itself.
    pagekit::NumberBox box; // whole numbers, as a dialog's box
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, "2.5");
    EXPECT_EQ(box.text(), "2");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), box.takesText());
    // The tool tip is shared by the whole application and would otherwise still be visible in the
    // next test.
    QToolTip::hideText();
    QLocale::setDefault(QLocale::c());
}

TEST(NumberBox, AMarkedBoxLooksDisabledWhenDisabled)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    pagekit::NumberBox marked;
    pagekit::NumberBox plain;
    layout->addWidget(&marked);
    layout->addWidget(&plain);
    window.show();
    // Types first and marks afterwards, then keeps the colour of the enabled state for the
    // comparison below.
    const QColor red = [&] {
        marked.setFocus();
        QTest::keyClicks(&marked, "5");
        marked.setMarked(true);
        return marked.palette().color(QPalette::Active, QPalette::Base);
    }();
    EXPECT_NE(red, plain.palette().color(QPalette::Active, QPalette::Base)) << "a marked box is red";
    // The first round disables the box while marked. The second takes the mark away first, which
    // catches a mark that leaves its colour behind in the disabled palette.
    for (const bool stillMarked : {true, false}) {
        marked.setMarked(stillMarked);
        marked.setEnabled(false);
        plain.setEnabled(false);
        EXPECT_EQ(marked.palette().color(QPalette::Disabled, QPalette::Base),
                  plain.palette().color(QPalette::Disabled, QPalette::Base))
            << (stillMarked ? "marked" : "marked once");
        // Compares what is really painted too, at the middle of the width and close to the upper
        // edge, as equal palettes do not prove equal drawing.
        EXPECT_EQ(marked.grab().toImage().pixelColor(marked.width() / 2, 2),
                  plain.grab().toImage().pixelColor(plain.width() / 2, 2));
        // Both boxes go into the next round enabled again.
        marked.setEnabled(true);
        plain.setEnabled(true);
    }
}

TEST(NumberBox, ShowsWholeNumbersAsTheyAreTyped)
{
    // Both locales group thousands, as 1,200 and 1.200. The box must leave the mark out, as the
    // German one would read like a decimal point to others.
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        pagekit::NumberBox box;
        box.setRange(100, 6000);
        box.setValue(1200);
        EXPECT_EQ(box.text(), "1200") << qPrintable(locale.name());
        EXPECT_TRUE(box.inRange());
    }
    QLocale::setDefault(QLocale::c());
}

} // namespace

namespace {

// The rules a list page's boxes state hold for a settings object's as well:
// one binder.
TEST_F(BinderFixture, ASettingsObjectsBoxTakesTheRulesOfAListPagesBox)
{
    NumberBox cranking;
    cranking.show();
    QList<double> steps;
    // The offset is added for showing and taken off for storing: 7 is shown as 8, and a typed 150
    // is stored as 149. The step rule gets the number just taken and the one held before it, both
    // as shown.
    binder.bind(&cranking, setup::StandbyMember::CrankingTime)
        .offsetBy([] { return 1.0; })
        .stepBy([&steps](double taken, double held) {
            steps << taken << held;
            return 5.0;
        })
        .showsOnly([](double shown) { return shown < 200; });
    ASSERT_TRUE(project().standbySettings().SetCrankingTime(7));
    binder.showAll();
    EXPECT_EQ(cranking.text(), "8") << "shown counted from the offset";
    cranking.setFocus();
    cranking.selectAll();
    QTest::keyClicks(&cranking, "150");
    EXPECT_EQ(project().standbySettings().CrankingTime(), 149);
    // The keys arrive singly, so the last call sees 150 taken while 15 was held. Only the last
    // pair is compared, as the earlier keys call the rule too.
    EXPECT_EQ(steps.mid(steps.size() - 2), (QList<double>{150, 15}));
    EXPECT_EQ(cranking.step(), 5.0);
    // 250 is shown as 251, which the rule for showing turns down, so the box keeps the 150 it had.
    ASSERT_TRUE(project().standbySettings().SetCrankingTime(250));
    binder.showAll();
    EXPECT_EQ(cranking.text(), "150") << "251 is not shown";
}

// A box left with text outside its range keeps that range named in the
// status bar while the user goes on in another box; it goes once the box
// holds a value again.
TEST_F(BinderFixture, TheRangeOfABoxStillRefusedStaysNamedWhileAnotherIsEdited)
{
    // Needed for the wording of message 833, with which the status text is compared.
    ASSERT_TRUE(loadMessageTexts());
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    // The layout hands both boxes to the page, which deletes them.
    auto *cranking = new NumberBox;
    auto *attempts = new NumberBox;
    layout->addWidget(cranking);
    layout->addWidget(attempts);
    binder.bind(cranking, setup::StandbyMember::CrankingTime);
    binder.bind(attempts, setup::StandbyMember::StartAttempts);
    binder.showAll();
    page.show();
    // Clicks into the box as a user does, so that the focus really leaves the other box, and
    // selects the old text so that it is replaced.
    const auto typeInto = [](NumberBox *box, const QString &text) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    // The range text with the limits 2 and 255; the 300 typed next lies above them.
    const QString crankingRange = common::messages::getMessageText(833, 2, 255);

    typeInto(cranking, "300");
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_EQ(host.statusTexts.last(), crankingRange);
    typeInto(attempts, "5");
    EXPECT_EQ(project().standbySettings().StartAttempts(), 5);
    EXPECT_TRUE(cranking->isMarked());
    // The valid edit in the other box must not wipe the text, although it is the latest thing that
    // happened.
    EXPECT_EQ(host.statusTexts.last(), crankingRange) << "the cranking time is still to be put right";
    typeInto(cranking, "30");
    EXPECT_EQ(project().standbySettings().CrankingTime(), 30);
    // An empty status text must have been sent last; it is the sign that no box is left to be put
    // right.
    EXPECT_TRUE(host.statusTexts.last().isEmpty());
}

} // namespace
