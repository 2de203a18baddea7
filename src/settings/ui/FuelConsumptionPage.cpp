/*
 * Shows and edits the fuel consumption part of the setup. The constructor builds the widgets
 * before it binds them, because the bindings need the boxes to exist. An edit goes through the
 * binder into the setup, followed by an afterEdit step that brings frames, notes or the formula
 * box up to date. showSetup goes the other way: the binder fills the controls, and only then are
 * frames and notes worked out, since both are read from the controls and not from the setup.
 */
#include "FuelConsumptionPage.h"

#include "EngineForms.h"
#include "MemberBindings.h"
#include "pagekit/Page.h"
#include "settings/FuelConsumptionForms.h"
#include "settings/UnitVersionReader.h"

#include "common/Catalogue.h"
#include "common/ui/ComboBoxSink.h"
#include "common/ui/EntryWidth.h"
#include "pagekit/Binder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/FirmwareTable.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

using F = setup::FuelConsumptionSettings;
using setup::Setup;

constexpr bindings::Object<setup::FuelConsumptionSettings, setup::FuelConsumptionSettingsView> kFuelObject{
    &setup::Setup::fuelConsumptionSettings, &setup::Setup::fuelConsumptionSettings};

using setup::FuelMember;

// Word wrap lets a long catalogue description grow downwards instead of widening the page.
QLabel *note(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

FuelConsumptionPage::FuelConsumptionPage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()), m_binder(std::make_unique<pagekit::Binder>(host))
{
    build();
    bindControls();
}

// m_binder is declared after m_widget and is therefore destroyed first, while the boxes it was
// bound to still exist.
FuelConsumptionPage::~FuelConsumptionPage() = default;

QWidget *FuelConsumptionPage::widget()
{
    return m_widget.get();
}

void FuelConsumptionPage::build()
{
    FuelConsumptionPageForm &f = m_form;
    QVBoxLayout *layout = pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Fuel Consumption"));
    // The version in the caption comes from the firmware table, so the two cannot disagree. The &
    // makes its first character the access key: 6.48 would give Alt+6.
    f.firmware648 =
        new QCheckBox(QStringLiteral("Control Unit has firmware &%1 or later")
                          .arg(setup::firmware::firstWith(setup::firmware::Feature::FuelEstimation)),
                      m_widget.get());
    layout->addWidget(f.firmware648);

    f.measuringFrame = new QGroupBox(QStringLiteral("Fuel Consumption"), m_widget.get());
    QFormLayout *form = forms::formIn(f.measuringFrame);
    f.measuringType = new QComboBox;
    common::ui::fitWidthToEntries(f.measuringType);
    forms::addField(form, QStringLiteral("&Measuring Type:"), f.measuringType);
    f.measuringText = note(f.measuringFrame);
    form->addRow(f.measuringText);
    layout->addWidget(f.measuringFrame);

    f.estimationFrame = new QGroupBox(QStringLiteral("Fuel Consumption Estimation"), m_widget.get());
    auto *inside = new QVBoxLayout(f.estimationFrame);
    f.enable = new QCheckBox(QStringLiteral("&Enable"), f.estimationFrame);
    inside->addWidget(f.enable);
    f.parameters = new QWidget(f.estimationFrame);
    form = forms::innerForm(f.parameters, true);
    f.consumption = new pagekit::NumberBox;
    f.consumption->setToolTip(QStringLiteral("Fuel Consumption At Nominal RPM"));
    forms::addField(form, QStringLiteral("Fuel C&onsumption:"), f.consumption,
                    {new QLabel(QStringLiteral("l/H"))});
    f.airInletPressure = new pagekit::NumberBox;
    f.airInletPressure->setToolTip(QStringLiteral("Air Inlet Pressure At Nominal RPM"));
    forms::addField(form, QStringLiteral("&Air Inlet Pressure:"), f.airInletPressure,
                    {new QLabel(QStringLiteral("Bar"))});
    f.nominalRpm = new pagekit::NumberBox;
    forms::addField(form, QStringLiteral("&Nominal RPM:"), f.nominalRpm, {new QLabel(QStringLiteral("RPM"))});
    f.idleConstant = new pagekit::NumberBox;
    f.idleConstant->setToolTip(QStringLiteral("Constant for calculating fuel consumption at idle"));
    forms::addField(form, QStringLiteral("&Idle Constant:"), f.idleConstant);
    // The unit's formula field: the program only ever empties it, so it is
    // kept out of sight rather than shown as an empty box without a caption.
    f.formula = new QLineEdit;
    f.formula->setVisible(false);
    form->addRow(f.formula);
    // The parameters wait for "Enable".
    f.parameters->setEnabled(false);
    inside->addWidget(f.parameters);
    // Below the parameters, so that ticking "Enable" moves none of them.
    f.estimationText = note(f.estimationFrame);
    inside->addWidget(f.estimationText);
    layout->addWidget(f.estimationFrame);
    layout->addStretch(1);

    const QList<QWidget *> order{f.firmware648,      f.measuringType, f.enable,       f.consumption,
                                 f.airInletPressure, f.nominalRpm,    f.idleConstant, f.formula};
    // Links neighbours in pairs, so the tab order follows this list and not the order of creation.
    // It runs last because setTabOrder needs both widgets in the same window, and several boxes
    // get their parent only when their row is added and its layout is in place. A new field needs
    // a place in the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FuelConsumptionPage::bindControls()
{
    const FuelConsumptionPageForm &f = m_form;
    pagekit::Binder &b = *m_binder;
    bindings::check(b, f.firmware648, kFuelObject, &F::FirmwareFormat648, &F::SetFirmwareFormat648)
        .afterEdit([this] { onFirmwareFormatClicked(); });
    // The item data is stored and not the row, so the catalogue may list the types in any order.
    // This edit renews the note only; it does not go through onEdited.
    b.comboData(
         f.measuringType, [](const Setup &s) { return int(s.fuelConsumptionSettings().MeasuringType()); },
         [](Setup &s, int type) { return s.fuelConsumptionSettings().SetMeasuringType(type); })
        .afterEdit([this] { updateTexts(); });
    // Enable decides both whether the parameters can be edited and whether the estimation note is
    // shown, so both are worked out again here.
    bindings::check(b, f.enable, kFuelObject, &F::Enabled, &F::SetEnabled).afterEdit([this] {
        updateFrames();
        updateTexts();
        onEdited();
    });
    bindings::member(b, f.consumption, FuelMember::NominalFuelConsumption).afterEdit([this] { onEdited(); });
    bindings::member(b, f.airInletPressure, FuelMember::NominalAirInletPressure).afterEdit([this] {
        onEdited();
    });
    bindings::member(b, f.nominalRpm, FuelMember::NominalRPM).afterEdit([this] { onEdited(); });
    // The unit takes the idle constant in single precision.
    f.idleConstant->setMember(setup::describe(FuelMember::IdleConstant));
    fitWidthToRange(f.idleConstant);
    // Bound with its own functions instead of bindings::member, so that the value can be rounded
    // on its way into the setup: a typed 0.1 is stored as about 0.1000000015.
    b.number(
         f.idleConstant, [](const Setup &s) { return s.fuelConsumptionSettings().IdleConstant(); },
         [](Setup &s, double v) { return s.fuelConsumptionSettings().SetIdleConstant(double(float(v))); })
        .afterEdit([this] { onEdited(); });
    forms::reportRefusedStores(b, m_host);
}

void FuelConsumptionPage::onFirmwareFormatClicked()
{
    Setup &project = m_host.state().setup();
    // Units without the fuel estimation do not estimate.
    if (!m_form.firmware648->isChecked() && project.fuelConsumptionSettings().Enabled()) {
        // The box is cleared as well as the setup, and before the updates below, because
        // updateFrames and updateTexts look at the box. Ticking the firmware box again later does
        // not bring the estimation back; the user has to tick Enable again.
        m_form.enable->setChecked(false);
        forms::reportRefusal(m_host, project.fuelConsumptionSettings().SetEnabled(false));
    }
    updateFrames();
    updateTexts();
    onEdited();
}

// Runs after an edit of the firmware tick, of Enable or of one of the four numbers. A choice of
// measuring type does not come here, and with an empty list there is none to make.
void FuelConsumptionPage::onEdited()
{
    m_form.formula->clear();
    // With no type the catalogue offers, the unit is told there is none.
    if (m_form.measuringType->count() == 0)
        forms::reportRefusal(m_host, m_host.state().setup().fuelConsumptionSettings().SetMeasuringType(
                                         fuel::kNoMeasuringType));
}

void FuelConsumptionPage::updateFrames()
{
    const FuelConsumptionPageForm &f = m_form;
    // The firmware tick on the page decides, not the version read from the unit.
    const fuel::Frames frames = fuel::framesOf(f.firmware648->isChecked());
    f.measuringFrame->setVisible(frames.measuringType);
    f.measuringFrame->setEnabled(frames.measuringType);
    f.estimationFrame->setVisible(frames.estimation);
    f.estimationFrame->setEnabled(frames.estimation);
    // A child of a disabled frame stays disabled whatever is set here, so the parameters take
    // input only when the estimation frame is enabled and Enable is ticked.
    f.parameters->setEnabled(f.enable->isChecked());
}

void FuelConsumptionPage::updateTexts()
{
    const FuelConsumptionPageForm &f = m_form;
    const common::Catalogue *catalogue = m_host.state().catalogue();
    const int index = f.measuringType->currentIndex();
    // The note is empty while there is no catalogue or while no type is chosen, when
    // currentIndex() is -1 and there is no item data to look up.
    f.measuringText->setText(catalogue && index >= 0 ? catalogue->getFuelConsumptionDescriptionFromType(
                                                           f.measuringType->itemData(index).toInt())
                                                     : QString());
    f.estimationText->setText(
        catalogue && f.enable->isChecked() ? catalogue->getFuelConsumptionDescriptionNew() : QString());
    // An empty note would leave an empty band in its frame.
    f.measuringText->setVisible(!f.measuringText->text().isEmpty());
    // Must follow the setText calls above, since the text just set decides. A note that is shown
    // again still stays out of sight while its frame is hidden.
    f.estimationText->setVisible(!f.estimationText->text().isEmpty());
}

void FuelConsumptionPage::fillCatalogueLists(const common::Catalogue &catalogue)
{
    // Fills the list only. The note under it is renewed by the next showSetup or edit.
    common::ui::ComboBoxSink sink(*m_form.measuringType);
    catalogue.fillFuelConsumptionCombo(sink);
}

common::Status FuelConsumptionPage::setDefaults(Setup &project)
{
    // Changes the setup and not the controls, which show the defaults only after showSetup.
    return fuel::writeDefaults(project);
}

common::Status FuelConsumptionPage::showSetup(Setup &)
{
    // If the frames were updated before this, ticks left from the previous setup would decide
    // which of them is shown.
    m_binder->showAll();
    updateFrames();
    updateTexts();
    return common::Status::ok();
}

common::Status FuelConsumptionPage::refresh(Setup &)
{
    // The controls are not filled again here, and ok is returned whatever the version read gave.
    refreshFirmwareVersion();
    return common::Status::ok();
}

void FuelConsumptionPage::refreshFirmwareVersion()
{
    pagekit::ProgramState &state = m_host.state();
    // Whatever the read returns replaces the cached version. The setup and the firmware tick on
    // the page are not changed by it.
    if (fuel::needsVersionRead(state.unitFirmwareVersion()))
        state.setUnitFirmwareVersion(readUnitVersion(true));
}

bool FuelConsumptionPage::validate()
{
    return m_binder->mayLeave();
}

} // namespace settings::ui
