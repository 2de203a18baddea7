/*
 * Edits the battery settings. A binder handles the alarm, the delay and the J1939 location, while
 * the start battery list has its own handler, since a choice there can also change the alarm.
 * Showing a setup prepares the external entry and the scale before the binder fills its controls.
 * A user's choice converts the alarm, stores it and the entry, and then has the binder apply its
 * rules again. Each list item carries the stored code as its data, and the code works with that,
 * not with the text.
 */
#include "BatteryPage.h"

#include "CatalogueListsCombo.h"
#include "EngineForms.h"
#include "MemberBindings.h"
#include "pagekit/Page.h"
#include "settings/CatalogueLists.h"

#include "common/ui/EntryWidth.h"
#include "pagekit/Binder.h"
#include "pagekit/Notifications.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

using namespace battery;
using setup::Setup;

// An empty result is passed on to the callers, which differ: the box limits fall back to the 24 V
// entry, while the required range is asked for with the empty value itself.
std::optional<int> storedEntry(const Setup &s)
{
    return entryOf(s.batterySettings().StartBatteryVoltage());
}

// The alarm's limits are those of the stored start battery entry.
pagekit::Binder::Limits alarmBoxLimits(const Setup &s)
{
    const Limits limits = alarmLimits(storedEntry(s).value_or(k24Volt));
    return {limits.minimum, limits.maximum};
}

pagekit::Binder::Limits alarmRequired(const Setup &s)
{
    const Limits limits = requiredAlarmRange(storedEntry(s));
    return {limits.minimum, limits.maximum};
}

QComboBox *comboOf(const QList<Entry> &entries)
{
    auto *combo = new QComboBox;
    common::ui::fitWidthToEntries(combo);
    for (const Entry &e : entries)
        combo->addItem(e.text, e.value);
    return combo;
}

} // namespace

BatteryPage::BatteryPage(pagekit::PageHost &host)
    : m_host(host), m_widget(std::make_unique<QWidget>()), m_binder(std::make_unique<pagekit::Binder>(host))
{
    // The controls must exist before bindControls hands them to the binder and connects them.
    build();
    bindControls();
    connect(&host.notifications(), &pagekit::Notifications::canReadOptionsRequested, this,
            &BatteryPage::addReadEntries);
}

BatteryPage::~BatteryPage() = default;

QWidget *BatteryPage::widget()
{
    return m_widget.get();
}

void BatteryPage::build()
{
    BatteryPageForm &f = m_form;
    QVBoxLayout *layout = pagekit::titledPageLayout(m_widget.get(), QStringLiteral("Battery"));

    auto *start = new QGroupBox(QStringLiteral("Start Battery"), m_widget.get());
    QFormLayout *form = forms::formIn(start);
    f.startBattery = comboOf(fixedEntries());
    forms::addField(form, QStringLiteral("Start Battery &Voltage:"), f.startBattery);
    f.dcdcNote = new QLabel(
        QStringLiteral("Requires external DC/DC converter. Please consult the Installation Manual"), start);
    f.dcdcNote->setWordWrap(true);
    form->addRow(f.dcdcNote);
    f.locationCombo = comboOf(locationEntries());
    forms::addField(form, QStringLiteral("J1939 Voltage &Location:"), f.locationCombo, {}, &f.location);
    layout->addWidget(start);

    auto *alarm = new QWidget(m_widget.get());
    form = forms::innerForm(alarm);
    f.alarm = new pagekit::NumberBox;
    forms::addField(form, QStringLiteral("Low Battery Voltage &Alarm:"), f.alarm,
                    {new QLabel(QStringLiteral("Volt"))});
    f.delay = new pagekit::NumberBox;
    f.delayUnit = new QLabel;
    forms::addField(form, QStringLiteral("&Delay Before Alarm:"), f.delay, {f.delayUnit});
    layout->addWidget(alarm);
    layout->addStretch(1);

    QWidget::setTabOrder(f.startBattery, f.locationCombo);
    QWidget::setTabOrder(f.locationCombo, f.alarm);
    QWidget::setTabOrder(f.alarm, f.delay);
}

void BatteryPage::bindControls()
{
    const BatteryPageForm &f = m_form;
    pagekit::Binder &b = *m_binder;
    // In the order of the page's checks.
    bindings::member(b, f.alarm, setup::BatteryMember::LowBatteryVoltage)
        .limitsWhen(alarmBoxLimits)
        .requiredWhen(alarmRequired);
    bindings::member(b, f.delay, setup::BatteryMember::AlarmDelay).unitLabel(f.delayUnit);
    b.comboData(
        f.locationCombo, [](const Setup &s) { return int(s.batterySettings().J1939VoltageLocation()); },
        [](Setup &s, int v) { return s.batterySettings().SetJ1939VoltageLocation(v); });
    // The activated signal comes only from a user's choice, not from setCurrentIndex, so showing a
    // setup does not run the handler that writes to it.
    connect(f.startBattery, &QComboBox::activated, this, &BatteryPage::onStartBatteryChosen);
    forms::reportRefusedStores(b, m_host);
}

void BatteryPage::addReadEntries()
{
    // The engine-bus entries come before an external source's entry.
    const bool external = m_form.startBattery->findData(kExternal) >= 0;
    offerExternalEntry(false);
    cataloguelists::addMissingEntries(*m_form.startBattery, settings::cataloguelists::batteryReadEntries());
    offerExternalEntry(external);
}

void BatteryPage::offerExternalEntry(bool offered)
{
    QComboBox *combo = m_form.startBattery;
    // findData gives -1 when the entry is absent. Both branches test for that, so a repeated call
    // with the same flag neither adds a second entry nor removes another one.
    const int at = combo->findData(kExternal);
    if (offered && at < 0)
        combo->addItem(externalEntry().text, externalEntry().value);
    else if (!offered && at >= 0)
        combo->removeItem(at);
}

std::optional<int> BatteryPage::chosenEntry() const
{
    const int index = m_form.startBattery->currentIndex();
    if (index < 0)
        return std::nullopt;
    return m_form.startBattery->itemData(index).toInt();
}

void BatteryPage::onStartBatteryChosen(int index)
{
    if (index < 0)
        return;
    const int entry = m_form.startBattery->itemData(index).toInt();
    Setup &project = m_host.state().setup();
    // Choosing the entry that is already stored writes nothing and leaves the alarm's scale alone;
    // only the notes are refreshed.
    if (entry != project.batterySettings().StartBatteryVoltage()) {
        // At this point m_scale is still the scale of the number in the box, so it may take the
        // new scale only after this call. When the step holds no value, the box and the stored
        // alarm stay as they are.
        const ScaleStep step = chooseEntry(entry, m_scale, m_form.alarm->value());
        if (step.value) {
            m_form.alarm->setValue(*step.value);
            forms::reportRefusal(m_host, project.batterySettings().SetLowBatteryVoltage(*step.value));
        }
        m_scale = step.scale;
        forms::reportRefusal(m_host, project.batterySettings().SetStartBatteryVoltage(entry));
        // Must follow the store of the entry, because alarmBoxLimits and alarmRequired read it
        // from the setup and not from the list.
        m_binder->applyEnableRules();
    }
    updateEntryNotes();
}

void BatteryPage::updateEntryNotes()
{
    // An empty optional equals no code, so with nothing chosen the location row and the converter
    // note are both hidden.
    const std::optional<int> entry = chosenEntry();
    m_form.location.setVisible(entry == kReadJ1939);
    m_form.location.setEnabled(entry == kReadJ1939);
    m_form.dcdcNote->setVisible(entry == k12Volt);
}

common::Status BatteryPage::showSetup(Setup &project)
{
    const std::optional<int> entry = entryOf(project.batterySettings().StartBatteryVoltage());
    // Must come before the list's index is set below: without the item, findData would not find a
    // stored external entry and the list would show no choice.
    offerExternalEntry(entry == kExternal);
    // The alarm's scale is that of the stored entry, so a value of the
    // 12 V scale is shown in it.
    m_scale = scaleOf(entry.value_or(k24Volt));
    m_binder->showAll();
    // An index of -1 shows the list without a choice. That happens for a stored number that has no
    // entry, and also for an entry the list does not hold.
    m_form.startBattery->setCurrentIndex(entry ? m_form.startBattery->findData(*entry) : -1);
    updateEntryNotes();
    return common::Status::ok();
}

bool BatteryPage::validate()
{
    return m_binder->mayLeave();
}

} // namespace settings::ui
