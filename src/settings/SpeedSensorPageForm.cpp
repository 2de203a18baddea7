/*
 * Builds the Speed Sensor page's widgets and returns pointers to those the page works with later;
 * it reads no setup values and connects no signals. buildSpeedSensorPageForm makes an empty form
 * struct and passes it by reference to the frame builders, which fill in their own members. Only
 * when both frames are in the layout does it chain the tab order, because that step reads the
 * pointers they stored. The widgets belong to their Qt parents, so the returned struct is a plain
 * set of references.
 */
#include "SpeedSensorPageForm.h"

#include "EngineForms.h"
#include "SpeedSensorPageRules.h"

#include "pagekit/NumberBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace settings {

namespace {

using namespace speedsensor;

// AdjustToContents lets the width follow entries added later; Qt's default policy measures them
// only when the list is first shown.
QComboBox *listOf(const QStringList &entries)
{
    auto *combo = new QComboBox;
    combo->addItems(entries);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// One pickup: its source, then its sender settings in a group of their own.
void addPickup(QFormLayout *form, SpeedSensorPageForm &f, int p)
{
    // Only the fixed entries are set here; further sources can be appended behind them without
    // shifting the stored positions.
    f.source[std::size_t(p)] = listOf(fixedSourceEntries(p));
    forms::addField(form, p == 0 ? QStringLiteral("Pickup &One:") : QStringLiteral("Pickup T&wo:"),
                    f.source[std::size_t(p)]);
    auto *group = new QWidget;
    QFormLayout *groupForm = forms::innerForm(group);
    f.sender[std::size_t(p)] = listOf(senderEntries());
    forms::addField(groupForm,
                    p == 0 ? QStringLiteral("Pickup One RPM &Sender:")
                           : QStringLiteral("Pickup Two RPM S&ender:"),
                    f.sender[std::size_t(p)]);
    f.pulses[std::size_t(p)] = forms::numberBox(kPulsesMinimum, kPulsesMaximum);
    // The label is kept because its wording depends on the sender: Teeth Count for the timing
    // gear, Pulses/Revolution for any other.
    f.pulsesLabel[std::size_t(p)] =
        forms::addField(groupForm, pulsesLabel(kFlywheel), f.pulses[std::size_t(p)]);
    // Sender and pulses share one container, so a single call on it reaches both together with
    // their labels.
    f.pickupSettings[std::size_t(p)] = group;
    form->addRow(group);
}

QGroupBox *runFrame(QWidget *page, SpeedSensorPageForm &f)
{
    auto *frame = new QGroupBox(QStringLiteral("Additional RUN Detection"), page);
    auto *layout = new QVBoxLayout(frame);
    f.runList = new QTreeWidget(frame);
    f.runList->setHeaderLabels({QStringLiteral("Channel"), QStringLiteral("Description")});
    // The rows form a flat list, so no space is kept for expand arrows.
    f.runList->setRootIsDecorated(false);
    f.runList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(f.runList, 1);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    f.runDelay = forms::numberBox(kRunDelayMinimum, kRunDelayMaximum);
    // Created without text; whoever fills the page has to set the unit.
    f.runDelayUnit = new QLabel;
    forms::addField(form, QStringLiteral("RUN Detection De&lay:"), f.runDelay, {f.runDelayUnit});
    layout->addLayout(form);
    f.runCaption = new QLabel(QStringLiteral("No Additional RUN Selected"), frame);
    layout->addWidget(f.runCaption);
    return frame;
}

QGroupBox *speedFrame(QWidget *page, SpeedSensorPageForm &f)
{
    auto *frame = new QGroupBox(QStringLiteral("Speed Sensing"), page);
    QFormLayout *form = forms::formIn(frame);
    addPickup(form, f, 0);
    // Pickup two gets a container around its source as well, unlike pickup one, so the whole
    // pickup can be switched at once.
    f.pickupTwo = new QWidget(frame);
    addPickup(forms::innerForm(f.pickupTwo), f, 1);
    form->addRow(f.pickupTwo);

    f.ready = forms::numberBox(kSpeedMinimum, kSpeedMaximum);
    forms::addField(form, QStringLiteral("Ready To Take &Load:"), f.ready,
                    {new QLabel(QStringLiteral("RPM"))});
    f.nominal = forms::numberBox(kSpeedMinimum, kSpeedMaximum);
    f.nominalLabel =
        forms::addField(form, QStringLiteral("&Nominal:"), f.nominal, {new QLabel(QStringLiteral("RPM"))});
    f.overspeed = forms::numberBox(kSpeedMinimum, kOverspeedMaximum);
    // Kept for rewriting as the speeds change; the row reads as a sentence, such as 1725, RPM
    // (15.0%) after, 0.5 and the unit.
    f.overspeedCaption = new QLabel(QStringLiteral("RPM after"));
    f.delay = forms::numberBox(kDelayMinimum, kDelayMaximum, 1, 0.1);
    f.delayUnit = new QLabel;
    forms::addField(form, QStringLiteral("O&verspeed:"), f.overspeed,
                    {f.overspeedCaption, f.delay, f.delayUnit});
    f.runAt = forms::numberBox(kRunAtMinimum, kRunAtMaximum, 0, kRunAtStep);
    forms::addField(form, QStringLiteral("RUN &Detected At:"), f.runAt, {new QLabel(QStringLiteral("RPM"))});
    return frame;
}

} // namespace

SpeedSensorPageForm buildSpeedSensorPageForm(QWidget *page)
{
    SpeedSensorPageForm f;
    QVBoxLayout *layout = forms::pageLayout(page, QStringLiteral("Speed Sensor"));
    auto *columns = new QHBoxLayout;
    columns->addWidget(speedFrame(page, f), 3);
    columns->addWidget(runFrame(page, f), 2);
    layout->addLayout(columns);
    layout->addStretch(1);

    const QList<QWidget *> order{f.source[0], f.sender[0], f.pulses[0], f.source[1], f.sender[1],
                                 f.pulses[1], f.ready,     f.nominal,   f.overspeed, f.delay,
                                 f.runAt,     f.runList,   f.runDelay};
    // Qt needs the pairs linked from first to last, each starting where the previous one ended;
    // another order would break the chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return f;
}

} // namespace settings
