#include "TransferSteps.h"

#include "UnitAccess.h"
#include "UnitConstants.h"
#include "UnitMemoryMap.h"
#include "UnitRoutines.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "setup/FirmwareTable.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace unitlink {

namespace {

int totalWords(const QList<BlockSpan> &spans)
{
    int n = 0;
    for (const BlockSpan &s : spans)
        n += s.count;
    return n;
}

QList<BlockSpan> spansOf(const QList<WordBlock> &blocks)
{
    QList<BlockSpan> spans;
    for (const WordBlock &b : blocks)
        spans.append({b.address, int(b.words.size())});
    return spans;
}

} // namespace

TransferSession::TransferSession(TransferReporter &reporter, const TransferOptions &options, bool transmit)
    : m_reporter(reporter), m_options(options), m_transmit(transmit)
{
}

TransferSession::~TransferSession()
{
    // Tried on every way out. The step that failed has said why; when the
    // release fails too, the run also says that the unit may still be
    // unlocked.
    (void)lockAgain(-1);
}

common::Status TransferSession::release()
{
    common::Status released = common::Status::ok();
    if (m_mustRelease && m_link.isOpen()) {
        // A unit that took part is asked again when the release (and its
        // retries) got no reply: left unlocked it takes writes from anyone.
        // A unit that never answered is not waited for that long.
        released = releaseUnit(m_link, m_connected || m_unlockAnswered ? kReleaseTries : 1);
    }
    m_mustRelease = false;
    m_link.close();
    return released;
}

common::Status TransferSession::lockAgain(int step)
{
    const common::Status released = release();
    if (released)
        return released;
    if (step >= 0)
        fail(step, QStringLiteral("the unit could not be released: ") + released.error());
    // Only a unit that took the unlock value can still hold it; a receive
    // never writes it.
    if (m_unlockAnswered) {
        m_reporter.trace(QStringLiteral("Word 0 was not released: ") + released.error());
        m_reporter.showMessage(transfermessages::kMayBeUnlocked,
                               common::messages::Critical | common::messages::OkOnly);
        m_unlockAnswered = false;
    }
    return released;
}

void TransferSession::wait(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void TransferSession::fail(int step, const QString &reason)
{
    m_reporter.showStep(step, StepState::Failed, reason);
    if (!reason.isEmpty())
        m_reporter.trace(QStringLiteral("Step %1 failed: %2").arg(step).arg(reason));
}

void TransferSession::progress(int words)
{
    m_wordsDone += words;
    m_reporter.blockProgress(m_wordsDone, m_wordsTotal);
}

common::Status TransferSession::openOwnLink(SerialLink &link) const
{
    return m_options.openLink ? m_options.openLink(link) : openUnitLink(link, LinkUse::Transfer);
}

QString TransferSession::readUnitVersion()
{
    QString version;
    if (m_options.readUnitVersion) {
        version = m_options.readUnitVersion();
    } else if (common::programsettings::getCommPort() != 0) {
        SerialLink link;
        if (openOwnLink(link))
            version = readFirmwareVersion(link);
    }
    if (version.isEmpty())
        version = QString::fromLatin1(kNoVersion);
    m_reporter.appendLine(QStringLiteral("Control Unit Version: ") + version);
    return version;
}

bool TransferSession::firmwareKnown(const QString &firmware)
{
    if (setup::firmware::known(firmware))
        return true;
    // A version the firmware table cannot place ("0.0") tells no more than
    // none: the image's layout and the password check depend on it.
    fail(OpenStep,
         firmware == QLatin1String(kNoVersion)
             ? QStringLiteral("the unit did not tell its firmware version")
             : QStringLiteral("the unit's firmware version %1 is not one this program knows").arg(firmware));
    m_reporter.showMessage(m_transmit ? transfermessages::kFirmwareUnknownTransmit
                                      : transfermessages::kFirmwareUnknownReceive,
                           common::messages::Critical | common::messages::OkOnly);
    return false;
}

common::Result<QString> TransferSession::readUnitPassword()
{
    if (m_options.readUnitPassword)
        return m_options.readUnitPassword();
    SerialLink link;
    if (const common::Status opened = openOwnLink(link); !opened)
        return common::Result<QString>::fail(opened.error());
    const auto words = link.readWords(kUnitPasswordWord, kUnitPasswordWords);
    if (!words)
        return common::Result<QString>::fail(words.error());
    return common::Result<QString>::ok(unitPasswordText(words.value()));
}

bool TransferSession::openPort()
{
    m_reporter.showStep(OpenStep, StepState::Working, QString());
    wait(m_options.waitBeforeOpenMs);
    if (cancelled() || m_link.isOpen()) {
        fail(OpenStep, QString());
        return false;
    }
    if (common::programsettings::getCommPort() == 0) {
        fail(OpenStep, QStringLiteral("no port is configured"));
        return false;
    }
    const common::Status opened =
        m_options.openLink ? m_options.openLink(m_link) : openUnitLink(m_link, LinkUse::Transfer);
    if (!opened) {
        // The port step only sets the link up; a port that did not open is
        // a failed step all the same, as there is no line to talk on.
        fail(OpenStep, opened.error());
        return false;
    }
    m_reporter.showStep(OpenStep, StepState::Done, QString());
    m_reporter.appendLine(QStringLiteral("Using commport %1").arg(m_link.port()));
    return true;
}

bool TransferSession::connectUnit(bool readOnly)
{
    m_reporter.showStep(ConnectStep, StepState::Working, QString());
    common::Status connected = common::Status::ok();
    if (readOnly) {
        const auto word0 = m_link.readWord(kHandshakeWord);
        connected = word0 ? common::Status::ok() : common::Status::fail(word0.error());
        // A receive leaves the unit locked as well, whatever it found.
        m_mustRelease = word0.isOk();
    } else {
        const UnitConstants constants = unitConstants();
        m_mustRelease = true;
        connected = m_link.writeWord(kHandshakeWord, constants.unlockValue);
        m_unlockAnswered = connected.isOk();
        std::uint16_t readBack = 0;
        if (connected) {
            const auto word0 = m_link.readWord(kHandshakeWord);
            connected = word0 ? common::Status::ok() : common::Status::fail(word0.error());
            readBack = word0.valueOr(0);
        }
        if (connected && readBack == constants.unlockValue) {
            wait(m_options.waitAfterHandshakeMs);
        } else if (connected) {
            connected = common::Status::fail(QStringLiteral("the unit did not unlock"));
            if (m_link.writeWord(kHandshakeWord, constants.secondHandshakeValue))
                (void)m_link.readWord(kHandshakeWord);
        }
    }
    if (!connected) {
        fail(ConnectStep, connected.error());
        (void)lockAgain(-1);
        return false;
    }
    m_connected = true;
    m_reporter.showStep(ConnectStep, StepState::Done, QString());
    return true;
}

common::Result<setup::SetupImage> TransferSession::readWords(int address, int count)
{
    setup::SetupImage words;
    words.reserve(std::size_t(count));
    for (int done = 0; done < count;) {
        const int n = std::min(SerialLink::kMaxReadWords, count - done);
        auto part = m_link.readWords(address + done, n);
        if (!part)
            return common::Result<setup::SetupImage>::fail(part.error());
        words.insert(words.end(), part.value().begin(), part.value().end());
        done += n;
        progress(n);
    }
    return common::Result<setup::SetupImage>::ok(std::move(words));
}

bool TransferSession::readImage(const QList<BlockSpan> &spans, QList<WordBlock> &blocks)
{
    m_reporter.showStep(DataStep, StepState::Working, QString());
    m_wordsDone = 0;
    m_wordsTotal = totalWords(spans);
    blocks.clear();
    for (const BlockSpan &span : spans) {
        if (!blocks.isEmpty() && cancelled()) {
            fail(DataStep, QStringLiteral("cancelled"));
            return false;
        }
        auto words = readWords(span.address, span.count);
        if (!words) {
            fail(DataStep, words.error());
            return false;
        }
        blocks.append({span.address, std::move(words.value())});
    }
    m_reporter.showStep(DataStep, StepState::Done, QString());
    return true;
}

bool TransferSession::writeImage(const QList<WordBlock> &blocks)
{
    m_wordsDone = 0;
    m_wordsTotal = totalWords(spansOf(blocks));
    m_failedBlock = -1;
    for (int b = 0; b < blocks.size(); ++b) {
        const WordBlock &block = blocks[b];
        const int count = int(block.words.size());
        for (int done = 0; done < count;) {
            // A cancel is taken between two requests: the whole image takes
            // some ten seconds on the line.
            if (cancelled()) {
                writeEnded(QStringLiteral("cancelled"));
                return false;
            }
            const int n = std::min(SerialLink::kMaxWriteWords, count - done);
            const SerialLink::Words part(block.words.begin() + done, block.words.begin() + done + n);
            m_writeBegan = true;
            if (const common::Status written = m_link.writeBlock(block.address + done, part); !written) {
                m_failedBlock = b;
                m_writeError = written.error();
                writeEnded(written.error());
                return false;
            }
            done += n;
            progress(n);
        }
    }
    m_reporter.showStep(DataStep, StepState::Done, QString());
    return true;
}

void TransferSession::writeEnded(const QString &reason)
{
    fail(DataStep, reason);
    showPartlyWritten();
}

void TransferSession::showPartlyWritten()
{
    // A request whose reply was lost may have been carried out: once one
    // went out, the unit may hold parts of both setups.
    if (m_writeBegan)
        m_reporter.showMessage(transfermessages::kPartlyWritten,
                               common::messages::Critical | common::messages::OkOnly);
}

bool TransferSession::verifyImage(const QList<WordBlock> &blocks)
{
    m_reporter.showStep(VerifyStep, StepState::Working, QString());
    m_wordsDone = 0;
    m_wordsTotal = totalWords(spansOf(blocks));
    // A transmit tells a difference (403) from a read-back that did not
    // come (the written setup could not be compared at all).
    const auto failed = [this](const QString &reason, int message) {
        if (m_transmit)
            m_reporter.showMessage(message, common::messages::Critical | common::messages::OkOnly);
        fail(VerifyStep, reason);
        return false;
    };
    for (const WordBlock &block : blocks) {
        const auto readBack = readWords(block.address, int(block.words.size()));
        if (!readBack)
            return failed(readBack.error(), refusedByUnit(m_link) ? transfermessages::kReadBackRefused
                                                                  : transfermessages::kReadBackLost);
        if (const int word = firstDifference(block, readBack.value()); word >= 0)
            return failed(QStringLiteral("word %1 differs").arg(word), transfermessages::kVerifyFailed);
    }
    m_reporter.showStep(VerifyStep, StepState::Done, QString());
    return true;
}

bool TransferSession::finishTransfer()
{
    m_reporter.showStep(FinishStep, StepState::Working, QString());
    if (!m_transmit)
        wait(m_options.waitBeforeCloseMs);
    // A unit left unlocked takes writes from anyone: no success without the release.
    if (!lockAgain(FinishStep))
        return false;
    m_reporter.showStep(FinishStep, StepState::Done, QString());
    return true;
}

} // namespace unitlink
