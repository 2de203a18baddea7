#pragma once

// The steps both transfer runs share, on one link: open the port, connect,
// move blocks of words, read them back and compare, finish. Each step shows
// itself working and then done or failed on the reporter. Once connected,
// the session writes 0 to word 0 and closes the port when it ends, whatever
// way the run took out.

#include "TransferPlan.h"
#include "TransferRun.h"

namespace unitlink {

class TransferSession {
public:
    TransferSession(TransferReporter &reporter, const TransferOptions &options, bool transmit);
    ~TransferSession();
    TransferSession(const TransferSession &) = delete;
    TransferSession &operator=(const TransferSession &) = delete;

    bool cancelled() const { return m_reporter.cancelRequested(); }
    TransferReporter &reporter() { return m_reporter; }
    const TransferOptions &options() const { return m_options; }
    SerialLink &link() { return m_link; }

    // Reads the unit's firmware ("N/A" when it gives none) and writes its line.
    QString readUnitVersion();
    // False, with step 0 crossed and its message, when the firmware is not
    // known (none, or one the firmware table cannot place): nothing may be
    // read or written without it.
    bool firmwareKnown(const QString &firmware);
    // The unit's stored password, read before the port step.
    common::Result<QString> readUnitPassword();

    // Step 0.
    bool openPort();
    // Step 1: a read of word 0 (read-only) or the word-0 handshake.
    bool connectUnit(bool readOnly);
    // Step 2 of a receive: the blocks, in order.
    bool readImage(const QList<BlockSpan> &spans, QList<WordBlock> &blocks);
    // Step 2 of a transmit, after the run has prepared its blocks. A cancel
    // is taken between two write requests. Once a request went out, a
    // failure or cancel shows that the unit may hold a partly written setup.
    bool writeImage(const QList<WordBlock> &blocks);
    // The block whose write failed (-1: none, or the write was cancelled)
    // and the reason.
    int failedBlock() const { return m_failedBlock; }
    const QString &writeError() const { return m_writeError; }
    // The message that the unit may hold a partly written setup, once
    // writing began.
    void showPartlyWritten();
    // Step 3: reads every block back and compares; on a transmit a
    // difference shows message 403, a read-back that fails its own message.
    bool verifyImage(const QList<WordBlock> &blocks);
    // Step 4: releases word 0 and closes the port; fails when the unit
    // could not be told to lock again, and then says the unit may still be
    // unlocked (as every other end of a transmit does when its release fails).
    bool finishTransfer();

    // Marks a step failed with its reason (also in the trace).
    void fail(int step, const QString &reason);
    // Reads a run of words outside the step picture (the unit's counters).
    common::Result<setup::SetupImage> readWords(int address, int count);

private:
    // A link of the run's own for one exchange before the port step, set up
    // as the run's link is.
    common::Status openOwnLink(SerialLink &link) const;
    void wait(int ms);
    void writeEnded(const QString &reason);
    void progress(int words);
    common::Status release();
    // Releases word 0. When that fails it crosses the step (none for -1)
    // and, after the unit took the unlock value, shows that the unit may
    // still be unlocked.
    common::Status lockAgain(int step);

    TransferReporter &m_reporter;
    const TransferOptions &m_options;
    const bool m_transmit;
    SerialLink m_link;
    // Word 0 may have been touched: release it when the run ends.
    bool m_mustRelease = false;
    bool m_connected = false;
    // The unit answered the unlock value: it may hold it until released.
    bool m_unlockAnswered = false;
    bool m_writeBegan = false;
    int m_failedBlock = -1;
    QString m_writeError;
    int m_wordsDone = 0;
    int m_wordsTotal = 0;
};

} // namespace unitlink
