#include "AnalogDetailForm.h"

#include "FormParts.h"
#include "RpmGraph.h"

#include "pagekit/NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace inputs::ui {

namespace {

// Wide enough for the widest value the box takes ("-3275.0", "6000").
template <typename Box> Box *numberBox(QWidget *parent, const QString &widest)
{
    auto *box = new Box(parent);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(widest + QStringLiteral("00")) + 12);
    box->setMinimumWidth(box->maximumWidth());
    return box;
}

QLabel *caption(const QString &text, QWidget *buddy = nullptr)
{
    auto *label = new QLabel(text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace

AnalogDetailForm::AnalogDetailForm(QWidget *parent) : QWidget(parent)
{
    active = new QCheckBox(QStringLiteral("A&ctive"), this);
    inactiveNotice = noticeIcon(this, QStringLiteral("Channel has description, but is not activated"));
    longDescriptionNotice = noticeIcon(this, QStringLiteral("Please try to shorten the description"));

    auto *details = new QWidget(this);
    inputType = new QComboBox(details);
    signal = new SignalCombo(details);
    // Beside the input type in a small window the list shows the start of a
    // name (its entries drop down whole), so that the input list beside the
    // form shows its descriptions whole.
    signal->setMinimumContentsLength(21);
    description = new QLineEdit(details);
    description->setToolTip(QStringLiteral("Text that appears in the Alarm List"));
    sensorMin = numberBox<pagekit::DecimalBox>(details, QStringLiteral("-3275.0"));
    sensorMax = numberBox<pagekit::DecimalBox>(details, QStringLiteral("-3275.0"));
    units = new QComboBox(details);
    units->setEditable(true);
    units->setInsertPolicy(QComboBox::NoInsert);
    units->addItems({QStringLiteral("C "), QStringLiteral("F "), QStringLiteral("Bar"), QStringLiteral("% "),
                     QStringLiteral("ltr"), QStringLiteral("l/h")});
    units->lineEdit()->setMaxLength(4);
    // Room for the four letters a unit may have, with a little to spare.
    units->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    units->setMinimumContentsLength(6);
    units->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    engineBusUnits = new QComboBox(details);
    doubleScale = new QCheckBox(QStringLiteral("Dou&ble Scale"), details);
    action = new QComboBox(details);
    direction = new QComboBox(details);
    direction->addItems({QStringLiteral("when above limit"), QStringLiteral("when below limit")});
    keepEntriesWhole({inputType, engineBusUnits, action, direction});
    alarmDelay = numberBox<pagekit::NumberBox>(details, QStringLiteral("000"));
    alarmDelayUnit = new QLabel(QStringLiteral("Seconds"), details);
    zeroDelayNotice = noticeIcon(
        details, QStringLiteral("Zero seconds delay before shutdown may result in an unstable system!"));
    additionalRunDetection = new QCheckBox(QStringLiteral("Additi&onal Run Detection"), details);
    alarmOnRunOnly = new QCheckBox(QStringLiteral("Action on R&UN Only"), details);
    alarmOnRunOnly->setToolTip(QStringLiteral("RUNNING/COOLING/STOPPING"));
    initialDelay = numberBox<pagekit::NumberBox>(details, QStringLiteral("000"));
    initialDelay->setToolTip(QStringLiteral("Channel Disabled this amount of time after RUN"));
    initialDelayUnit = new QLabel(QStringLiteral("Seconds"), details);
    initialDelayNotice =
        noticeIcon(details, QStringLiteral("Channel Disabled this amount of time after RUN"));
    for (auto &box : limit)
        box = numberBox<pagekit::DecimalBox>(details, QStringLiteral("-3275.0"));
    for (auto &box : setpoint)
        box = numberBox<pagekit::DecimalBox>(details, QStringLiteral("-3275.0"));
    for (auto &box : setpointRpm)
        box = numberBox<pagekit::NumberBox>(details, QStringLiteral("6000"));
    for (auto &label : m_limitUnits)
        label = new QLabel(details);
    for (auto &label : m_setpointUnits)
        label = new QLabel(details);
    // Words after a box that change with the input keep the room of the
    // longest one they show, so that no input on view moves the form.
    // (A typed unit has at most four characters.)
    const int unitRoom = m_limitUnits[0]->fontMetrics().averageCharWidth() * 4;
    for (QLabel *label : m_limitUnits)
        label->setMinimumWidth(unitRoom);
    for (QLabel *label : m_setpointUnits)
        label->setMinimumWidth(unitRoom + label->fontMetrics().horizontalAdvance(QStringLiteral(" at")));
    for (QLabel *label : {alarmDelayUnit, initialDelayUnit})
        label->setMinimumWidth(label->sizeHint().width());
    rpmGraph = new RpmGraph(details);
    rpmGraph->setToolTip(QStringLiteral("Doubleclick to zoom"));
    for (auto *box : setpoint)
        box->setToolTip(QStringLiteral("Alarm Limit"));
    comments = new QPlainTextEdit(details);
    comments->setTabChangesFocus(true);

    // --- panels ---
    auto *inputTypeLabel = caption(QStringLiteral("In&put Type"), inputType);
    auto *descriptionLabel = caption(QStringLiteral("Descr&iption"), description);
    auto *rangeLabel = caption(QStringLiteral("Sensor &Range"), sensorMin);
    auto *to = caption(QStringLiteral("to"));
    auto *unitsLabel = caption(QStringLiteral("U&nits"), units);
    auto *eventLabel = caption(QStringLiteral("&Event"), action);
    auto *commentsLabel = caption(QStringLiteral("Co&mments"), comments);
    auto *after = caption(QStringLiteral("after"));
    panel(AnalogPanel::Details, details,
          {inputTypeLabel, inputType, descriptionLabel, description, rangeLabel, sensorMin, to, sensorMax,
           unitsLabel, doubleScale, eventLabel, action, commentsLabel, comments});
    QWidget *signalPanel = panel(AnalogPanel::Signal, controlRow(details, {signal}, false), {signal});
    QWidget *unitsPanel = panel(AnalogPanel::Units, controlRow(details, {units}, false), {units});
    QWidget *busUnitsPanel =
        panel(AnalogPanel::EngineBusUnits, controlRow(details, {engineBusUnits}, false), {engineBusUnits});
    QWidget *actionInfo =
        panel(AnalogPanel::ActionInfo,
              controlRow(details, {direction, after, alarmDelay, alarmDelayUnit, zeroDelayNotice}),
              {direction, after, alarmDelay, alarmDelayUnit});

    auto *initialDelayLabel = caption(QStringLiteral("Initia&l Delay"), initialDelay);
    initialDelayLabel->setToolTip(initialDelay->toolTip());
    QWidget *initialDelayPanel =
        panel(AnalogPanel::InitialDelay,
              controlRow(details, {initialDelayLabel, initialDelay, initialDelayUnit, initialDelayNotice}),
              {initialDelayLabel, initialDelay, initialDelayUnit});
    auto *actionType = new QWidget(details);
    auto *actionTypeLayout = new QVBoxLayout(actionType);
    actionTypeLayout->setContentsMargins(0, 0, 0, 0);
    actionTypeLayout->addWidget(additionalRunDetection);
    actionTypeLayout->addWidget(alarmOnRunOnly);
    actionTypeLayout->addWidget(initialDelayPanel);
    panel(AnalogPanel::ActionType, actionType, {additionalRunDetection, alarmOnRunOnly});

    QList<QLabel *> limitCaptions;
    const auto limitPanel = [&](AnalogPanel which, const QString &text, pagekit::DecimalBox *box,
                                QLabel *unit) {
        auto *label = caption(text, box);
        limitCaptions << label;
        return panel(which, controlRow(details, {label, box, unit}), {label, box, unit});
    };
    const auto setpointPanel = [&](AnalogPanel which, const QString &text, int i) {
        auto *label = caption(text, setpoint[i]);
        limitCaptions << label;
        auto *rpm = caption(QStringLiteral("RPM"));
        return panel(which,
                     controlRow(details, {label, setpoint[i], m_setpointUnits[i], setpointRpm[i], rpm}),
                     {label, setpoint[i], m_setpointUnits[i], setpointRpm[i], rpm});
    };
    QWidget *lowerSetpoint = setpointPanel(AnalogPanel::LowerSetpoint, QStringLiteral("Lower Limit"), 0);
    QWidget *warning =
        limitPanel(AnalogPanel::WarningLimit, QStringLiteral("&Warning Limit"), limit[1], m_limitUnits[0]);
    QWidget *upperSetpoint = setpointPanel(AnalogPanel::UpperSetpoint, QStringLiteral("Upper Limit"), 1);
    QWidget *alarm =
        limitPanel(AnalogPanel::AlarmLimit, QStringLiteral("&Alarm Limit"), limit[0], m_limitUnits[1]);
    QWidget *shutdown =
        limitPanel(AnalogPanel::ShutdownLimit, QStringLiteral("&Shutdown Limit"), limit[2], m_limitUnits[2]);
    // The boxes of the rows below the event line up with the fields above
    // them, whichever rows are shown.
    limitCaptions << inputTypeLabel << descriptionLabel << rangeLabel << unitsLabel << eventLabel
                  << commentsLabel << initialDelayLabel;
    int captionWidth = 0;
    for (const QLabel *label : limitCaptions)
        captionWidth = std::max(captionWidth, label->sizeHint().width());
    for (QLabel *label : limitCaptions)
        label->setMinimumWidth(captionWidth);
    m_firstLimitRow = new QStackedWidget(details);
    m_firstLimitRow->addWidget(lowerSetpoint);
    m_firstLimitRow->addWidget(warning);
    m_secondLimitRow = new QStackedWidget(details);
    m_secondLimitRow->addWidget(upperSetpoint);
    m_secondLimitRow->addWidget(alarm);
    m_secondLimitRow->addWidget(shutdown);
    // A limit row is as high as its controls, and keeps its room while
    // hidden: the rows below stay where the user aims at them.
    for (QStackedWidget *row : {m_firstLimitRow, m_secondLimitRow}) {
        row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        keepRoomWhenHidden(row);
    }
    auto *limits = new QWidget(details);
    auto *limitsLayout = new QVBoxLayout(limits);
    limitsLayout->setContentsMargins(0, 0, 0, 0);
    limitsLayout->addWidget(m_firstLimitRow);
    limitsLayout->addWidget(m_secondLimitRow);
    panel(AnalogPanel::Limits, limits, {});
    panel(AnalogPanel::RpmGraph, rpmGraph, {rpmGraph});

    auto *bottom = new QWidget(details);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    left->addWidget(actionType);
    left->addWidget(limits);
    // Beside the taller graph the rows stay at the top.
    left->addStretch();
    bottomLayout->addLayout(left);
    bottomLayout->addWidget(rpmGraph, 1);
    // Only the comments grow with the page: the options, limits and graph
    // keep the height they need.
    bottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    panel(AnalogPanel::Bottom, bottom, {});
    // The parts that come and go one above the other keep their room, so
    // that picking another channel or event moves no control below them.
    // (The units lists and the signal list share a line with the control
    // beside them and move nothing.)
    // The event line and the bottom are rows of the form below, which keep
    // their room in holders.
    for (const AnalogPanel which :
         {AnalogPanel::ActionType, AnalogPanel::InitialDelay, AnalogPanel::Limits, AnalogPanel::RpmGraph})
        keepRoomWhenHidden(m_panelWidgets.value(which));

    auto *form = new QFormLayout(details);
    // The fields line up with the Active box above them.
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(inputTypeLabel, typeAndSignalRow(details, inputType, signalPanel));
    form->addRow(descriptionLabel, controlRow(details, {description, longDescriptionNotice}, false));
    form->addRow(rangeLabel, controlRow(details, {sensorMin, to, sensorMax}));
    // Either units list shows, in the same place; the line is as high as the
    // taller, whichever it is.
    QWidget *unitsRow = controlRow(details, {unitsPanel, busUnitsPanel});
    unitsRow->setMinimumHeight(std::max(unitsPanel->sizeHint().height(), busUnitsPanel->sizeHint().height()));
    form->addRow(unitsLabel, unitsRow);
    form->addRow(doubleScale);
    // The limit direction and delay below the action, so that the details
    // fit beside the list in a small window.
    form->addRow(eventLabel, controlRow(details, {action}));
    form->setWidget(form->rowCount(), QFormLayout::FieldRole, roomHolder(details, actionInfo));
    form->addRow(roomHolder(details, bottom));
    form->addRow(commentsLabel, comments);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(controlRow(this, {active, inactiveNotice}));
    layout->addWidget(details, 1);

    setTabOrder(active, inputType);
    setTabOrder(inputType, signal);
    setTabOrder(signal, description);
    setTabOrder(description, sensorMin);
    setTabOrder(sensorMin, sensorMax);
    setTabOrder(sensorMax, units);
    setTabOrder(units, engineBusUnits);
    setTabOrder(engineBusUnits, doubleScale);
    setTabOrder(doubleScale, action);
    setTabOrder(action, direction);
    setTabOrder(direction, alarmDelay);
    setTabOrder(alarmDelay, additionalRunDetection);
    setTabOrder(additionalRunDetection, alarmOnRunOnly);
    setTabOrder(alarmOnRunOnly, initialDelay);
    setTabOrder(initialDelay, setpoint[0]);
    setTabOrder(setpoint[0], setpointRpm[0]);
    setTabOrder(setpointRpm[0], limit[1]);
    setTabOrder(limit[1], setpoint[1]);
    setTabOrder(setpoint[1], setpointRpm[1]);
    setTabOrder(setpointRpm[1], limit[0]);
    setTabOrder(limit[0], limit[2]);
    setTabOrder(limit[2], comments);
    setUnitCaptions(QString());
}

QWidget *AnalogDetailForm::panel(AnalogPanel which, QWidget *widget,
                                 std::initializer_list<QWidget *> controls)
{
    m_panelWidgets.insert(which, widget);
    m_controls.insert(which, QList<QWidget *>(controls));
    return widget;
}

void AnalogDetailForm::apply(const AnalogPanels &panels)
{
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        for (QWidget *control : it.value())
            control->setEnabled(panels.enabled(it.key()));
    }
    for (const AnalogPanel which :
         {AnalogPanel::Signal, AnalogPanel::Units, AnalogPanel::EngineBusUnits, AnalogPanel::ActionInfo,
          AnalogPanel::ActionType, AnalogPanel::InitialDelay, AnalogPanel::Limits, AnalogPanel::RpmGraph,
          AnalogPanel::Bottom})
        m_panelWidgets.value(which)->setVisible(panels.visible(which));
    const auto showRow = [&](QStackedWidget *stack, int rowIndex) {
        const std::optional<AnalogPanel> shown = panels.shownInRow(rowIndex);
        if (shown)
            stack->setCurrentWidget(m_panelWidgets.value(*shown));
        stack->setVisible(shown.has_value());
    };
    showRow(m_firstLimitRow, 0);
    showRow(m_secondLimitRow, 1);
    initialDelayNotice->setVisible(panels.enabled(AnalogPanel::InitialDelay));
}

void AnalogDetailForm::setUnitCaptions(const QString &text)
{
    for (QLabel *label : m_limitUnits)
        label->setText(text);
    for (QLabel *label : m_setpointUnits)
        label->setText(text + QStringLiteral(" at"));
}

} // namespace inputs::ui
