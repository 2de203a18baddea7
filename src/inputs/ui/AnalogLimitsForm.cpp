/*
 * Binds the number boxes of the sensor range, the delays and the limits to the input on view,
 * shows what depends on them, and decides whether that input may be left. The constructor makes
 * the bindings, and their order is the order in which the leave check meets the boxes. After the
 * binder has shown an input's values, show() settles the delay notice, the graph and the sharing
 * of engine speeds, and keepSharedSpeeds() must follow the drawing of the panels, because it
 * disables boxes that they may have enabled. Leaving goes through validate(), which reads partly
 * the boxes and partly the stored input. An event filter clears the status text when a watched box
 * gets the focus.
 */
#include "AnalogLimitsForm.h"

#include "AnalogDetailForm.h"
#include "RpmGraphPanel.h"

#include "inputs/AnalogInputRules.h"
#include "inputs/AnalogPanels.h"
#include "inputs/InputCodes.h"
#include "inputs/RpmSetpoints.h"
#include "inputs/SignalOffset.h"

#include "common/Messages.h"
#include "common/SignalMap.h"
#include "pagekit/ItemBinder.h"
#include "pagekit/NumberBox.h"
#include "pagekit/PageHost.h"
#include "pagekit/ProgramState.h"
#include "setup/MemberTable.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace inputs::ui {

namespace {

using setup::AnalogInputMember;

constexpr int kLimitWarningBox = common::messages::OkOnly | common::messages::Exclamation;

// What a new input holds, as its box shows it.
double shownDefault(AnalogInputMember member, int index = 0)
{
    // The default is read as an integer and then scaled the way a stored value is. std::get throws
    // for another alternative, so this serves members whose default is a whole number.
    const setup::MemberDesc &d = setup::describe(member);
    return setup::shownValue(d, double(std::get<qint64>(setup::defaultValue(d, index))));
}

} // namespace

AnalogLimitsForm::AnalogLimitsForm(AnalogDetailForm &form, const AnalogPanels &panels,
                                   pagekit::PageHost &host, pagekit::ItemBinder &items,
                                   std::function<InputDialogs &()> dialogs, QObject *parent)
    : QObject(parent), m_form(form), m_panels(panels), m_host(host), m_items(items)
{
    // Bound in the order the leave check names a refused box: the sensor
    // range, the delays, the setpoints, then the limits.
    bindSensorRangeAndDelays();
    // Built between the two bind calls, since that position puts the setpoints after the delays
    // and before the limits in the leave check. The sensor range is handed over as a function, so
    // its text is read when it is needed and not now.
    m_rpmPanel = new RpmGraphPanel(
        form, items, std::move(dialogs), [this] { return sensorRangeArgs(); }, this);
    bindLimits();
    AnalogDetailForm &f = m_form;
    // The two delay boxes are not watched, so entering them leaves the status text to others.
    for (QObject *watched : {static_cast<QObject *>(f.sensorMin), static_cast<QObject *>(f.sensorMax),
                             static_cast<QObject *>(f.limit[0]), static_cast<QObject *>(f.limit[1]),
                             static_cast<QObject *>(f.limit[2]), static_cast<QObject *>(f.setpoint[0]),
                             static_cast<QObject *>(f.setpoint[1]), static_cast<QObject *>(f.setpointRpm[0]),
                             static_cast<QObject *>(f.setpointRpm[1])})
        watched->installEventFilter(this);
}

void AnalogLimitsForm::bindSensorRangeAndDelays()
{
    AnalogDetailForm &f = m_form;
    // The message for the lower end names the upper end, as text taken when the message is made.
    m_items.bind(f.sensorMin, AnalogInputMember::SensorMin).stepBy(decimalStep).rangeNamedBy([this] {
        return QStringList{sensorText(m_form.sensorMax)};
    });
    // Two arguments here: the lower end as shown, then the highest value the box itself accepts.
    m_items.bind(f.sensorMax, AnalogInputMember::SensorMax).stepBy(decimalStep).rangeNamedBy([this] {
        return QStringList{sensorText(m_form.sensorMin),
                           common::messages::toMessageArg(m_form.sensorMax->maximum())};
    });
    // The notice depends on the alarm delay alone, so the initial delay below needs no step after
    // an edit.
    m_items.bind(f.alarmDelay, AnalogInputMember::AlarmDelay)
        .unitLabel(f.alarmDelayUnit)
        .afterEdit([this](int) { showZeroDelayNotice(); });
    m_items.bind(f.initialDelay, AnalogInputMember::InitialDelay).unitLabel(f.initialDelayUnit);
}

void AnalogLimitsForm::bindLimits()
{
    using setup::Setup;
    AnalogDetailForm &f = m_form;
    // Type and unit come from the stored input, while limitOffset() takes the signal from the
    // list. An absent input counts from 0.
    const auto offset = [this](const Setup &s, int channel) {
        const auto in = s.analogInputs().item(channel);
        return in ? limitOffset(in->InputType(), in->Units()) : 0.0;
    };
    // A terminal input's limits lie within its sensor range (while that is
    // a range); a J1939 input's within its signal's, as its sensor range
    // boxes show it.
    const auto withinSensorRange = [this](const Setup &s,
                                          int channel) -> std::optional<pagekit::ItemBinder::Limits> {
        // Returning nothing means that the sensor range sets no bounds. That happens for an
        // engine-bus input without a known signal range, for an absent input, and for equal or
        // reversed ends: stored ends of 50 and 50 give no bounds, while 0 and 50 give 0 to 50 in
        // shown units.
        const auto in = s.analogInputs().item(channel);
        if (in && readsEngineBus(in->InputType())) {
            const std::optional<SignalRange> range = engineBusRange(m_host.state().catalogue(), *in);
            return range ? std::optional(pagekit::ItemBinder::Limits{range->offset, range->maximum})
                         : std::nullopt;
        }
        if (!in || in->SensorMin() >= in->SensorMax())
            return std::nullopt;
        // The member table's scaling turns the stored whole numbers into shown ones. The
        // description of SensorMin serves both ends, so both are scaled alike.
        const setup::MemberDesc &d = setup::describe(AnalogInputMember::SensorMin);
        return pagekit::ItemBinder::Limits{setup::shownValue(d, double(in->SensorMin())),
                                           setup::shownValue(d, double(in->SensorMax()))};
    };
    // The second limit first: the first limit has two places, and the one
    // the action shows is checked after it.
    for (int box : {1, 0, 2}) {
        // Boxes 0 and 2 are the two places of the first limit; both show the
        // stored value, so that a change of the action shows it in the other.
        const int index = box == 1 ? 1 : 0;
        // The offset applies to what the box shows, and the bounds are asked for by channel, so
        // they follow the sensor range as it is stored at that moment.
        m_items.bind(f.limit[box], AnalogInputMember::Limit, index)
            .offsetBy(offset)
            .limitsWhen(withinSensorRange)
            .stepBy(decimalStep)
            .rangeNamedBy([this] { return sensorRangeArgs(); })
            .afterEdit([this, box](int channel) {
                // The twin is filled from the stored limit and not from the edited box, so it
                // shows what the input really holds. An edit in box 0 updates box 2 and one in box
                // 2 updates box 0; box 1 has no twin.
                const auto in = m_host.state().setup().analogInputs().item(channel);
                if (box != 1 && in)
                    m_form.limit[box == 0 ? 2 : 0]->setValue(
                        shownLimit(in->Limit(0), limitOffset(in->InputType(), in->Units())));
            });
    }
}

void AnalogLimitsForm::clear()
{
    // These values go straight to the boxes and no input is written here. The three limit boxes
    // take the default of index 0, while the setpoints and engine speeds have a default for each
    // index.
    AnalogDetailForm &f = m_form;
    f.sensorMin->setValue(shownDefault(AnalogInputMember::SensorMin));
    f.sensorMax->setValue(shownDefault(AnalogInputMember::SensorMax));
    f.alarmDelay->setValue(shownDefault(AnalogInputMember::AlarmDelay));
    f.initialDelay->setValue(shownDefault(AnalogInputMember::InitialDelay));
    for (pagekit::NumberBox *box : f.limit)
        box->setValue(shownDefault(AnalogInputMember::Limit));
    for (int i = 0; i < 2; ++i) {
        f.setpoint[i]->setValue(shownDefault(AnalogInputMember::RPMLimit, i));
        f.setpointRpm[i]->setValue(shownDefault(AnalogInputMember::RPMPoint, i));
    }
    // Comes after the alarm delay is set, because the notice reads that box. Dropping the shared
    // mark keeps it from disabling the speed boxes of the next input.
    showZeroDelayNotice();
    m_rpmPointsShared = false;
}

void AnalogLimitsForm::show(const setup::AnalogInput &in)
{
    showZeroDelayNotice();
    m_rpmPanel->show();
    // Another input owns the shared engine speeds: they are its to change,
    // also when this input is shown again.
    const int owner = rpmPointsOwner(m_host.state().setup());
    // With channel 3 as owner, an active RPM-dependent input on channel 5 gets shared speeds, and
    // channel 3 itself does not. An owner of 0 means that no input holds the speeds. An inactive
    // input, or one with another action, is not marked either.
    m_rpmPointsShared =
        owner != 0 && owner != in.traceChannel() && in.Active() && isRpmDependent(in.Action());
}

void AnalogLimitsForm::showTakenSpeeds(const setup::AnalogInput &in)
{
    // The mark is set directly, without asking for the owner again; it lasts until show() or
    // clear() works it out anew.
    m_rpmPointsShared = true;
    m_rpmPanel->showTakenSpeeds(in);
}

void AnalogLimitsForm::keepSharedSpeeds()
{
    // This can disable but does not enable: without the mark the boxes keep the state the panels
    // gave them.
    if (m_rpmPointsShared) {
        for (pagekit::NumberBox *box : m_form.setpointRpm)
            box->setEnabled(false);
    }
}

double AnalogLimitsForm::limitOffset(int inputType, const QString &units) const
{
    // The position in the signal list doubles as the index into the signal map, so list and map
    // must have been filled together. With no signal chosen there is nothing to count from and the
    // offset is 0.
    const int position = m_form.signal->currentIndex();
    if (inputType != J1939 || position < 0)
        return 0;
    pagekit::ProgramState &state = m_host.state();
    return signalOffset(state.catalogue(), state.analogSignals().getJData(position), units);
}

void AnalogLimitsForm::showZeroDelayNotice()
{
    // Item 0 stands for no input on view. An empty delay box has no value, which does not equal 0,
    // so the notice stays hidden for it.
    m_form.zeroDelayNotice->setVisible(m_items.item() != 0 && m_form.alarmDelay->value() == 0.0);
}

QString AnalogLimitsForm::sensorText(pagekit::NumberBox *box) const
{
    // A marked box shows text that was not taken over, so a message names the held value instead.
    // An unmarked empty box is named as 0.
    return box->isMarked() ? m_items.heldText(box) : box->textOf(box->value().value_or(0));
}

QStringList AnalogLimitsForm::sensorRangeArgs() const
{
    return {sensorText(m_form.sensorMin), sensorText(m_form.sensorMax)};
}

bool AnalogLimitsForm::validate(bool quiet)
{
    // The checks stop at the first refusal, so at most one of them is told. The binder's check
    // comes first, because the range check after it reads the stored input and not the text in the
    // boxes.
    return m_items.mayLeave(quiet) && rpmPointsValid(quiet) && sensorRangeValid(quiet);
}

bool AnalogLimitsForm::rpmPointsValid(bool quiet)
{
    // Engine speeds matter only while the lower setpoint panel is enabled; otherwise leftover
    // values must not keep the user on the input.
    if (!m_panels.enabled(AnalogPanel::LowerSetpoint))
        return true;
    // Both speeds come from the boxes, cut to whole numbers, and an empty box counts as 0.
    const int lower = int(m_form.setpointRpm[0]->value().value_or(0));
    const int upper = int(m_form.setpointRpm[1]->value().value_or(0));
    if (rpmPointsInOrder(lower, upper))
        return true;
    if (!quiet) {
        // The message gets the lower speed and the highest one the lower box accepts. The focus
        // goes to the upper box, as the end to be raised.
        m_host.showMessage(kRpmPointsOrderMessage, kLimitWarningBox,
                           {QString::number(lower), QString::number(m_form.setpointRpm[0]->maximum())});
        m_form.setpointRpm[1]->setFocus();
    }
    return false;
}

bool AnalogLimitsForm::sensorRangeValid(bool quiet)
{
    // The stored input is examined here. With no input on view there is no problem to find and
    // leaving is allowed.
    const auto in = m_host.state().setup().analogInputs().item(m_items.item());
    const std::optional<SensorRangeProblem> problem =
        in ? sensorRangeProblem(*in, m_host.state().catalogue()) : std::nullopt;
    if (!problem)
        return true;
    if (!quiet) {
        m_host.showMessage(problem->message, kLimitWarningBox, problem->args);
        AnalogDetailForm &f = m_form;
        // Visibility is asked relative to the form, so a box counts as usable even while the form
        // as a whole is not on screen.
        const auto usable = [&f](QWidget *box) { return box->isVisibleTo(&f) && box->isEnabled(); };
        QWidget *focus = f.sensorMin;
        // The message number tells which boxes are at fault. For a limit the first usable one of
        // boxes 1, 0 and 2 gets the focus, in the order they were bound; in every other case, or
        // when none is usable, it stays with the lower sensor end.
        if (problem->message == setup::describe(AnalogInputMember::Limit).rangeMessage) {
            for (QWidget *box : {static_cast<QWidget *>(f.limit[1]), static_cast<QWidget *>(f.limit[0]),
                                 static_cast<QWidget *>(f.limit[2])}) {
                if (usable(box)) {
                    focus = box;
                    break;
                }
            }
        }
        focus->setFocus();
    }
    return false;
}

bool AnalogLimitsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return QObject::eventFilter(watched, event);
    AnalogDetailForm &f = m_form;
    // Entering a setpoint box clears the status text only while its pair is
    // in order; any other box, while it holds a value in its range.
    const auto inOrder = [](const auto &pair) {
        return setpointsInOrder(pair[0]->value().value_or(0), pair[1]->value().value_or(0));
    };
    // Both boxes of a pair are judged together, since one value may be in range and still be out
    // of order with its partner. An empty box counts as 0.
    if (watched == f.setpoint[0] || watched == f.setpoint[1]) {
        if (inOrder(f.setpoint))
            m_host.setStatusText(QString());
    } else if (watched == f.setpointRpm[0] || watched == f.setpointRpm[1]) {
        if (inOrder(f.setpointRpm))
            m_host.setStatusText(QString());
    } else if (auto *box = qobject_cast<pagekit::NumberBox *>(watched); box && box->inRange()) {
        m_host.setStatusText(QString());
    }
    // The event is passed on in every case, so the filter watches the focus without taking it from
    // the box.
    return QObject::eventFilter(watched, event);
}

} // namespace inputs::ui
