#pragma once

#include "StateImageList.h"

#include <QString>

namespace common::ui {

// The row icons of the switch input, analog input, additional RUN detection
// and relay lists. A few base pictures are composed once at start-up into the
// target lists, in one fixed order: the list pages may address an icon by its
// position as well as by its key, so the order must never change.
//
// Composite keys are words joined by "_": the channel kind with its colour
// family ("NC", "NO", "NCX", "NOX", "ANALOG", "ANALOGX"), the action, for
// analog inputs the limit direction ("ABOVE", "BELOW"), and last "RUN" when
// the input serves additional RUN detection. The "X" families are the grey
// pictures of channels that are not active.

// The base pictures the build starts from, each source list holding its
// coloured pictures and their grey twins (key followed by "X").
struct StateIconBases {
    // "NC", "NO", "ALARM", "SHUTDOWN", "WARNING", "RUN" and their X twins.
    StateImageList digital;
    // "ANALOG", "ALARM", "SHUTDOWN", "WARNING", "WARNING2", "RUN", "ABOVE",
    // "BELOW", "2SETPOINTS" and their X twins.
    StateImageList analog;
    // "EVENT", "ALARM", "RELAY", "RELAYX", in this order.
    StateImageList relay;

    // The pictures the program ships, drawn in code.
    static StateIconBases drawn();
};

struct StateIcons {
    StateImageList digitalSource;       // bases plus the 12 switch intermediates
    StateImageList analogSource;        // bases plus the 36 analog intermediates
    StateImageList digital;             // 24 switch input icons
    StateImageList analog;              // 52 analog input icons
    StateImageList relay;               // 34 relay icons
    StateImageList additionalRunDetect; // 76: every switch icon, then every analog icon

    // Composes the target lists. A step whose pictures are missing is
    // skipped silently (every later position of that list moves up by one).
    static StateIcons build(const StateIconBases &bases = StateIconBases::drawn());
};

// The icon set of this run, composed on first use. The main window calls it
// once at start-up, before any list is filled; nothing changes it afterwards.
const StateIcons &stateIcons();

// Keys of a row's icon, so that a page never spells a composite key itself.
enum class SwitchIconAction { Alarm, Shutdown, Warning };
QString switchIconKey(bool normallyOpen, SwitchIconAction action, bool runDetection, bool active);

enum class AnalogIconAction { None, Alarm, Shutdown, Warning, WarningAlarm, WarningShutdown, RpmDependent };
// Action None shows the plain analog picture whatever the direction.
QString analogIconKey(AnalogIconAction action, bool below, bool runDetection, bool active);

} // namespace common::ui
