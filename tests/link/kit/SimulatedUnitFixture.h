#pragma once

// A fresh simulated unit on its own pseudo-terminal for every test (a
// terminal whose line settings another test changed misbehaves), chosen as
// the program's COM1, with the link routines' waits ending once the unit has
// done what they wait for, and their window side recorded.

#include "common/Seam.h"
#include "link/LinkRoutineHooks.h"
#include "unitsim/SimulatedUnit.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class SimulatedUnitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Restarts the unit with other options (pacing, address).
    void restart(const unitsim::SimulatedUnit::Options &options);

    unitsim::UnitModel &unit() { return sim->unit(); }
    void setFaults(const std::function<void(unitsim::Faults &)> &change);
    // The reply time the test's links give the unit for their next try
    // (SerialLink::setReplyTimeSource): short (the given time) when the
    // faults leave that very request without a sound reply (unheard,
    // dropped, lost, damaged, late, the unit silent or gone), so that a
    // test of the fault costs little; as long as a hang takes when the
    // reply will come, so that a busy machine that runs the unit's thread
    // late never turns an answer into a silence.
    int replyMs(int shortMs) const;
    // Addresses and counts of the Modbus requests of one function.
    QList<unitsim::Request> requestsOf(int function) const;
    // Where the last request that matches stands among those the unit
    // received (from 0, as Faults::unheardFrom counts them on a unit
    // without faults); -1 when none matches.
    int lastRequestIndex(const std::function<bool(const unitsim::Request &)> &matches) const;

    std::unique_ptr<unitsim::SimulatedUnit> sim;
    common::SeamGuard hooks;
    QStringList events; // "status 240", "busy on", "port dialog", "sleep 150"
    // What the port dialog does when shown: the port it stores, 0 = cancel.
    int portDialogChoice = 0;
};
