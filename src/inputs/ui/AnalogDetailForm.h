#pragma once

// The controls of the analog page's detail area and their layout; the page
// gives them their meaning. The controls are grouped into the panels of
// inputs/AnalogPanels.h. A panel's widget itself is never disabled: each
// control gets its panel's state on its own, so that a panel made usable
// after the panel around it was made unusable stays usable.

#include "inputs/AnalogPanels.h"

#include <QMap>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

namespace pagekit {
class NumberBox;
class DecimalBox;
} // namespace pagekit

namespace inputs::ui {

class RpmGraph;

class AnalogDetailForm : public QWidget {
    Q_OBJECT
public:
    explicit AnalogDetailForm(QWidget *parent = nullptr);

    // Gives every control its panel's usable state and shows the panels.
    void apply(const AnalogPanels &panels);
    // The panel's widget (the page asks whether it is shown).
    QWidget *panelWidget(AnalogPanel panel) const { return m_panelWidgets.value(panel); }
    // The unit text in the limit rows (the setpoint rows add " at").
    void setUnitCaptions(const QString &units);

    QCheckBox *active;
    // "Channel has description, but is not activated"
    QLabel *inactiveNotice;
    // "Please try to shorten the description"
    QLabel *longDescriptionNotice;

    QComboBox *inputType;
    QComboBox *signal;
    QLineEdit *description;
    pagekit::DecimalBox *sensorMin;
    pagekit::DecimalBox *sensorMax;
    QComboBox *units;
    QComboBox *engineBusUnits;
    QCheckBox *doubleScale;
    QComboBox *action;
    QComboBox *direction;
    pagekit::NumberBox *alarmDelay;
    QLabel *alarmDelayUnit;
    // "Zero seconds delay before shutdown may result in an unstable system!"
    QLabel *zeroDelayNotice;
    QCheckBox *additionalRunDetection;
    QCheckBox *alarmOnRunOnly;
    pagekit::NumberBox *initialDelay;
    QLabel *initialDelayUnit;
    // "Channel Disabled this amount of time after RUN"
    QLabel *initialDelayNotice;
    // Limit 0 in the alarm row, 1 in the warning row, 2 in the shutdown row
    // (0 and 2 both edit the first limit).
    std::array<pagekit::DecimalBox *, 3> limit;
    // The RPM-dependent setpoints and their engine speeds, lower and upper.
    std::array<pagekit::DecimalBox *, 2> setpoint;
    std::array<pagekit::NumberBox *, 2> setpointRpm;
    // Where the RPM-dependent alarm is drawn.
    RpmGraph *rpmGraph;
    QPlainTextEdit *comments;

private:
    QWidget *panel(AnalogPanel panel, QWidget *widget, std::initializer_list<QWidget *> controls);

    QMap<AnalogPanel, QWidget *> m_panelWidgets;
    QMap<AnalogPanel, QList<QWidget *>> m_controls;
    std::array<QLabel *, 3> m_limitUnits;
    std::array<QLabel *, 2> m_setpointUnits;
    QStackedWidget *m_firstLimitRow;
    QStackedWidget *m_secondLimitRow;
};

} // namespace inputs::ui
