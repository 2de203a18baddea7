/*
 * Gives transfer tests a link to the simulated unit that opens without fixed waits, and puts known
 * contents into the unit's memory. The options capture the fixture, so they must not be used after
 * the test object is gone.
 */
#include "TransferFixture.h"

#include "common/ProgramSettingsValues.h"
#include "link/UnitAccess.h"
#include "setup/Setup.h"

unitlink::TransferOptions TransferTest::quickOptions()
{
    unitlink::TransferOptions o;
    o.openLink = [this](unitlink::SerialLink &link) {
        link.setSettings(QString::fromLatin1(unitlink::kUnitLineSettings));
        link.setPort(common::programsettings::getCommPort());
        link.setReplyTimeSource([this] { return replyMs(60); });
        link.setOptionB(1);
        link.setOptionC(1);
        const common::Status opened = link.open();
        link.setStatus(false);
        return opened;
    };
    o.waitBeforeOpenMs = 0;
    o.waitAfterHandshakeMs = 0;
    o.waitBeforeCloseMs = 0;
    return o;
}

void TransferTest::fillMemory()
{
    unitsim::Words words(unitsim::UnitModel::kWords);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = std::uint16_t(0x1000 + i);
    unit().setWords(0, words);
}

QList<unitlink::BlockSpan> TransferTest::runsOf(int function) const
{
    QList<unitlink::BlockSpan> runs;
    for (const auto &r : requestsOf(function)) {
        // A request extends the last run only if it starts exactly where that run ends. A repeated
        // block starts a new one: (0,125), (0,125) stays two runs, so a resend remains visible.
        if (!runs.isEmpty() && runs.last().address + runs.last().count == r.address)
            runs.last().count += r.count;
        else
            runs.append({r.address, r.count});
    }
    return runs;
}

void TransferTest::holdSetupOf(int major, int minor)
{
    unit().setFirmware(major, minor);
    setup::Setup blank;
    // The target firmware is set before encoding, so the image is made for the firmware the unit
    // reports.
    ASSERT_TRUE(blank.setTargetFirmware(QStringLiteral("%1.%2").arg(major).arg(minor)));
    unit().setWords(0, blank.encodeImage());
}
