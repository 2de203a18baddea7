#include "TransferSteps.h"
#include "TransferTranscript.h"
#include "UnitAccess.h"
#include "UnitConstants.h"
#include "UnitMemoryMap.h"
#include "UnitRoutines.h"
#include "common/Messages.h"
#include "setup/FirmwareTable.h"
#include "setup/ServiceRecord.h"

namespace unitlink {

namespace {

namespace image = setup::image;

// The transfer reads the service records up to the last next-service value.
constexpr int kServiceWordsRead = image::kServiceBytesThroughLastNext / 2;

// Hides the touch prompt again on every way out.
class TouchPrompt {
public:
    explicit TouchPrompt(TransferReporter &reporter) : m_reporter(reporter)
    {
        m_reporter.showTouchPrompt(true);
    }
    ~TouchPrompt() { hide(); }
    void hide()
    {
        if (m_shown)
            m_reporter.showTouchPrompt(false);
        m_shown = false;
    }

private:
    TransferReporter &m_reporter;
    bool m_shown = true;
};

std::uint8_t byteAt(const setup::SetupImage &words, int byte)
{
    const std::uint16_t word = words[std::size_t(byte / 2)];
    return std::uint8_t(byte % 2 == 0 ? word >> 8 : word & 0xFF);
}

void setByteAt(setup::SetupImage &words, int byte, std::uint8_t value)
{
    std::uint16_t &word = words[std::size_t(byte / 2)];
    word = byte % 2 == 0 ? std::uint16_t((word & 0x00FF) | (value << 8))
                         : std::uint16_t((word & 0xFF00) | value);
}

bool unitAnswersButNotReady()
{
    SerialLink link;
    if (!openUnitLink(link, LinkUse::OneOperation) || !link.probe(SerialLink::kProbeUnit))
        return false;
    const auto state = link.readParameter(EngineState);
    return state && state.value() != 0;
}

// The unit's password first, then the setup's when it differs; false when
// a prompt was cancelled or failed three times.
bool askPasswords(TransferSession &session, const QString &unitPassword, const QString &setupPassword)
{
    using namespace transcriptlines;
    TransferReporter &reporter = session.reporter();
    const auto refused = [&](int answer, const char *wrongLine) {
        reporter.appendLine(QString::fromLatin1(answer == 2 ? kCancelledByUser : wrongLine));
        session.fail(ConnectStep, QString());
        return false;
    };
    const bool unitAsked = !unitPassword.isEmpty();
    if (unitAsked) {
        const int answer =
            reporter.askPassword(unitPassword, QStringLiteral("Type password stored in the Control Unit"));
        if (answer != 1)
            return refused(answer, kUnitPasswordWrong);
        reporter.appendLine(QString::fromLatin1(kUnitPasswordOk));
    }
    if (!setupPassword.isEmpty() && setupPassword == unitPassword) {
        reporter.completeLine(QString::fromLatin1(kUnitAndSetupPassword));
        return true;
    }
    if (unitAsked)
        reporter.completeLine(QString::fromLatin1(kUnitPasswordOnly));
    if (setupPassword.isEmpty())
        return true;
    const int answer =
        reporter.askPassword(setupPassword, QStringLiteral("Type password stored in your setup"));
    if (answer != 1)
        return refused(answer, kSetupPasswordWrong);
    reporter.appendLine(QString::fromLatin1(kSetupPasswordOk));
    return true;
}

bool allZero(const setup::SetupImage &words, int firstByte, int bytes)
{
    for (int b = firstByte; b < firstByte + bytes; ++b)
        if (byteAt(words, b) != 0)
            return false;
    return true;
}

// Copies the unit's own running values into block 1 (which starts at word
// 0): its counter block (engine-hours setting) always, and the next-service
// values of the intervals that keep counting unless the setup overwrites
// them. A next service of 0 is an interval the unit has switched off, not a
// running value: the setup enables it, so its own value goes in, and the
// interval is named in the outcome. Nothing is written when the unit's
// values cannot be read: writing the setup's own would overwrite the unit's
// counters blindly.
common::Status keepUnitValues(TransferSession &session, const TransmitInput &input, WordBlock &block1,
                              std::vector<int> &enabledInUnit)
{
    const auto counters = session.readWords(kCounterBlockWord, kCounterBlockWords);
    if (!counters)
        return common::Status::fail(QStringLiteral("the unit's counters could not be read: ") +
                                    counters.error());
    if (!setup::image::keepUnitCounterBlock(block1.words, counters.value()))
        return common::Status::fail(QStringLiteral("the image holds no counter block"));
    if (input.overwriteCounters)
        return common::Status::ok();
    const auto service = session.readWords(kServiceBlockWord, kServiceWordsRead);
    if (!service)
        return common::Status::fail(QStringLiteral("the unit's service counters could not be read: ") +
                                    service.error());
    for (int i = 0; i < int(input.keepNextService.size()); ++i) {
        if (!input.keepNextService[std::size_t(i)])
            continue;
        const int next = image::serviceBlockOffset(i, image::kServiceNextByte);
        if (allZero(service.value(), next, image::kServiceNextBytes)) {
            if (!allZero(block1.words, image::serviceImageByte(i, image::kServiceNextByte),
                         image::kServiceNextBytes))
                enabledInUnit.push_back(i);
            continue;
        }
        for (int b = 0; b < image::kServiceNextBytes; ++b)
            setByteAt(block1.words, image::serviceImageByte(i, image::kServiceNextByte) + b,
                      byteAt(service.value(), next + b));
    }
    return common::Status::ok();
}

// Where the write step stood when it failed (debug mode): 10 taking over
// the unit's counters, 11 writing block 1, 12 writing block 2.
enum WritePosition : int { KeepingCounters = 10, WritingBlock1 = 11, WritingBlock2 = 12 };

// Debug mode: the write step's error lines, where it stood, the link's
// error, and the sizes of the two blocks it worked with.
void appendWriteErrorLines(TransferSession &session, int position, const QString &reason,
                           const QList<WordBlock> &blocks)
{
    if (!session.options().debugMode)
        return;
    TransferReporter &reporter = session.reporter();
    reporter.appendLine(QStringLiteral("ipos=%1").arg(position));
    reporter.appendLine(QStringLiteral("Error: %1 - %2").arg(session.link().lastError()).arg(reason));
    reporter.appendLine(
        QStringLiteral("Block 2 array highest index: ") +
        (blocks.size() > 1 ? QString::number(blocks[1].words.size() - 1) : QStringLiteral("none")));
    reporter.appendLine(QStringLiteral("Image array highest index: %1 want : %2")
                            .arg(blocks.first().words.size() - 1)
                            .arg(setup::firmware::areaWords(setup::Area::Fw652).word));
}

} // namespace

TransferOutcome runTransmit(TransferReporter &reporter, const TransferOptions &options,
                            const TransmitInput &input)
{
    TransferOutcome outcome;
    TransferSession session(reporter, options, true);
    const QString firmware = session.readUnitVersion();
    outcome.unitVersion = firmware;
    if (session.cancelled() || !session.firmwareKnown(firmware))
        return outcome;
    if (!input.imageFirmware.isEmpty() && input.imageFirmware != firmware) {
        session.fail(OpenStep, QStringLiteral("the setup was prepared for firmware %1, the unit has %2")
                                   .arg(input.imageFirmware, firmware));
        reporter.showMessage(transfermessages::kFirmwareChanged,
                             common::messages::Critical | common::messages::OkOnly);
        return outcome;
    }
    const bool passwords = setup::firmware::has(setup::firmware::Feature::UnitPasswords, firmware);
    QString unitPassword;
    if (passwords) {
        const auto stored = session.readUnitPassword();
        if (!stored) {
            reporter.trace(QStringLiteral("The unit's password could not be read: ") + stored.error());
            session.fail(OpenStep, QStringLiteral("the unit's password could not be read"));
            return outcome;
        }
        unitPassword = stored.value();
    }
    if (session.cancelled() || !session.openPort())
        return outcome;
    if (session.cancelled()) {
        session.fail(ConnectStep, QStringLiteral("cancelled"));
        return outcome;
    }
    if (!session.connectUnit(false)) {
        const auto notReady =
            options.unitAnswersButNotReady ? options.unitAnswersButNotReady : unitAnswersButNotReady;
        if (!session.cancelled() && notReady())
            reporter.showMessage(transfermessages::kNotReady,
                                 common::messages::Information | common::messages::OkOnly);
        return outcome;
    }
    if (session.cancelled()) {
        session.fail(ConnectStep, QStringLiteral("cancelled"));
        return outcome;
    }
    if (passwords && !askPasswords(session, unitPassword, input.setupPassword))
        return outcome;

    TouchPrompt touch(reporter);
    reporter.trace(QStringLiteral("------------ Save Setup to Torvo ------------"));
    reporter.showStep(DataStep, StepState::Working, QString());
    QList<WordBlock> blocks = writeBlocks(input.image, firmware, input.noDiagnose);
    // Block 1 starts at the handshake word: it carries the unlock value, so
    // writing it keeps the unit unlocked until the finish releases it.
    blocks.first().words[kHandshakeWord] = unitConstants().unlockValue;
    if (const common::Status kept = keepUnitValues(session, input, blocks.first(), outcome.serviceEnabled);
        !kept) {
        appendWriteErrorLines(session, KeepingCounters, kept.error(), blocks);
        session.fail(DataStep, kept.error());
        return outcome;
    }
    if (!session.writeImage(blocks)) {
        if (session.failedBlock() >= 0)
            appendWriteErrorLines(session, session.failedBlock() == 0 ? WritingBlock1 : WritingBlock2,
                                  session.writeError(), blocks);
        return outcome;
    }
    reporter.trace(QStringLiteral("------------ Save Setup to Torvo End ------------"));
    const auto cancelledAfterWriting = [&session](int step) {
        session.fail(step, QStringLiteral("cancelled"));
        session.showPartlyWritten();
    };
    if (session.cancelled()) {
        cancelledAfterWriting(VerifyStep);
        return outcome;
    }

    reporter.trace(QStringLiteral("------------ Verify Setup Saved ------------"));
    const bool verified = session.verifyImage(blocks);
    reporter.trace(QStringLiteral("------------ Verify Setup Saved End ------------"));
    if (session.cancelled() && !verified) {
        cancelledAfterWriting(FinishStep);
        return outcome;
    }
    touch.hide();
    if (!session.finishTransfer())
        return outcome;
    // A cancel that comes once the setup was verified stops nothing: the
    // unit holds the whole new setup, and the transmit is done.
    if (session.cancelled() && verified)
        reporter.appendLine(QString::fromLatin1(transcriptlines::kCancelledTooLate));
    outcome.success = verified;
    return outcome;
}

} // namespace unitlink
