/*
 * Runs one receive through a TransferSession, from the version query to the closing step, and
 * leaves at the first step that fails or is cancelled. The version has to come first, since it
 * decides which spans are read and how the image is put together. success is set at the very end,
 * whereas version and image are filled in as soon as they are known.
 */
#include "TransferSteps.h"

namespace unitlink {

TransferOutcome runReceive(TransferReporter &reporter, const TransferOptions &options)
{
    TransferOutcome outcome;
    TransferSession session(reporter, options, false);
    const QString firmware = session.readUnitVersion();
    outcome.unitVersion = firmware;
    if (session.cancelled() || !session.firmwareKnown(firmware) || !session.openPort())
        return outcome;
    if (session.cancelled()) {
        session.fail(ConnectStep, QStringLiteral("cancelled"));
        return outcome;
    }
    if (!session.connectUnit(true) || session.cancelled())
        return outcome;

    reporter.trace(QStringLiteral("------------ Load Setup From Torvo ------------"));
    QList<WordBlock> blocks;
    if (!session.readImage(receiveSpans(firmware), blocks))
        return outcome;
    reporter.trace(QStringLiteral("------------ Load Setup From Torvo End ------------"));
    // Debug mode saves what was read, also when the verification then fails.
    outcome.image = assembleImage(blocks, firmware);

    if (session.cancelled())
        return outcome;
    reporter.trace(QStringLiteral("------------ Verify Setup Loaded ------------"));
    if (!session.verifyImage(blocks))
        return outcome;
    reporter.trace(QStringLiteral("------------ Verify Setup Loaded End ------------"));

    // Cancelling is asked about on both sides of the closing step, so a cancel during it does not
    // count as success.
    if (session.cancelled() || !session.finishTransfer() || session.cancelled())
        return outcome;
    outcome.success = true;
    return outcome;
}

} // namespace unitlink
