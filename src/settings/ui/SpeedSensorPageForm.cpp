/*
 * Creates the controls of the Speed Sensor page, lays them out and hands them back as a struct of
 * plain pointers; no setup value is read and no signal connected here. buildSpeedSensorPageForm
 * puts the speed frame and the RUN frame side by side, each frame's builder filling its own part
 * of the struct, and chains the tab order last, once the controls of both exist. pulsesCaption
 * words the label of a pickup's pulses box, both for the first build and for a caller that has
 * another sender to name.
 */
#include "SpeedSensorPageForm.h"

#include "EngineForms.h"
#include "pagekit/Page.h"
#include "settings/SpeedSensorRules.h"

#include "common/ui/EntryWidth.h"
#include "common/ui/ListControls.h"
#include "pagekit/NumberBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace settings::ui {

namespace {

using namespace speedsensor;

// The entries go in before the width is fitted, because the fit is measured on them. The list has
// no parent yet; it gets one when its row is put into a form.
QComboBox *listOf(const QStringList &entries)
{
    auto *combo = new QComboBox;
    combo->addItems(entries);
    common::ui::fitWidthToEntries(combo);
    return combo;
}

// One pickup: its source, then its sender settings, which are enabled
// together.
void addPickup(QFormLayout *form, SpeedSensorPageForm &f, int p)
{
    const auto i = std::size_t(p);
    f.source[i] = listOf(fixedSourceEntries(p));
    // Pickup one's source joins no row group, so it cannot be disabled along with other rows.
    // Pickup two's source has a group apart from its sender settings, so the two can be switched
    // separately.
    forms::addField(form, p == 0 ? QStringLiteral("Pickup &One:") : QStringLiteral("Pickup T&wo:"),
                    f.source[i], {}, p == 0 ? nullptr : &f.pickupTwo);
    f.sender[i] = listOf(senderEntries());
    forms::addField(
        form, p == 0 ? QStringLiteral("Pic&kup One RPM Sender:") : QStringLiteral("Pickup Two RPM S&ender:"),
        f.sender[i], {}, &f.pickupSettings[i]);
    f.pulses[i] = new pagekit::NumberBox;
    // The flywheel wording is just the starting text; the label is kept so that it can be reworded
    // for another sender.
    f.pulsesLabel[i] = forms::addField(form, pulsesCaption(p, settings::kSenderFlywheel), f.pulses[i], {},
                                       &f.pickupSettings[i]);
}

QGroupBox *runFrame(QWidget *page, SpeedSensorPageForm &f)
{
    auto *frame = new QGroupBox(QStringLiteral("Additional RUN Detection"), page);
    auto *layout = new QVBoxLayout(frame);
    f.runList = new QTreeWidget(frame);
    common::ui::repaintResizedColumnsAtOnce(f.runList);
    f.runList->setHeaderLabels({QStringLiteral("Channel"), QStringLiteral("Description")});
    f.runList->setRootIsDecorated(false);
    f.runList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(f.runList, 1);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    f.runDelay = new pagekit::NumberBox;
    f.runDelayUnit = new QLabel;
    forms::addField(form, QStringLiteral("RUN Detection Dela&y:"), f.runDelay, {f.runDelayUnit});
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
    addPickup(form, f, 1);

    f.ready = new pagekit::NumberBox;
    forms::addField(form, QStringLiteral("Ready To Take &Load:"), f.ready,
                    {new QLabel(QStringLiteral("RPM"))});
    f.nominal = new pagekit::NumberBox;
    f.nominalLabel =
        forms::addField(form, QStringLiteral("&Nominal:"), f.nominal, {new QLabel(QStringLiteral("RPM"))});
    f.overspeed = new pagekit::NumberBox;
    f.overspeedCaption = new QLabel(QStringLiteral("RPM after"));
    f.delay = new pagekit::NumberBox;
    f.delayUnit = new QLabel;
    // The row reads as one phrase: speed, "RPM after", delay, unit. The caption and the delay's
    // unit are kept in the struct, unlike the fixed RPM labels, so their text can change.
    forms::addField(form, QStringLiteral("O&verspeed:"), f.overspeed,
                    {f.overspeedCaption, f.delay, f.delayUnit});
    f.runAt = new pagekit::NumberBox;
    forms::addField(form, QStringLiteral("RUN &Detected At:"), f.runAt, {new QLabel(QStringLiteral("RPM"))});
    return frame;
}

} // namespace

QString pulsesCaption(int pickup, int sender)
{
    // "u" and "t" occur in both counts' words and nowhere else on the page.
    QString caption = pulsesLabel(sender);
    // Marks the first matching letter, in either case. A label "Count" would become "Co&unt:" for
    // pickup 0 and "Coun&t:" for pickup 1. The letter has to occur in each label, as indexOf gives
    // -1 for a missing one.
    caption.insert(caption.indexOf(pickup == 0 ? QLatin1Char('u') : QLatin1Char('t'), 0, Qt::CaseInsensitive),
                   QLatin1Char('&'));
    return caption + QLatin1Char(':');
}

SpeedSensorPageForm buildSpeedSensorPageForm(QWidget *page)
{
    SpeedSensorPageForm f;
    QVBoxLayout *layout = pagekit::titledPageLayout(page, QStringLiteral("Speed Sensor"));
    // The speed settings keep their rows whole; the RUN list takes the room left.
    auto *columns = new QHBoxLayout;
    columns->addWidget(speedFrame(page, f));
    columns->addWidget(runFrame(page, f), 1);
    layout->addLayout(columns);
    layout->addStretch(1);

    const QList<QWidget *> order{f.source[0], f.sender[0], f.pulses[0], f.source[1], f.sender[1],
                                 f.pulses[1], f.ready,     f.nominal,   f.overspeed, f.delay,
                                 f.runAt,     f.runList,   f.runDelay};
    // Links neighbours pairwise, 12 links for 13 controls. setTabOrder needs both widgets in one
    // window, so this has to follow the building of the frames.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return f;
}

} // namespace settings::ui
