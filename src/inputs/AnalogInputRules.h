#pragma once

// The analog inputs' rules over the setup: the defaults of a new setup, the
// row icon and terminal column, copy and move,
// the one pair of engine speeds that all RPM-dependent inputs share, the
// Classifiable and RUN-signal rules of the action, and how typed values
// become the tenths the setup holds.

#include "common/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace common {
class Catalogue;
}
namespace setup {
class AnalogInput;
class AnalogInputView;
class Setup;
} // namespace setup

namespace inputs {

// Every channel 1 to 17 on its terminal (12 to 17 as J1939 inputs on the
// engine bus) with the member table's defaults: range 0.0 to 100.0, alarm
// delay 2 s, engine speeds 600 and 1200.
common::Status setDefaultAnalogInputs(setup::Setup &project);

// Limit direction (the ActionDirection member).
inline constexpr int kAboveLimit = 0;
inline constexpr int kBelowLimit = 1;

// 6, 7 and 8: the limit depends on the engine speed.
bool isRpmDependent(int action);
// A terminal input (0 to 2) or one read from the engine bus (3, 4).
bool readsEngineBus(int inputType);

// 1-based position of the row's icon in the analog icon list: the
// action's base (an action outside 0..8 counts as none), + 1 below the
// limit (not for none), + 13 RUN detection, + 26 inactive.
int analogIconIndex(int action, bool below, bool runDetection, bool active);
int analogIconIndex(const setup::AnalogInputView &input);
// The terminal column: the J1939 marker for a J1939 input, the shared
// terminals' text on channel 5 (whatever the setup holds), else the
// input's terminal.
QString analogTerminalColumn(const setup::AnalogInput &input);
inline constexpr int kAnalogEngineBusMarkerId = 935;
inline constexpr int kSharedTerminalTextId = 925;

// Sensor range end of a cleared or moved-away input (10.0, in tenths).
inline constexpr int kResetSensorMax = 100;

// Copies every member but channel and terminal. A move then resets the
// source: inactive, range 0.0 to 10.0, alarm delay 2 s, engine speeds 600
// and 1200, the type of a new setup for its channel, and a signal record
// that names no signal (its resolution and offset stay). Stops at the
// first refused store.
common::Status copyAnalogInput(const setup::AnalogInput &source, setup::AnalogInput &target, bool move);

// All active RPM-dependent inputs share one pair of engine speeds. After
// the input on `channel` took an RPM-dependent action, the other inputs are
// walked in channel order: the first active RPM-dependent one gives its
// engine speeds to this input and ends the walk; an inactive RPM-dependent
// one met before it loses its action.
struct SharedRpmPoints {
    bool taken = false;    // the engine speeds came from another input
    QList<int> actionLost; // channels whose action became None
};
common::Result<SharedRpmPoints> shareRpmPoints(setup::Setup &project, int channel);
// The first active RPM-dependent input in collection order owns the pair:
// the others show it with their engine-speed boxes disabled. 0: none.
int rpmPointsOwner(const setup::Setup &project);
// An engine speed of the pair as the user edits it: stored into the input
// and, when it is an active RPM-dependent one, into every other such input,
// so that the pair stays one.
common::Status storeRpmPoint(setup::Setup &project, int channel, int index, qint32 value);

// A Classifiable project allows no shutdown kind below the limit (165).
inline constexpr int kClassifiableNoShutdownBelow = 165;
bool classifiableRefusesAnalogAction(bool classifiable, int direction, int oldAction, int newAction);
bool classifiableRefusesDirection(bool classifiable, bool active, int storedAction, int direction);

// Changing the action of an input that detects an additional RUN signal to
// None drops the signal (123, unless Shift is held or expert mode is on).
inline constexpr int kRunSignalDropQuestion = 123;
bool actionDropsRunSignal(int oldAction, int newAction, bool runDetection);

// --- values typed into the decimal boxes ---

// A typed limit as stored: tenths counted from the engine-bus signal's
// offset (0 for other inputs), the nearest whole number, halves to even.
qint64 storedLimit(double typed, double offset);
double shownLimit(qint64 stored, double offset);
// A typed sensor range end as stored (tenths, halves to even).
qint64 storedSensorValue(double typed);
// The step of a decimal box's up and down keys: tenths below 10, whole
// units from 10 on; decided by the value about to be taken and the one
// shown before, so the step changes one change after the value crosses 10.
double decimalStep(double comingValue, double currentValue);

// A description longer than this is hard to read on the unit (notice 2).
inline constexpr int kLongDescription = 20;
bool descriptionTooLong(bool active, const QString &description);
// What Shift and a click on Active write into an empty description.
QString defaultAnalogDescription(int channel);

// Message 828: the lower engine speed of the RPM-dependent setpoints lies
// above the upper one (equal speeds are valid).
inline constexpr int kRpmPointsOrderMessage = 828;
bool rpmPointsInOrder(int lower, int upper);

// What the unit cannot work with in an active terminal input's range: its
// minimum not below its maximum (the sensor minimum's range message, with
// the maximum), or a limit its action uses outside the range (the limit's
// range message, with minimum and maximum), as a
// project file may bring or the boxes leave on the way to a value. The
// arguments are shown values. A J1939 input's range is its signal's
// (engineBusRange, with the catalogue given; without one it is not checked).
struct SensorRangeProblem {
    int message = 0;
    QStringList args;
};
std::optional<SensorRangeProblem> sensorRangeProblem(const setup::AnalogInputView &input,
                                                     const common::Catalogue *catalogue = nullptr);
// The first active input with such a problem, in channel order; 0 when none has.
int firstSensorRangeProblem(const setup::Setup &project, const common::Catalogue *catalogue = nullptr);

} // namespace inputs
