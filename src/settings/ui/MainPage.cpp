/*
 * Ties the Main page's controls to the setup. Most of them are given to the binder as a pair of
 * functions, one reading the value and one storing it, so an edit needs no code of its own here.
 * The Classifiable box and the light delay depend on more than one value and have their own
 * handlers. Showing a setup runs in a fixed order: lists before bound values, the password before
 * its notice, and eligibility before the operation mode, whose effects can reach other pages.
 * Eligibility is kept in a member between its test and the later updates of the box.
 */
#include "MainPage.h"

#include "settings/ClassifiableRules.h"
#include "settings/MainPageLightDelay.h"

#include "common/Catalogue.h"
#include "common/CodeWords.h"
#include "common/Messages.h"
#include "common/TextFields.h"
#include "common/ui/ComboBoxSink.h"
#include "inputs/OperationModeActions.h"
#include "pagekit/Binder.h"
#include "pagekit/Containers.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "settings/LastKnownStatus.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace settings::ui {

namespace {

using lightdelay::Scale;
using setup::Setup;

// The position of "Log To Printer" in the port P3 list; the list is read by position, so this must
// follow the order in which the form adds the entries.
constexpr int kLogToPrinter = 1;

// Goes by the position in the list, so the entries must stand in the order of the Scale values.
// Any other position, including -1 for no selection, counts as minutes.
Scale scaleOf(const QComboBox *combo)
{
    return combo->currentIndex() == int(Scale::Hours) ? Scale::Hours : Scale::Minutes;
}

} // namespace

// The form's controls are created inside m_widget, so the widget has to be initialised before the
// form. No dialogs are set yet, so the last call leaves the dialog buttons disabled until
// setDialogs.
MainPage::MainPage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()), m_form(buildMainPageForm(m_widget.get())),
      m_binder(std::make_unique<pagekit::Binder>(host))
{
    bindControls();
    connectButtons();
    answerNotifications();
    updateDialogButtons();
}

// Defined here because the header only declares Binder, and the unique_ptr needs the complete type
// to delete it.
MainPage::~MainPage() = default;

QWidget *MainPage::widget()
{
    return m_widget.get();
}

void MainPage::bindControls()
{
    const MainPageForm &f = m_form;
    pagekit::Binder &b = *m_binder;
    // The name goes through stripAtNul both when it is read and when it is stored, so the box and
    // the setup treat a NUL in the same way.
    b.text(
        f.projectName,
        [](const Setup &s) { return common::stripAtNul(s.mainSettings().ProjectName(), true); },
        [](Setup &s, const QString &v) {
            return s.mainSettings().SetProjectName(common::stripAtNul(v, true));
        });
    b.check(
        f.shutdownOverride, [](const Setup &s) { return s.mainSettings().ShutdownOverride(); },
        [](Setup &s, bool v) { return s.mainSettings().SetShutdownOverride(v); });
    b.check(
        f.ackOnWarning, [](const Setup &s) { return s.mainSettings().AckOnWarning(); },
        [](Setup &s, bool v) { return s.mainSettings().SetAckOnWarning(v); });
    b.check(
        f.t44, [](const Setup &s) { return s.mainSettings().DisableBrokenWireT44(); },
        [](Setup &s, bool v) { return s.mainSettings().SetDisableBrokenWireT44(v); });
    // Bound by the entry's data rather than its position, so the order in which the catalogue
    // fills the list does not matter.
    b.comboData(
        f.engineType, [](const Setup &s) { return int(s.mainSettings().EngineManufacturer()); },
        [](Setup &s, int v) { return s.mainSettings().SetEngineManufacturer(v); });
    // Source 2 (J1587) has no entry here: such a setup keeps it until the
    // user picks an entry.
    b.comboData(
        f.engineHours, [](const Setup &s) { return int(s.mainSettings().EngineHoursSource()); },
        [](Setup &s, int v) { return s.mainSettings().SetEngineHoursSource(v); });
    // The setup keeps the position in the language list, so the list has to be filled before the
    // binder shows the value; showSetup calls syncLanguageList first for this reason.
    b.comboIndex(
        f.language, [](const Setup &s) { return int(s.mainSettings().Language()); },
        [](Setup &s, int v) { return s.mainSettings().SetLanguage(v); });
    // The setup holds a flag and the list a position: true is shown as entry 1 and false as entry
    // 0, and storing compares the position with 1 again.
    b.comboIndex(
         f.output, [](const Setup &s) { return s.mainSettings().PortP3LogToPrinter() ? kLogToPrinter : 0; },
         [](Setup &s, int v) { return s.mainSettings().SetPortP3LogToPrinter(v == kLogToPrinter); })
        .afterEdit([this] { showComliIdRow(); });
    b.check(
        f.invertLcdOnAlarm, [](const Setup &s) { return s.mainSettings().InvertLCDOnAlarm(); },
        [](Setup &s, bool v) { return s.mainSettings().SetInvertLCDOnAlarm(v); });
    b.check(
         f.diagnostics, [](const Setup &s) { return s.mainSettings().Diagnostics(); },
         [](Setup &s, bool v) { return s.mainSettings().SetDiagnostics(v); })
        .afterEdit([this] { updateDialogButtons(); });
    b.comboData(
         f.operationMode, [](const Setup &s) { return int(s.mainSettings().OperationMode()); },
         [](Setup &s, int v) { return s.mainSettings().SetOperationMode(v); })
        .afterEdit([this] { onOperationModeChosen(); });

    // A refused value: the control shows the stored one again.
    connect(&b, &pagekit::Binder::storeRefused, this,
            [this](QWidget *, const QString &reason) { m_host.setStatusText(reason); });

    // clicked and activated are emitted for the user's actions only, so setChecked and
    // setCurrentIndex elsewhere in this class do not come back into these handlers.
    connect(f.classifiable, &QCheckBox::clicked, this, &MainPage::onClassifiableClicked);
    connect(f.lightDelayScale, &QComboBox::activated, this, &MainPage::onLightDelayScaleChosen);
    connect(f.lightDelay, &pagekit::NumberBox::valueEdited, this, &MainPage::onLightDelayTyped);
    // Both signals lead to one handler, which works out for itself whether the number can be
    // stored.
    connect(f.lightDelay, &pagekit::NumberBox::outOfRange, this, &MainPage::onLightDelayTyped);
}

void MainPage::connectButtons()
{
    // A dialog writes into the setup without passing through the binder, so the captions, the
    // password notice and the buttons are read again once it returns. An empty function is
    // skipped, as calling it would throw.
    const auto run = [this](const std::function<void()> &dialog) {
        if (!dialog)
            return;
        dialog();
        updateComliIdCaption();
        updateMidCaption();
        showPasswordNotice();
        updateDialogButtons();
    };
    // The dialog is looked up in m_dialogs at the click, not when the connection is made, so
    // functions given later through setDialogs are the ones that run.
    connect(m_form.comliIdChange, &QPushButton::clicked, this, [this, run] { run(m_dialogs.changeId); });
    connect(m_form.midChange, &QPushButton::clicked, this, [this, run] { run(m_dialogs.changeMid); });
    connect(m_form.canDiagnosis, &QPushButton::clicked, this, [this, run] { run(m_dialogs.diagnosis); });
    connect(m_form.setPassword, &QPushButton::clicked, this, [this, run] { run(m_dialogs.setPassword); });
}

void MainPage::answerNotifications()
{
    pagekit::Notifications &notes = m_host.notifications();
    connect(&notes, &pagekit::Notifications::classifiableInputsChanged, this, [this] {
        updateClassifiableEligibility();
        updateClassifiableCheckbox(false);
    });
    // Here the notification is itself the verdict, so the inputs are not tested again; only the
    // box follows.
    connect(&notes, &pagekit::Notifications::classifiableRuledOut, this, [this] {
        m_eligible = false;
        updateClassifiableCheckbox(false);
    });
    connect(&notes, &pagekit::Notifications::transferRecorded, this,
            [this] { m_form.lastStatus->setText(settings::lastKnownStatusText(m_host.state().setup())); });
}

// Replaces the whole set at once; a member left empty disables its button.
void MainPage::setDialogs(Dialogs dialogs)
{
    m_dialogs = std::move(dialogs);
    updateDialogButtons();
}

void MainPage::fillCatalogueLists(const common::Catalogue &catalogue)
{
    common::ui::ComboBoxSink sink(*m_form.engineType);
    catalogue.fillEngineManufacturerCombo(sink);
    syncLanguageList();
}

common::Status MainPage::setDefaults(setup::Setup &)
{
    // The engine-bus entries of the battery and speed sensor lists need the
    // message library, which a new setup is never made without.
    m_host.notifications().canReadOptionsRequested();
    updateMidCaption();
    m_host.notifications().analogRowsChanged();
    return common::Status::ok();
}

common::Status MainPage::showSetup(setup::Setup &project)
{
    const MainPageForm &f = m_form;
    // The widest range until the setup's delay chooses its scale.
    showLightDelayRange(Scale::Hours);
    // Has to come before showAll, which selects the language by its position in this list.
    syncLanguageList();
    m_binder->showAll();
    // The delay is not bound, since one coded number fills both the number box and the scale list.
    showLightDelay(project.mainSettings().LCDLightDelay());
    // The notice below reads the password from the program state, not from the setup, so the state
    // must be set first.
    m_host.state().setSetupPassword(common::stripAtNul(project.mainSettings().Password(), true));
    showPasswordNotice();
    // A setup without a saved name leaves the USER panel as it was.
    if (const QString savedBy = project.mainSettings().SavedBy(); !savedBy.isEmpty())
        m_host.setStatusPanel(QStringLiteral("USER"), savedBy);
    f.lastStatus->setText(settings::lastKnownStatusText(project));
    // The stored flag is shown as it is; setChecked emits no clicked, so nothing is tested or
    // stored here.
    f.classifiable->setChecked(project.mainSettings().Classifiable());
    // This setup's eligibility before the mode below may bring the Main page
    // into view, whose refresh sets the box by it.
    updateClassifiableEligibility();
    updateComliIdCaption();
    updateMidCaption();
    showComliIdRow();
    updateDialogButtons();
    // Showing a setup chooses its mode as a user would, with every effect
    // but the store (the setup holds the mode already).
    if (f.operationMode->currentIndex() >= 0)
        onOperationModeChosen();
    else
        showModeWithoutEntry();
    // Choosing the mode may have changed actions that the test reads, so the verdict is taken once
    // more from the setup as it now stands.
    updateClassifiableEligibility();
    return common::Status::ok();
}

// Uses the last verdict in m_eligible and does not test the inputs itself. The box is updated here
// because its state also depends on whether the Main page is the current one.
common::Status MainPage::refresh(setup::Setup &)
{
    updateClassifiableCheckbox(false);
    updateDialogButtons();
    return common::Status::ok();
}

bool MainPage::validate()
{
    const MainPageForm &f = m_form;
    // isEnabledTo looks at the box and its parents below the page, so a page that is disabled as a
    // whole does not count. A hidden delay is disabled by showLightDelay and therefore never holds
    // the user on the page.
    if (!f.lightDelay->isEnabledTo(m_widget.get()))
        return true;
    std::optional<int> number;
    // A fraction is treated like an empty box: 2.5 becomes 2, which differs from 2.5, so no number
    // is passed on, while 2.0 passes as 2.
    if (const std::optional<double> v = f.lightDelay->value())
        number = int(*v) == *v ? std::optional<int>(int(*v)) : std::nullopt;
    // A message number of 0 means that the number is accepted.
    const lightdelay::Refusal refusal = lightdelay::validate(scaleOf(f.lightDelayScale), number);
    if (refusal.messageId == 0)
        return true;
    m_host.showMessage(refusal.messageId, common::messages::OkOnly | common::messages::Exclamation,
                       {QString::number(refusal.range.minimum), QString::number(refusal.range.maximum)});
    f.lightDelay->setFocus();
    return false;
}

// ------------------------------------------------------------ operation mode

void MainPage::onOperationModeChosen()
{
    const QComboBox *combo = m_form.operationMode;
    if (combo->currentIndex() < 0)
        return;
    pagekit::ProgramState &state = m_host.state();
    const int mode = combo->currentData().toInt();
    // Read before setEmergency overwrites it, because the steps below run only when the flag
    // really changes; moving between two modes that are not Emergency notifies nobody.
    const bool wasEmergency = state.emergency();
    const bool emergency = mode == common::codewords::kEmergency;
    state.setEmergency(emergency);
    if (emergency != wasEmergency) {
        // Leaving Emergency converts nothing: alarms are valid in every mode.
        const int converted = emergency ? inputs::applyEmergencyToActions(state.setup()) : 0;
        // Sent after the state is set and the actions are converted, so that a receiver reading
        // either of them finds the new values.
        m_host.notifications().operationModeChanged(emergency);
        if (converted > 0) {
            // A shutdown that became an alarm may no longer rule Classifiable out.
            updateClassifiableEligibility();
            updateClassifiableCheckbox(false);
        }
    }
    // The panels and the fuel tab are brought up to date even when the Emergency flag stayed the
    // same, since the mode can change without it.
    m_host.setStatusPanel(QStringLiteral("MODE"), combo->currentText().trimmed());
    showClassifiablePanel(state.setup().mainSettings().Classifiable());
    if (mode == common::codewords::kPropulsion) {
        m_host.addFuelTab();
    } else {
        m_host.removeFuelTab();
        // Each mode other than Propulsion also brings the Main page to the front, and showing a
        // setup passes through here too.
        m_host.selectTab(QStringLiteral("MAIN"));
    }
}

void MainPage::showModeWithoutEntry()
{
    // A stored mode no entry offers (a damaged file) is none of the four:
    // nothing of the previous project's mode stays.
    pagekit::ProgramState &state = m_host.state();
    // The notification goes out only if Emergency was on, and no action in the setup is converted.
    if (state.emergency()) {
        state.setEmergency(false);
        m_host.notifications().operationModeChanged(false);
    }
    m_host.setStatusPanel(QStringLiteral("MODE"), QString());
    m_host.removeFuelTab();
    m_host.selectTab(QStringLiteral("MAIN"));
}

// -------------------------------------------------------------- Classifiable

void MainPage::showClassifiablePanel(bool classifiable)
{
    m_host.setStatusPanel(QStringLiteral("CLASSIFIABLE"), classifiable::panelText(classifiable));
}

void MainPage::updateClassifiableEligibility()
{
    const Setup &project = m_host.state().setup();
    const classifiable::Offenders offenders = classifiable::eligibilityOffenders(project);
    if (m_host.state().debugInfo())
        m_host.setStatusText(classifiable::debugText(offenders));
    // A single offender is enough to rule the project out. The same reason text serves the tooltip
    // and the notice, and the notice is visible only while the project is ruled out.
    m_eligible = !offenders.any();
    const QString reason = classifiable::ineligibilityReason(offenders);
    m_form.classifiable->setToolTip(reason);
    m_form.classifiableNoticeText->setText(reason);
    m_form.classifiableNotice->setVisible(!m_eligible);
    // The panel shows the flag stored in the setup, which need not agree with the verdict just
    // reached.
    showClassifiablePanel(project.mainSettings().Classifiable());
}

void MainPage::updateClassifiableCheckbox(bool setValue)
{
    pagekit::ProgramState &state = m_host.state();
    QCheckBox *box = m_form.classifiable;
    // The box's present state is passed in along with the verdict, the current page and setValue;
    // both its enabling and its tick come from this one answer.
    const classifiable::BoxState shown =
        classifiable::boxState(m_eligible, m_host.currentPage() == pagekit::Main, setValue, box->isChecked());
    box->setEnabled(shown.enabled);
    box->setChecked(shown.checked);
    if (m_eligible)
        state.setup().mainSettings().updateClassifiable();
    // While the pages are being filled the box may still show the previous project, so storing it
    // then would overwrite the flag of the setup being shown.
    if (!state.fillingControls())
        state.setup().mainSettings().SetClassifiable(shown.checked);
    // Read back from the setup rather than from the box, as the two can differ when nothing was
    // stored.
    showClassifiablePanel(state.setup().mainSettings().Classifiable());
}

void MainPage::onClassifiableClicked(bool checked)
{
    pagekit::ProgramState &state = m_host.state();
    if (!state.fillingControls()) {
        if (checked) {
            // The test may clear analog channels in the setup. Their rows are announced before the
            // result is looked at, because channels can be cleared even when the tick is then
            // refused.
            const classifiable::Tick tick = classifiable::tick(state.setup());
            if (!tick.clearedAnalogChannels.isEmpty())
                m_host.notifications().analogRowsChanged();
            if (tick.messageId != 0) {
                m_host.showFixedMessage(classifiable::refusalText(tick),
                                        common::messages::OkOnly | common::messages::Exclamation);
                // Takes the tick back without entering this handler again, and the local value
                // follows so that false is what gets stored and shown.
                m_form.classifiable->setChecked(false);
                checked = false;
            }
        }
        state.setup().mainSettings().SetClassifiable(checked);
    }
    showClassifiablePanel(checked);
}

// ------------------------------------------------------------- light delay

void MainPage::showLightDelay(int coded)
{
    const MainPageForm &f = m_form;
    const lightdelay::Shown shown = lightdelay::show(coded);
    f.lightDelayLabel->setVisible(shown.visible);
    f.lightDelay->setVisible(shown.visible);
    // Disabling matters as well as hiding: validate skips the number only when the box is
    // disabled.
    f.lightDelay->setEnabled(shown.visible);
    f.lightDelayScale->setVisible(shown.visible);
    f.lightDelayScale->setEnabled(shown.visible);
    if (!shown.visible)
        return;
    // The scale and its range come before the number, so that the number is set under the limits
    // it belongs to and not under those of the scale shown before.
    f.lightDelayScale->setCurrentIndex(int(shown.scale));
    showLightDelayRange(shown.scale);
    f.lightDelay->setValue(shown.number);
}

void MainPage::showLightDelayRange(Scale scale)
{
    const lightdelay::Range range = lightdelay::rangeOf(scale);
    m_form.lightDelay->setRange(range.minimum, range.maximum);
}

// Takes the coded value, with number and scale already combined; a refusal by the setup goes to
// the status bar and the controls are left alone.
void MainPage::storeLightDelay(int coded)
{
    const common::Status stored = m_host.state().setup().mainSettings().SetLCDLightDelay(coded);
    if (!stored)
        m_host.setStatusText(stored.error());
}

// The number is not converted, only read in the new scale: 5 entered as minutes is coded as 5
// hours if that scale takes it.
void MainPage::onLightDelayScaleChosen()
{
    const MainPageForm &f = m_form;
    const Scale scale = scaleOf(f.lightDelayScale);
    showLightDelayRange(scale);
    // A number the new scale cannot take leaves the setup as it is; leaving
    // the page names the range.
    if (const std::optional<double> v = f.lightDelay->value()) {
        if (const std::optional<int> coded = lightdelay::code(scale, int(*v)); coded && int(*v) == *v)
            storeLightDelay(*coded);
    }
}

void MainPage::onLightDelayTyped()
{
    const MainPageForm &f = m_form;
    const Scale scale = scaleOf(f.lightDelayScale);
    const std::optional<double> v = f.lightDelay->value();
    // An empty box, a fraction or a number the scale has no code for all end up as no code, and
    // then nothing is stored.
    const std::optional<int> coded = v && int(*v) == *v ? lightdelay::code(scale, int(*v)) : std::nullopt;
    if (coded) {
        storeLightDelay(*coded);
        // Having a code and being in range are separate questions; a number can be stored and
        // still bring up the range message.
        if (f.lightDelay->inRange())
            return;
    }
    // Outside the range: the setup keeps its value (0, "never off", is
    // stored), and the status bar names the range.
    const lightdelay::Refusal refusal = lightdelay::validate(scale, std::nullopt);
    m_host.setStatusText(
        common::messages::getMessageText(refusal.messageId, refusal.range.minimum, refusal.range.maximum));
}

// ------------------------------------------------------------ the rest

void MainPage::updateComliIdCaption()
{
    m_form.comliId->setText(QStringLiteral("ID %1").arg(m_host.state().setup().mainSettings().IDNumber()));
}

void MainPage::updateMidCaption()
{
    m_form.mid->setText(QStringLiteral("MID %1").arg(m_host.state().setup().mainSettings().OwnMID()));
}

// Position 0 is "Communication", the only choice that uses the ID. With nothing selected the row
// stays as it was.
void MainPage::showComliIdRow()
{
    const bool communication = m_form.output->currentIndex() == 0;
    if (m_form.output->currentIndex() < 0)
        return;
    if (communication)
        updateComliIdCaption();
    m_form.comliId->setVisible(communication);
    m_form.comliIdChange->setVisible(communication);
}

void MainPage::showPasswordNotice()
{
    // Follows the program state, so whoever changes the password there has to call this
    // afterwards; showSetup and the dialog buttons do.
    m_form.passwordNotice->setVisible(!m_host.state().setupPassword().isEmpty());
}

void MainPage::syncLanguageList()
{
    const QStringList names = m_host.state().displayLanguages();
    QStringList shown;
    for (int i = 0; i < m_form.language->count(); ++i)
        shown << m_form.language->itemText(i);
    // Filling the list again drops the user's selection, so it is left alone when the names are
    // already the same. After a real change the caller has to select the language again, as
    // showAll does in showSetup.
    if (shown == names)
        return;
    m_form.language->clear();
    m_form.language->addItems(names);
}

void MainPage::updateDialogButtons()
{
    const MainPageForm &f = m_form;
    f.comliIdChange->setEnabled(bool(m_dialogs.changeId));
    f.midChange->setEnabled(bool(m_dialogs.changeMid));
    f.setPassword->setEnabled(bool(m_dialogs.setPassword));
    // The diagnosis button needs both the ticked box and a dialog, which is why an edit of the box
    // calls this method too.
    const bool diagnostics = f.diagnostics->isEnabledTo(m_widget.get()) && f.diagnostics->isChecked();
    f.canDiagnosis->setEnabled(diagnostics && bool(m_dialogs.diagnosis));
}

} // namespace settings::ui
