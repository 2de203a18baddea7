// The Switch page inside the whole program window, driven with the mouse
// and the keyboard: an engine-bus signal's name as the description takes
// it, a pasted description, and the event row that keeps its place from
// channel to channel in a Classifiable project.
#include "PasteOver.h"
#include "ProgramWindowFixture.h"

#include "inputs/InputCodes.h"
#include "inputs/ui/InputList.h"
#include "inputs/ui/SwitchDetailForm.h"
#include "inputs/ui/SwitchInputPage.h"
#include "mainwindow/StatusPanels.h"
#include "pagekit/Containers.h"
#include "setup/MemberTable.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens a project with three active switch channels on the Digital page and gives the tests short
// ways to the form, the stored input and the status text.
class SwitchPageInTheWindow : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ProgramWindowFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the code below would run on a half-prepared window.
        if (HasFatalFailure())
            return;
        setup::Setup shown = setup::Setup::newWithDefaults();
        // The test on the event row depends on a Classifiable project, so a change of the defaults
        // is caught here.
        ASSERT_TRUE(shown.mainSettings().Classifiable());
        auto engineBus = *shown.switchInputs().item(10);
        // Channel 10 is the only one set to the engine bus here; channels 1 and 11 are only
        // activated, so moving between them and 10 changes the kind of form.
        ASSERT_TRUE(engineBus.SetActive(true) && engineBus.SetInputType(inputs::J1939));
        for (const int channel : {1, 11})
            ASSERT_TRUE(shown.switchInputs().item(channel)->SetActive(true));
        ASSERT_TRUE(showProject(shown));
        clickTab("DIGITAL");
        ASSERT_EQ(window().currentPage(), pagekit::Digital);
    }
    inputs::ui::SwitchInputPage &page()
    {
        return *dynamic_cast<inputs::ui::SwitchInputPage *>(window().pageAt(pagekit::Digital));
    }
    inputs::ui::SwitchDetailForm &form() { return page().form(); }
    setup::SwitchInput input(int channel) { return *project().switchInputs().item(channel); }
    void clickChannel(int channel)
    {
        inputs::ui::InputList *list = page().list();
        // The channel number is turned into its row in the list and then into the cell in column
        // 2, whose centre is clicked after scrolling it into view.
        const QModelIndex row = list->model()->index(list->indexOfTopLevelItem(list->row(channel)), 2);
        list->scrollTo(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
        QCoreApplication::processEvents();
        // A click that missed its row would leave the form on another channel, so the selection is
        // checked before going on.
        ASSERT_EQ(list->selectedChannel(), channel);
    }
    QString statusText() { return window().statusPanels()->panelText(QStringLiteral("TEXT")); }
};

TEST_F(SwitchPageInTheWindow, ASignalNameTooLongForTheDescriptionLosesItsBracketNotItsSpnNumber)
{
    clickChannel(10);
    QComboBox *signal = form().signal;
    // The limit is read from the member table, so the test follows a change of the description
    // length.
    const int length = setup::describe(setup::SwitchInputMember::Description).length;
    int tooLong = -1;
    for (int i = 0; i < signal->count() && tooLong < 0; ++i)
        if (signal->itemText(i) == QStringLiteral("Water In Fuel Indicator (SPN 97)"))
            tooLong = i;
    ASSERT_GE(tooLong, 0) << "the catalogue lists the signal";
    // The full entry must exceed the limit, or there would be nothing to shorten and the test
    // would prove nothing.
    ASSERT_GT(signal->itemText(tooLong).size(), length);
    signal->setFocus();
    // Home goes to the first entry and each Down moves one further, so as many presses as the
    // index reach the wanted signal.
    QTest::keyClick(signal, Qt::Key_Home);
    for (int presses = 0; presses < tooLong; ++presses)
        QTest::keyClick(signal, Qt::Key_Down);
    ASSERT_EQ(signal->currentIndex(), tooLong);
    // The whole bracket goes, not just the characters past the limit: the 32 characters of the
    // entry become the 23 of the bare name.
    EXPECT_EQ(input(10).Description(), "Water In Fuel Indicator");
    EXPECT_EQ(form().description->text(), input(10).Description());
}

TEST_F(SwitchPageInTheWindow, APastedDescriptionLosesOnlyWhatTheUnitCannotShowAndSaysSo)
{
    clickChannel(1);
    QLineEdit *description = form().description;
    // The euro sign in the middle is the one character to be dropped; the letters on both sides
    // must close up to "PumpRoom" in the field and in the project.
    pasteOver(description, QStringLiteral("Pump\u20acRoom"));
    EXPECT_EQ(description->text(), "PumpRoom");
    EXPECT_EQ(input(1).Description(), "PumpRoom");
    // The status text must contain the dropped character itself, so that the user sees what was
    // lost.
    EXPECT_TRUE(statusText().contains(QStringLiteral("\u20ac"))) << qPrintable(statusText());
}

TEST_F(SwitchPageInTheWindow, TheDelayAfterTheEventKeepsItsPlaceFromChannelToChannel)
{
    // Places are left edges relative to the window, so they stay comparable when the form
    // rearranges its own parents.
    const auto placeOf = [this](const QWidget *w) { return w->mapTo(&window(), QPoint()).x(); };
    clickChannel(1);
    const int delayLeft = placeOf(form().delay);
    const int unitLeft = placeOf(form().delayUnit);
    // Channel 1 is the reference; the round goes to the engine-bus channel, to another channel and
    // back, so a shift that appears only on returning is caught as well.
    for (const int channel : {10, 11, 1}) {
        SCOPED_TRACE(channel);
        clickChannel(channel);
        EXPECT_EQ(placeOf(form().delay), delayLeft);
        EXPECT_EQ(placeOf(form().delayUnit), unitLeft);
    }
}

} // namespace
