#pragma once

// What the one-operation routines (UnitRoutines.h) reach outside the link.
// The program installs window-backed hooks at start-up; tests install their
// own, so no routine ever waits for a person.

#include "common/Seam.h"

#include <functional>

namespace unitlink {

struct LinkRoutineHooks {
    // Shows the port dialog modally; true when a port was chosen, false when
    // it was cancelled. Empty: there is nobody to ask, which counts as
    // cancelled.
    std::function<bool()> choosePort;
    // Shows (true) or removes (false) the hourglass pointer; always called
    // in pairs.
    std::function<void(bool busy)> setBusy;
    // Shows the status text of a message id, 0 clears it. Empty: the status
    // text goes to the main window's status bar (messages::showStatusMessage).
    std::function<void(int id)> showStatus;
    // Blocks for a while; empty: the calling thread sleeps.
    std::function<void(int ms)> sleep;
    // How long the unit gets to carry out a command (command byte) and to
    // store a written engine-hours setting.
    int commandWaitMs = 3000;
    int storeWaitMs = 500;
    // How long the unit gets to answer a request on the program's own links
    // (OptionA; a transfer's link gives it three times as long), asked before
    // every try (SerialLink::setReplyTimeSource); empty: 240 ms.
    std::function<int()> replyMs;
};

// The hooks in force; the defaults are LinkRoutineHooks{}.
common::Seam<LinkRoutineHooks> &linkRoutineHooksSeam();
const LinkRoutineHooks &linkRoutineHooks();

} // namespace unitlink
