#pragma once

// The simulated unit with the transfer's link set up for tests: a short
// reply time and one retry, so a silent unit costs a fraction of a second,
// and no fixed waits.

#include "SimulatedUnitFixture.h"
#include "link/TransferPlan.h"
#include "link/TransferRun.h"

class TransferTest : public SimulatedUnitTest {
protected:
    static unitlink::TransferOptions quickOptions();
    // Fills the unit's whole memory with words that differ from their
    // neighbours and from 0.
    void fillMemory();
    // The unit of that firmware holds the image of a blank setup.
    void holdSetupOf(int major, int minor);
    // The Modbus requests of one function, consecutive runs merged:
    // (0,125) and (125,125) become (0,250).
    QList<unitlink::BlockSpan> runsOf(int function) const;
};
