#pragma once

// One exchange each with the unit: every routine opens its own link on the
// configured port, does its one operation and closes the link again on every
// outcome, also after a failure. No routine shows a message; callers decide
// what to tell the user (message 140 when findControlUnit() is false, and the
// like). Routines that need a port and find none configured show the port
// dialog (LinkRoutineHooks::choosePort) first and give their failure result
// when it is cancelled; the version reads never ask and give "N/A" (or the
// empty text) instead. They block the calling thread for their exchange.

#include "SerialLink.h"
#include "UnitAccess.h"
#include "common/Result.h"

#include <QString>

#include <array>
#include <cstdint>

namespace unitlink {

// True when a unit answers on the configured port. Shows status text 240
// and the hourglass while it looks.
bool findControlUnit();
// The same look, with the reason when the port itself cannot be used (it
// does not open: not a serial port, not there, taken); a port that opens
// but where no unit answers, or a cancelled port dialog, gives false.
common::Result<bool> lookForControlUnit();

// True when the unit's engine state reads 0 (engine stopped); false when it
// reads anything else or the read fails. Shows status text 241 and the
// hourglass while it asks.
bool isUnitReady();
// The same question with the read's failure kept apart: true when the
// engine is stopped, false when it runs, the reason when the unit did not
// tell (no answer, a refused read, no port chosen).
common::Result<bool> readEngineStopped();

// The firmware version ("6.40", "6.5") or, with firmware false, the hardware
// version ("3"); "N/A" when no port is configured (no dialog), the unit does
// not answer or the exchange fails.
QString readUnitVersion(bool firmware);

// The firmware version as a transfer reads it before it starts: as
// readUnitVersion(true), but over a link set up as a transfer's (retries,
// the longer reply time), so that one lost reply does not leave the
// firmware unknown.
QString readTransferFirmwareVersion();

// The firmware version read over an open link; empty when the read fails.
QString readFirmwareVersion(SerialLink &link);

// The firmware version for the communication test: as readUnitVersion(true)
// but the empty text when no unit answered, and status text 240 while it
// reads. No port dialog: with no port configured the read simply fails.
QString readUnitFirmwareVersion();

// The unit's engine hours, read over a link set up as a transfer's
// (retries); -1 when the read fails, 0 when the port dialog was cancelled.
std::int64_t readEngineHours();

// The password stored in the unit, in its scrambled form: the 8 bytes of
// words 1540..1543, one character per byte (the character of its
// Windows-1252 code, as the scrambler and the setup image make it), cut
// before the first NUL. Blanks
// are kept: a scrambled character may be a blank, at either end too.
common::Result<QString> readUnitPassword();
// The stored password of the password words, as readUnitPassword gives it.
QString unitPasswordText(const SerialLink::Words &words);

// Unlocks the unit, puts the command code into the command byte (the low
// byte of word 2, the other control-block bytes written back as read),
// waits commandWaitMs and succeeds when the unit has cleared the byte.
// Word 0 is released on every way out once the unlock was written, retried;
// the outcome says when the unit may still be unlocked.
UnitChange setUnitRegisterByte(std::uint8_t command);

// Unlocks the unit and writes the engine-hours setting: hours[0] = hours /
// 10000 into word 1546 and hours[1] = the remainder into word 1547, the
// other counter-block words (the stored password among them) written back
// as read; waits storeWaitMs and succeeds when both words read back as
// written. Word 0 is released on every way out once the unlock was written,
// retried; the outcome says when the unit may still be unlocked. The
// firmware version does not change what it does.
UnitChange writeEngineHours(const std::array<std::int64_t, 2> &hours, const QString &firmware);

} // namespace unitlink
