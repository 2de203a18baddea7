// The Main page shows a setup, writes every edit into it at once and keeps
// the page until the display light delay is valid.

#include "MainPageFixture.h"

#include "AccessKeys.h"
#include "common/Messages.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using MainPageEditing = MainPageFixture;

TEST_F(MainPageEditing, NewSetupShowsTheDefaults)
{
    const settings::ui::MainPageForm &f = form();
    EXPECT_EQ(f.operationMode->currentText(), "Auxiliary");
    EXPECT_EQ(f.lightDelayScale->currentText(), "Hours");
    EXPECT_EQ(f.lightDelay->text(), "3");
    EXPECT_EQ(f.comliId->text(), "ID 1");
    EXPECT_EQ(f.mid->text(), "MID 171");
    EXPECT_TRUE(f.classifiable->isChecked());
    EXPECT_TRUE(f.classifiable->isEnabled());
    EXPECT_EQ(f.output->currentText(), "Communication");
    EXPECT_EQ(f.engineType->currentText(), "Other");
    EXPECT_EQ(f.engineHours->currentText(), "Local");
    EXPECT_EQ(f.language->currentText(), "English");
    EXPECT_EQ(f.lastStatus->text(), "");
    EXPECT_FALSE(f.passwordNotice->isVisibleTo(page->widget()));
    EXPECT_EQ(host.panels.value("MODE"), "Auxiliary");
    EXPECT_EQ(host.panels.value("CLASSIFIABLE"), "Classifiable");
    // A delay in hours is stored as the number plus 60, so the default of 3 hours gives 63.
    // Minutes are stored as the number plus 1.
    EXPECT_EQ(main().LCDLightDelay(), 63);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(MainPageEditing, EditsGoIntoTheSetupAtOnce)
{
    const settings::ui::MainPageForm &f = form();
    typeInto(f.projectName, "Harbour tug");
    f.ackOnWarning->click();
    f.t44->click();
    f.shutdownOverride->click();
    f.invertLcdOnAlarm->click();
    choose(f.engineType, "Cummins");
    choose(f.engineHours, "Read from J1939");
    choose(f.language, "Norsk");
    EXPECT_EQ(main().ProjectName(), "Harbour tug");
    EXPECT_TRUE(main().AckOnWarning());
    EXPECT_TRUE(main().DisableBrokenWireT44());
    EXPECT_TRUE(main().ShutdownOverride());
    EXPECT_TRUE(main().InvertLCDOnAlarm());
    // The setup receives the id attached to the entry, not its place in the list; "Other", for
    // example, stands for 255.
    EXPECT_EQ(main().EngineManufacturer(), 2);
    EXPECT_EQ(main().EngineHoursSource(), 1);
    EXPECT_EQ(main().Language(), 1);
}

TEST_F(MainPageEditing, AValueTheSetupRefusesIsNamedAndTheStoredOneShownAgain)
{
    QComboBox *makers = form().engineType;
    // Adds an entry whose id the setup will not take, since the catalogue offers none. The refused
    // choice must leave 255 stored, put the combo back on "Other" and name the setting in the
    // status text.
    makers->addItem("Too large an id", 70000);
    choose(makers, "Too large an id");
    EXPECT_EQ(main().EngineManufacturer(), 255);
    EXPECT_EQ(makers->currentText(), "Other");
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_TRUE(host.statusTexts.last().contains("EngineManufacturer"))
        << host.statusTexts.last().toStdString();
    // Later edits still go in.
    choose(form().language, "Norsk");
    EXPECT_EQ(main().Language(), 1);
}

TEST_F(MainPageEditing, StoredValuesWithoutAnEntryShowNoneAndAreKept)
{
    // The values are written directly into the setup, past the page, because the lists have no
    // entries for them. Showing them must give index -1 and must not write anything back;
    // otherwise opening a setup would change it.
    main().SetOperationMode(7);
    main().SetLanguage(99);
    main().SetEngineManufacturer(999);
    main().SetEngineHoursSource(2);
    // Clears what the new setup left behind, so that a mode found in the panel afterwards can come
    // only from the next showing.
    host.panels.clear();
    showProject();
    const settings::ui::MainPageForm &f = form();
    EXPECT_EQ(f.operationMode->currentIndex(), -1);
    EXPECT_EQ(f.language->currentIndex(), -1);
    EXPECT_EQ(f.engineType->currentIndex(), -1);
    EXPECT_EQ(f.engineHours->currentIndex(), -1);
    EXPECT_EQ(host.panels.value("MODE"), QString()) << "no mode chosen: none is named, not the previous one";
    EXPECT_EQ(main().OperationMode(), 7);
    EXPECT_EQ(main().Language(), 99);
    EXPECT_EQ(main().EngineManufacturer(), 999);
    EXPECT_EQ(main().EngineHoursSource(), 2);
    // The engine-hours source stays until the user picks an entry.
    f.ackOnWarning->click();
    EXPECT_EQ(main().EngineHoursSource(), 2);
    choose(f.engineHours, "Local");
    EXPECT_EQ(main().EngineHoursSource(), 0);
}

TEST_F(MainPageEditing, LogToPrinterHidesTheIdAndCommunicationShowsTheCurrentOne)
{
    const settings::ui::MainPageForm &f = form();
    choose(f.output, "Log To Printer");
    EXPECT_TRUE(main().PortP3LogToPrinter());
    EXPECT_FALSE(f.comliId->isVisibleTo(page->widget()));
    EXPECT_FALSE(f.comliIdChange->isVisibleTo(page->widget()));
    // The ID changes in the setup while its caption is hidden. Going back to "Communication" has
    // to read it again, or the caption would still say "ID 1".
    main().SetIDNumber(7);
    choose(f.output, "Communication");
    EXPECT_FALSE(main().PortP3LogToPrinter());
    EXPECT_TRUE(f.comliId->isVisibleTo(page->widget()));
    EXPECT_EQ(f.comliId->text(), "ID 7");

    // The same rule reached the other way: the stored flag, not a choice by the user, hides the ID
    // when a setup is shown.
    main().SetPortP3LogToPrinter(true);
    showProject();
    EXPECT_FALSE(f.comliId->isVisibleTo(page->widget()));
}

TEST_F(MainPageEditing, ShowingASetupShowsItsSavedByPasswordAndLastTransfer)
{
    main().SetSavedBy("jens");
    main().SetPassword("ABC");
    // The flag gives the direction: false reads as "received from", true as "transmitted to". The
    // version picks the unit's name, R3 for 6.52 and R2 for 4.10. Just the end of the text is
    // compared, because no fixed time is passed.
    project().recordTransfer("6.52", false);
    showProject();
    EXPECT_EQ(host.panels.value("USER"), "jens");
    EXPECT_EQ(host.state().setupPassword(), "ABC");
    EXPECT_TRUE(form().passwordNotice->isVisibleTo(page->widget()));
    EXPECT_TRUE(form().lastStatus->text().endsWith("received from Torvo 60 R3 version 6.52"));

    project().recordTransfer("4.10", true);
    // The setup is not shown again here, so the notification alone must make the page renew its
    // last-transfer line.
    emit host.notifications().transferRecorded();
    EXPECT_TRUE(form().lastStatus->text().endsWith("transmitted to Torvo 60 R2 version 4.10"));
}

TEST_F(MainPageEditing, DialogButtonsNeedTheirDialogAndDiagnosticNeedsTheTick)
{
    const settings::ui::MainPageForm &f = form();
    EXPECT_FALSE(f.comliIdChange->isEnabled());
    EXPECT_FALSE(f.canDiagnosis->isEnabled());
    int opened = 0;
    // The entries go by position: the first belongs to the ID button, the second to the MID
    // button, the third to the CAN diagnosis button. An empty one leaves its button disabled. The
    // first changes the ID as a real dialog would, so the page has to read the setup again after
    // the dialog returns to show "ID 9".
    page->setDialogs({[&] {
                          ++opened;
                          main().SetIDNumber(9);
                      },
                      {},
                      [&] { ++opened; },
                      {}});
    EXPECT_TRUE(f.comliIdChange->isEnabled());
    EXPECT_FALSE(f.midChange->isEnabled());
    // Having a dialog is not enough for this button; the diagnostic tick must be set too, and
    // taking it away disables the button again.
    EXPECT_FALSE(f.canDiagnosis->isEnabled());
    f.diagnostics->click();
    EXPECT_TRUE(main().Diagnostics());
    EXPECT_TRUE(f.canDiagnosis->isEnabled());
    f.canDiagnosis->click();
    f.comliIdChange->click();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(f.comliId->text(), "ID 9");
    f.diagnostics->click();
    EXPECT_FALSE(f.canDiagnosis->isEnabled());
}

TEST_F(MainPageEditing, NoTwoControlsShareAnAccessKey)
{
    EXPECT_EQ(pagetest::sharedAccessKeys(page->widget()), QStringList())
        << pagetest::accessKeys(page->widget()).join(' ').toStdString();
}

// ------------------------------------------------------------ light delay

using MainPageLightDelay = MainPageFixture;

TEST_F(MainPageLightDelay, ScaleAndNumberCodeTheDelayAtOnce)
{
    const settings::ui::MainPageForm &f = form();
    // Changing the scale codes the number already in the box anew: 3 hours, stored as 63, become 3
    // minutes, stored as 3 + 1 = 4. Below, 45 gives 46 in minutes and 45 + 60 = 105 in hours.
    choose(f.lightDelayScale, "Minutes");
    EXPECT_EQ(main().LCDLightDelay(), 4) << "3 minutes";
    typeInto(f.lightDelay, "45");
    EXPECT_EQ(main().LCDLightDelay(), 46);
    choose(f.lightDelayScale, "Hours");
    EXPECT_EQ(main().LCDLightDelay(), 105);
    EXPECT_TRUE(page->validate());
}

TEST_F(MainPageLightDelay, OutOfRangeIsCodedAsTypedNamesTheRangeAndHoldsThePage)
{
    const settings::ui::MainPageForm &f = form();
    choose(f.lightDelayScale, "Minutes");
    typeInto(f.lightDelay, "60");
    // The number is coded at once, number + 1, as the unit's earlier programs did.
    EXPECT_EQ(main().LCDLightDelay(), 61);
    ASSERT_FALSE(host.statusTexts.isEmpty());
    EXPECT_EQ(host.statusTexts.last(), common::messages::getMessageText(812, 1, 59));

    EXPECT_FALSE(page->validate());
    // Exactly one message: typing the number wrote to the status text alone, and the message came
    // with validate.
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].id, 812);
    EXPECT_EQ(host.messages[0].args, QStringList({"1", "59"}));
    EXPECT_EQ(host.messages[0].style, common::messages::OkOnly | common::messages::Exclamation);

    choose(f.lightDelayScale, "Hours");
    typeInto(f.lightDelay, "195");
    EXPECT_FALSE(page->validate());
    EXPECT_EQ(host.messages.last().id, 813);
    EXPECT_EQ(host.messages.last().args, QStringList({"1", "194"}));
    typeInto(f.lightDelay, "");
    EXPECT_FALSE(page->validate()) << "a blank box";
    // The highest number allowed in hours: 194 + 60 = 254. The 195 before it lies one above the
    // range.
    typeInto(f.lightDelay, "194");
    EXPECT_EQ(main().LCDLightDelay(), 254);
    EXPECT_TRUE(page->validate());
}

TEST_F(MainPageLightDelay, ARefusedDelayTakesTheFocus)
{
    QWidget *window = page->widget();
    // Qt reports focus just for a widget in the active window, so the page has to be shown and
    // made active before the check.
    window->show();
    QApplication::setActiveWindow(window);
    form().projectName->setFocus();
    typeInto(form().lightDelay, "");
    EXPECT_FALSE(page->validate());
    EXPECT_TRUE(form().lightDelay->hasFocus());
}

// The scale is still Hours, yet 0 is not stored as 0 + 60 = 60, which would read back as 59
// minutes. It becomes 1, the code for 0 minutes, so showing the setup again switches the scale to
// Minutes. Code 0 is not used either, because it hides the controls.
TEST_F(MainPageLightDelay, ZeroIsNeverOffButThePageAsksForAValidNumber)
{
    typeInto(form().lightDelay, "0");
    EXPECT_EQ(main().LCDLightDelay(), 1);
    EXPECT_FALSE(page->validate());

    showProject();
    EXPECT_EQ(form().lightDelayScale->currentText(), "Minutes");
    EXPECT_EQ(form().lightDelay->text(), "0");
    EXPECT_FALSE(page->validate());
}

TEST_F(MainPageLightDelay, CodeZeroHidesTheControlsAndThePageMayBeLeft)
{
    // Code 0 cannot be reached by typing a 0, so it is set directly. With the controls hidden
    // there is no number to correct, and validate must let the user leave without a message.
    main().SetLCDLightDelay(0);
    showProject();
    const settings::ui::MainPageForm &f = form();
    EXPECT_FALSE(f.lightDelay->isVisibleTo(page->widget()));
    EXPECT_FALSE(f.lightDelayScale->isVisibleTo(page->widget()));
    EXPECT_FALSE(f.lightDelayLabel->isVisibleTo(page->widget()));
    EXPECT_TRUE(page->validate());
    EXPECT_TRUE(host.messages.isEmpty());

    // A later setup with another code must bring the controls back. 30 lies in the minutes part, 1
    // to 60, and shows as 30 - 1 = 29.
    main().SetLCDLightDelay(30);
    showProject();
    EXPECT_TRUE(f.lightDelay->isVisibleTo(page->widget()));
    EXPECT_EQ(f.lightDelay->text(), "29");
}

} // namespace
