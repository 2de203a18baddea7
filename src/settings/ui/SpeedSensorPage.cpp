#include "SpeedSensorPage.h"

#include "CatalogueListsCombo.h"
#include "EngineForms.h"
#include "MemberBindings.h"
#include "settings/CatalogueLists.h"
#include "settings/SpeedSensorPageRules.h"
#include "settings/SpeedSensorRunSignals.h"

#include "common/Messages.h"
#include "pagekit/Binder.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "settings/UnitWords.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QLabel>

namespace settings::ui {

namespace {

using namespace speedsensor;
using SensorFields = setup::SpeedSensorSettings;
using setup::Setup;

constexpr bindings::Object<setup::SpeedSensorSettings, setup::SpeedSensorSettingsView> kSensorObject{
    &setup::Setup::speedSensorSettings, &setup::Setup::speedSensorSettings};
constexpr int kNominalSpeedCaption = 3001;

} // namespace

SpeedSensorPage::SpeedSensorPage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()), m_form(buildSpeedSensorPageForm(m_widget.get())),
      m_binder(std::make_unique<pagekit::Binder>(host.state()))
{
    bindControls();
    answerNotifications();
}

SpeedSensorPage::~SpeedSensorPage() = default;

QWidget *SpeedSensorPage::widget()
{
    return m_widget.get();
}

void SpeedSensorPage::bindControls()
{
    const SpeedSensorPageForm &f = m_form;
    pagekit::Binder &b = *m_binder;
    for (int p = 0; p < 2; ++p) {
        // The stored source is the list position; a position the list does
        // not offer shows no entry and stays stored.
        b.comboIndex(
             f.source[std::size_t(p)],
             [p](const Setup &s) { return int(s.speedSensorSettings().PickupSource(p)); },
             [p](Setup &s, int position) { return s.speedSensorSettings().SetPickupSource(p, position); })
            .afterEdit([this, p] {
                if (p == 0)
                    onPickupOneChosen();
                updatePickupGroups();
            });
        b.comboIndex(
             f.sender[std::size_t(p)],
             [p](const Setup &s) { return int(s.speedSensorSettings().Sender(p)) - 1; },
             [p](Setup &s, int position) { return s.speedSensorSettings().SetSender(p, position + 1); })
            .afterEdit([this] { updateLabels(); });
        bindings::number(b, f.pulses[std::size_t(p)], kSensorObject, &SensorFields::PulsesPerRevolution,
                         &SensorFields::SetPulsesPerRevolution, p);
    }
    bindings::number(b, f.ready, kSensorObject, &SensorFields::ReadyToTakeLoad,
                     &SensorFields::SetReadyToTakeLoad);
    bindings::number(b, f.nominal, kSensorObject, &SensorFields::NominalSpeed, &SensorFields::SetNominalSpeed)
        .afterEdit([this] { onNominalEdited(); });
    bindings::number(b, f.overspeed, kSensorObject, &SensorFields::Overspeed, &SensorFields::SetOverspeed)
        .afterEdit([this] { updateOverspeedCaption(); });
    bindings::number(b, f.delay, kSensorObject, &SensorFields::OverspeedShutdownDelay,
                     &SensorFields::SetOverspeedShutdownDelay);
    bindings::number(b, f.runAt, kSensorObject, &SensorFields::RunDetectedAt,
                     &SensorFields::SetRunDetectedAt);
    bindings::number(b, f.runDelay, kSensorObject, &SensorFields::RunDetectionDelay,
                     &SensorFields::SetRunDetectionDelay);
    for (pagekit::NumberBox *box : {f.delay, f.runDelay})
        connect(box, &QLineEdit::textChanged, this, [this] { updateLabels(); });

    connect(&b, &pagekit::Binder::outOfRange, this, [this](pagekit::NumberBox *box, double min, double max) {
        const SpeedSensorPageForm &f = m_form;
        if (box == f.pulses[0] || box == f.pulses[1])
            forms::showRangeStatus(m_host, kPulsesMessage, min, max);
        else if (box == f.nominal)
            forms::showRangeStatus(m_host, kNominalMessage, min, max);
        else if (box == f.overspeed)
            forms::showRangeStatus(m_host, kOverspeedMessage, min, max);
        else if (box == f.delay)
            forms::showRangeStatus(m_host, kDelayMessage, min, max);
        // Ready to take load, RUN detected at and its delay are named when
        // the page is left.
    });
    forms::reportRefusedStores(b, m_host);
}

void SpeedSensorPage::answerNotifications()
{
    pagekit::Notifications &notes = m_host.notifications();
    connect(&notes, &pagekit::Notifications::canReadOptionsRequested, this, &SpeedSensorPage::addReadEntries);
    connect(&notes, &pagekit::Notifications::runSignalsChanged, this,
            [this] { fillRunSignals(*m_form.runList, *m_form.runCaption, m_host); });
}

void SpeedSensorPage::addReadEntries()
{
    // The engine-bus entries follow the two fixed ones, so that their
    // positions are the stored sources 2 and 3.
    for (QComboBox *source : m_form.source) {
        if (source->count() < 3)
            cataloguelists::addMissingEntries(*source, settings::cataloguelists::pickupReadEntries());
    }
}

void SpeedSensorPage::onPickupOneChosen()
{
    Setup &project = m_host.state().setup();
    const int two = pickupTwoSourceAfter(project.speedSensorSettings().PickupSource(0),
                                         project.speedSensorSettings().PickupSource(1));
    if (two != project.speedSensorSettings().PickupSource(1)) {
        m_form.source[1]->setCurrentIndex(two);
        forms::reportRefusal(m_host, project.speedSensorSettings().SetPickupSource(1, two));
    }
}

void SpeedSensorPage::onNominalEdited()
{
    const SpeedSensorPageForm &f = m_form;
    const std::optional<double> nominal = f.nominal->value();
    if (!nominal)
        return;
    const std::optional<double> overspeed = f.overspeed->value();
    if (overspeed && overspeedAfterNominal(*nominal, *overspeed) != *overspeed) {
        f.overspeed->setValue(*nominal);
        forms::reportRefusal(
            m_host, m_host.state().setup().speedSensorSettings().SetOverspeed(std::llround(*nominal)));
    }
    f.overspeed->setRange(*nominal, kOverspeedMaximum);
    updateOverspeedCaption();
}

void SpeedSensorPage::updateOverspeedCaption()
{
    const std::optional<double> overspeed = m_form.overspeed->value();
    const std::optional<double> nominal = m_form.nominal->value();
    if (!overspeed || !nominal)
        return;
    if (const std::optional<QString> caption = overspeedCaption(*overspeed, *nominal))
        m_form.overspeedCaption->setText(*caption);
}

void SpeedSensorPage::updatePickupGroups()
{
    const Setup &project = m_host.state().setup();
    const bool two = pickupTwoEnabled(project.speedSensorSettings().PickupSource(0));
    m_form.pickupTwo.setEnabled(two);
    m_form.pickupSettings[0].setEnabled(pickupSettingsEnabled(project.speedSensorSettings().PickupSource(0)));
    m_form.pickupSettings[1].setEnabled(two &&
                                        pickupSettingsEnabled(project.speedSensorSettings().PickupSource(1)));
}

void SpeedSensorPage::updateLabels()
{
    const Setup &project = m_host.state().setup();
    const SpeedSensorPageForm &f = m_form;
    for (int p = 0; p < 2; ++p)
        f.pulsesLabel[std::size_t(p)]->setText(pulsesCaption(p, project.speedSensorSettings().Sender(p)));
    f.delayUnit->setText(rules::secondsWord(f.delay->value()));
    f.runDelayUnit->setText(rules::secondsWord(f.runDelay->value()));
}

common::Status SpeedSensorPage::showSetup(Setup &project)
{
    // The operation mode's handler names the nominal speed for every mode.
    m_form.nominalLabel->setText(QLatin1Char('&') + common::messages::loadMessage(kNominalSpeedCaption) +
                                 QLatin1Char(':'));
    // The nominal speed is the overspeed's lowest value, before the
    // overspeed is shown.
    m_form.overspeed->setRange(project.speedSensorSettings().NominalSpeed(), kOverspeedMaximum);
    m_binder->showAll();
    updatePickupGroups();
    updateLabels();
    updateOverspeedCaption();
    // The input pages were shown before this page: the RUN list follows
    // their inputs of the setup just shown.
    fillRunSignals(*m_form.runList, *m_form.runCaption, m_host);
    return common::Status::ok();
}

common::Status SpeedSensorPage::refresh(Setup &)
{
    updatePickupGroups();
    updateOverspeedCaption();
    fillRunSignals(*m_form.runList, *m_form.runCaption, m_host);
    return common::Status::ok();
}

bool SpeedSensorPage::validate()
{
    const SpeedSensorPageForm &f = m_form;
    Values values;
    for (int p = 0; p < 2; ++p) {
        values.pulses[p] = f.pulses[std::size_t(p)]->value();
        values.pulsesEditable[p] = f.pulses[std::size_t(p)]->isEnabled();
    }
    values.ready = f.ready->value();
    values.nominal = f.nominal->value();
    values.overspeed = f.overspeed->value();
    values.delay = f.delay->value();
    values.runAt = f.runAt->value();
    const QList<QWidget *> fields{f.pulses[0], f.pulses[1], f.ready, f.nominal,
                                  f.overspeed, f.delay,     f.runAt};
    if (!forms::reportCheck(m_host, rules::firstFailure(checks(values)), fields))
        return false;
    updateOverspeedCaption();
    return true;
}

} // namespace settings::ui
