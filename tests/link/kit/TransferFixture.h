#pragma once

// The simulated unit with the transfer's link set up for tests: one retry,
// the reply time of replyMs() (so a silent unit costs a fraction of a
// second, and an answering one is never given up on), and no fixed waits.

#include "SimulatedUnitFixture.h"
#include "link/TransferPlan.h"
#include "link/TransferRun.h"

class TransferTest : public SimulatedUnitTest {
protected:
    unitlink::TransferOptions quickOptions();
    // Fills the unit's whole memory with words that differ from their
    // neighbours and from 0.
    void fillMemory();
    // The unit of that firmware holds the image of a blank setup.
    void holdSetupOf(int major, int minor);
    // The Modbus requests of one function, consecutive runs merged:
    // (0,125) and (125,125) become (0,250).
    QList<unitlink::BlockSpan> runsOf(int function) const;
};
