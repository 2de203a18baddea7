#include "SpeedSensorPage.h"

#include "CatalogueListsCombo.h"
#include "EngineForms.h"
#include "MemberBindings.h"
#include "settings/CatalogueLists.h"
#include "settings/SpeedSensorRules.h"
#include "settings/SpeedSensorRunSignals.h"

#include "common/Messages.h"
#include "pagekit/Binder.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QLabel>

namespace settings::ui {

namespace {

using namespace speedsensor;
using setup::Setup;
using setup::SpeedSensorMember;
using Limits = pagekit::Binder::Limits;

constexpr int kNominalSpeedCaption = 3001;

// The overspeed lies between the nominal speed and the table's upper limit.
Limits overspeedLimits(const Setup &s)
{
    const setup::MemberDesc &d = setup::describe(SpeedSensorMember::Overspeed);
    return {double(s.speedSensorSettings().NominalSpeed()), setup::upperLimit(d)};
}

// Ready to take load must not lie above the nominal speed when the page is left.
Limits readyRequired(const Setup &s)
{
    const setup::MemberDesc &d = setup::describe(SpeedSensorMember::ReadyToTakeLoad);
    return {setup::lowerLimit(d), double(s.speedSensorSettings().NominalSpeed())};
}

} // namespace

SpeedSensorPage::SpeedSensorPage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()), m_form(buildSpeedSensorPageForm(m_widget.get())),
      m_binder(std::make_unique<pagekit::Binder>(host))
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
        bindings::member(b, f.pulses[std::size_t(p)], SpeedSensorMember::PulsesPerRevolution, p);
    }
    // In the order of the page's checks.
    bindings::member(b, f.ready, SpeedSensorMember::ReadyToTakeLoad).requiredWhen(readyRequired);
    bindings::member(b, f.nominal, SpeedSensorMember::NominalSpeed).afterEdit([this] { onNominalEdited(); });
    bindings::member(b, f.overspeed, SpeedSensorMember::Overspeed)
        .limitsWhen(overspeedLimits)
        .afterEdit([this] { updateOverspeedCaption(); });
    bindings::member(b, f.delay, SpeedSensorMember::OverspeedShutdownDelay).unitLabel(f.delayUnit);
    bindings::member(b, f.runAt, SpeedSensorMember::RunDetectedAt);
    bindings::member(b, f.runDelay, SpeedSensorMember::RunDetectionDelay).unitLabel(f.runDelayUnit);
    forms::reportRefusedStores(b, m_host);
    // A refused speed is on view as well.
    connect(&b, &pagekit::Binder::outOfRange, this, [this](pagekit::NumberBox *box) {
        if (box == m_form.overspeed || box == m_form.nominal)
            updateOverspeedCaption();
    });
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
    // The stored speeds, not the boxes' texts: a text the setup refused
    // must not move the overspeed.
    setup::SpeedSensorSettings sensor = m_host.state().setup().speedSensorSettings();
    const double nominal = sensor.NominalSpeed();
    const double overspeed = double(sensor.Overspeed());
    if (overspeedAfterNominal(nominal, overspeed) != overspeed) {
        m_form.overspeed->setValue(nominal);
        forms::reportRefusal(m_host, sensor.SetOverspeed(std::llround(nominal)));
    }
    updateOverspeedCaption();
}

void SpeedSensorPage::updateOverspeedCaption()
{
    // The percentage of the speeds the boxes show, also while one of them
    // shows text the setup refused (the box is marked): the caption never
    // speaks of a speed that is not on view. A box without a number shows
    // no percentage.
    const std::optional<double> overspeed = m_form.overspeed->value();
    const std::optional<double> nominal = m_form.nominal->value();
    if (!overspeed || !nominal) {
        m_form.overspeedCaption->setText(QStringLiteral("RPM after"));
        return;
    }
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
}

common::Status SpeedSensorPage::showSetup(Setup &)
{
    // The operation mode's handler names the nominal speed for every mode.
    m_form.nominalLabel->setText(QLatin1Char('&') + common::messages::loadMessage(kNominalSpeedCaption) +
                                 QLatin1Char(':'));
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
    if (!m_binder->mayLeave())
        return false;
    updateOverspeedCaption();
    return true;
}

} // namespace settings::ui
