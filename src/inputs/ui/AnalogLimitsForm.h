#pragma once

// The limits form of the analog page: the sensor range, the fixed limits
// (counted from the engine-bus signal's offset), the two delays and the
// RPM-dependent limits with their graph. Its boxes are bound by member to
// the input on view; the form states only what differs from the member
// table: the fixed limits lie within the sensor range of a terminal input,
// and the engine speeds are one pair that all RPM-dependent inputs share.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace pagekit {
class ItemBinder;
class NumberBox;
class PageHost;
} // namespace pagekit
namespace setup {
class AnalogInput;
}

namespace inputs {
class AnalogPanels;
}

namespace inputs::ui {

class AnalogDetailForm;
class InputDialogs;
class RpmGraphPanel;

class AnalogLimitsForm : public QObject {
    Q_OBJECT
public:
    // dialogs gives the page's windows as they stand (tests put in their own).
    AnalogLimitsForm(AnalogDetailForm &form, const AnalogPanels &panels, pagekit::PageHost &host,
                     pagekit::ItemBinder &items, std::function<InputDialogs &()> dialogs,
                     QObject *parent = nullptr);

    // The boxes of no input: the values of a new input.
    void clear();
    // What goes with the input's values once the bound boxes show them: the
    // delay words, the graph, and whether the engine speeds are another's.
    void show(const setup::AnalogInput &input);
    // The input on view just took the engine speeds of another
    // RPM-dependent input: they are that input's to change.
    void showTakenSpeeds(const setup::AnalogInput &input);
    // After the panels gave every control its state: shared engine speeds
    // stay unusable.
    void keepSharedSpeeds();
    // The input on view may be left: no usable box showing text the input
    // does not hold or a value outside its range (the binder's leave
    // check), its engine speeds in order (828), its sensor range and limits
    // usable (820, 824). Unless quiet, the first refusal is told and its
    // box gets the focus.
    bool validate(bool quiet);

    // The offset the limits of an input count from: a J1939 input's signal
    // as chosen in the signal list, in the input's unit (0 for none).
    double limitOffset(int inputType, const QString &units) const;

private:
    bool rpmPointsValid(bool quiet);
    bool sensorRangeValid(bool quiet);
    void bindSensorRangeAndDelays();
    void bindLimits();
    void showZeroDelayNotice();
    // A sensor range end as its box shows it, or the stored one while the
    // box shows text the input does not hold.
    QString sensorText(pagekit::NumberBox *box) const;
    // The sensor range as the range messages of the limits name it.
    QStringList sensorRangeArgs() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    AnalogDetailForm &m_form;
    const AnalogPanels &m_panels;
    pagekit::PageHost &m_host;
    pagekit::ItemBinder &m_items;
    RpmGraphPanel *m_rpmPanel = nullptr;
    // The engine speeds came from another RPM-dependent input.
    bool m_rpmPointsShared = false;
};

} // namespace inputs::ui
