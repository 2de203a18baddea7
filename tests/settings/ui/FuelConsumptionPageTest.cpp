// The Fuel Consumption page: its two forms by firmware, the estimation's
// parameters, catalogue texts and the unit's firmware read on refresh.

#include "EnginePagesFixture.h"
#include "TestEnvironment.h"

#include "common/Catalogue.h"
#include "pagekit/NumberBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using FuelConsumptionPageTest = EnginePagesFixture;

// The firmware box decides which of the two frames is visible: ticked shows the estimation,
// cleared shows the measuring form. The estimation's parameters already hold their defaults while
// it is off.
TEST_F(FuelConsumptionPageTest, NewSetupShowsTheEstimationSwitchedOff)
{
    const settings::ui::FuelConsumptionPageForm &f = fuel->form();
    EXPECT_TRUE(f.firmware648->isChecked());
    EXPECT_TRUE(f.measuringFrame->isHidden());
    EXPECT_FALSE(f.estimationFrame->isHidden());
    EXPECT_FALSE(f.enable->isChecked());
    EXPECT_FALSE(f.parameters->isEnabled());
    EXPECT_EQ(f.consumption->text(), "50.0");
    EXPECT_EQ(f.airInletPressure->text(), "1.50");
    EXPECT_EQ(f.nominalRpm->text(), "2300");
    EXPECT_EQ(f.idleConstant->text(), "0.005");
    EXPECT_TRUE(f.estimationText->text().isEmpty());
}

// The estimation needs the newer firmware format, so clearing that box also switches the
// estimation off in the setup and on the page.
TEST_F(FuelConsumptionPageTest, UncheckingTheFirmwareSwitchesTheEstimationOff)
{
    const settings::ui::FuelConsumptionPageForm &f = fuel->form();
    f.enable->click();
    EXPECT_TRUE(project().fuelConsumptionSettings().Enabled());
    EXPECT_TRUE(f.parameters->isEnabled());
    EXPECT_FALSE(f.estimationText->text().isEmpty());
    f.firmware648->click();
    EXPECT_FALSE(project().fuelConsumptionSettings().FirmwareFormat648());
    EXPECT_FALSE(project().fuelConsumptionSettings().Enabled());
    EXPECT_FALSE(f.enable->isChecked());
    EXPECT_FALSE(f.measuringFrame->isHidden());
    EXPECT_TRUE(f.estimationFrame->isHidden());
}

TEST_F(FuelConsumptionPageTest, ChoosingATypeShowsItsDescriptionAndStoresIt)
{
    const settings::ui::FuelConsumptionPageForm &f = fuel->form();
    // Brings up the measuring form, which holds the list of types.
    f.firmware648->click();
    // The test picks the entry at index 1, so the catalogue has to offer at least two.
    ASSERT_GE(f.measuringType->count(), 2);
    choose(f.measuringType, f.measuringType->itemText(1));
    EXPECT_EQ(project().fuelConsumptionSettings().MeasuringType(), f.measuringType->itemData(1).toInt());
    EXPECT_EQ(f.measuringText->text(), host.state().catalogue()->getFuelConsumptionDescriptionFromType(
                                           f.measuringType->itemData(1).toInt()));
}

TEST_F(FuelConsumptionPageTest, AnEditEmptiesTheFormulaAndIsStored)
{
    const settings::ui::FuelConsumptionPageForm &f = fuel->form();
    f.enable->click();
    // Any text will do; it is there so that its removal by the next edit can be seen.
    f.formula->setText("x");
    typeInto(f.idleConstant, "0.010");
    EXPECT_TRUE(f.formula->text().isEmpty());
    // The value passes through a float, and 0.01f widened to double is not the double 0.01, so the
    // expected number takes the same way.
    EXPECT_DOUBLE_EQ(project().fuelConsumptionSettings().IdleConstant(), double(0.01f));
    typeInto(f.airInletPressure, "2.25");
    EXPECT_FLOAT_EQ(project().fuelConsumptionSettings().NominalAirInletPressure(), 2.25f);
}

// "N/A" does not count as a version, so each refresh asks again: one read after the first call,
// two after the second. No message bothers a user without a unit.
TEST_F(FuelConsumptionPageTest, NoUnitIsAskedAgainNextTime)
{
    ASSERT_TRUE(fuel->refresh(project()));
    EXPECT_EQ(host.state().unitFirmwareVersion(), "N/A");
    EXPECT_EQ(versionReads, 1);
    ASSERT_TRUE(fuel->refresh(project()));
    EXPECT_EQ(versionReads, 2);
    EXPECT_TRUE(host.messages.isEmpty());
}

// The part after the point is compared as a whole number. So 6.50 counts as 50, which is at least
// 48, and is not read again, while 6.5 counts as 5 and is.
TEST_F(FuelConsumptionPageTest, AUnitOf648OrLaterIsNotReadAgain)
{
    host.state().setUnitFirmwareVersion("6.50");
    ASSERT_TRUE(fuel->refresh(project()));
    EXPECT_EQ(versionReads, 0);
    host.state().setUnitFirmwareVersion("6.5");
    unitAnswer = "6.52";
    ASSERT_TRUE(fuel->refresh(project()));
    EXPECT_EQ(versionReads, 1) << "6.5 lies below 6.48";
    EXPECT_EQ(host.state().unitFirmwareVersion(), "6.52");
}

// A type missing from the catalogue leaves the list without a selection. The click on the firmware
// box makes the page store its values, and the 77 must not be replaced by the empty selection.
TEST_F(FuelConsumptionPageTest, AStoredTypeTheCatalogueLacksIsKept)
{
    ASSERT_TRUE(project().fuelConsumptionSettings().SetMeasuringType(77));
    showProject();
    EXPECT_EQ(fuel->form().measuringType->currentIndex(), -1);
    fuel->form().firmware648->click();
    EXPECT_EQ(project().fuelConsumptionSettings().MeasuringType(), 77);
}

TEST_F(FuelConsumptionPageTest, ATypeTheSetupCannotHoldIsNamedAndTheStoredOneStays)
{
    // A catalogue type beyond the byte the setup keeps it in.
    QComboBox *types = fuel->form().measuringType;
    // 300 is above 255, the largest number a byte holds, so the setup refuses it.
    types->addItem("Beyond a byte", 300);
    fuel->form().firmware648->click();
    choose(types, "Beyond a byte");
    EXPECT_EQ(project().fuelConsumptionSettings().MeasuringType(), 0);
    ASSERT_FALSE(host.statusTexts.isEmpty());
    // The status line names the setting that was refused.
    EXPECT_TRUE(host.statusTexts.last().contains("MeasuringType")) << host.statusTexts.last().toStdString();
    EXPECT_EQ(types->currentData().toInt(), 0) << "the list shows the stored type again";
}

} // namespace

namespace {

TEST_F(FuelConsumptionPageTest, WithoutCatalogueTypesAnEditStoresNoType)
{
    // A second page on the same host that never gets fillCatalogueLists, so its type list is
    // empty. Its edit has no type to store and the setup keeps its 10.
    settings::ui::FuelConsumptionPage bare(host);
    ASSERT_TRUE(bare.showSetup(project()));
    bare.form().firmware648->click();
    EXPECT_EQ(project().fuelConsumptionSettings().MeasuringType(), 10);
}

} // namespace

// Nothing shows empty: no caption-less formula box and no note without
// text; ticking "Enable" brings its note below the parameters, which stay.
TEST_F(FuelConsumptionPageTest, ThePageShowsNothingEmptyAndEnableMovesNoParameter)
{
    const settings::ui::FuelConsumptionPageForm &f = fuel->form();
    QWidget *page = fuel->widget();
    page->resize(1000, 700);
    page->show();
    // isVisible is true only when the parents are shown too, so the page has to be on screen
    // before anything is looked for.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page, testenv::kHangMs));
    // Collects visible labels with neither text nor picture, and visible text boxes that are not
    // number boxes. An empty result means nothing on view is blank.
    auto shownEmpty = [page] {
        QStringList empty;
        for (const QLabel *label : page->findChildren<QLabel *>())
            if (label->isVisible() && label->text().isEmpty() && label->pixmap().isNull())
                empty << label->objectName();
        for (const QLineEdit *box : page->findChildren<QLineEdit *>())
            if (box->isVisible() && !qobject_cast<const pagekit::NumberBox *>(box))
                empty << QStringLiteral("text box");
        return empty;
    };
    EXPECT_TRUE(shownEmpty().isEmpty()) << shownEmpty().join(", ").toStdString();
    // Measured in the page's coordinates, since the box sits in nested frames and its own position
    // would not show a shift of those.
    const int before = f.idleConstant->mapTo(page, QPoint()).y();
    // Clicks near the left edge, where the tick mark is. The middle of a wide check box can lie
    // beyond its caption, where a click has no effect.
    QTest::mouseClick(f.enable, Qt::LeftButton, {}, QPoint(6, f.enable->height() / 2));
    // Layout changes are carried out by posted events, so these have to run before positions are
    // compared.
    QApplication::processEvents();
    EXPECT_TRUE(f.estimationText->isVisible());
    EXPECT_EQ(f.idleConstant->mapTo(page, QPoint()).y(), before);
    EXPECT_TRUE(shownEmpty().isEmpty()) << shownEmpty().join(", ").toStdString();
    // Switches to the measuring form, so that it too is searched for blank parts.
    QTest::mouseClick(f.firmware648, Qt::LeftButton, {}, QPoint(6, f.firmware648->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(shownEmpty().isEmpty()) << shownEmpty().join(", ").toStdString();
}
