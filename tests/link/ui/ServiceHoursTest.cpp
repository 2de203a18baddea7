/*
 * Drives the service hours dialog and the functions beneath it against a simulated unit. A fixture
 * test first puts four records into the unit's memory, then makes a dialog whose init reads them,
 * edits rows, and calls accept or clicks OK. Results are judged in two places: the raw words left
 * in the unit, read back as bytes, and the message box texts the recorder collects. Faults are set
 * before init to spoil the read, or after it to spoil the write alone. The last test needs no unit
 * and checks the limits of the editing functions directly.
 */
#include "SimulatedUnitFixture.h"

#include "Screenshot.h"

#include "FakePageHost.h"
#include "RecordedMessageBoxes.h"
#include "TestEnvironment.h"
#include "common/Messages.h"
#include "link/ServiceBlock.h"
#include "link/UnitConstants.h"
#include "link/UnitMemoryMap.h"
#include "link/ui/ServiceHoursDialog.h"
#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

using unitlink::kServiceBlockWord;
using unitlink::SerialLink;

// The service block in the simulated unit and the dialog that edits it.
class ServiceHours : public SimulatedUnitTest {
protected:
    void SetUp() override
    {
        SimulatedUnitTest::SetUp();
        // A failed load is fatal here, so googletest skips the test body instead of comparing
        // against absent texts.
        ASSERT_TRUE(loadMessageTexts());
    }

    // Record i: text, next service at (byte 39, bytes 40-41), interval.
    void putRecord(int i, const QByteArray &text, int tenThousands, int remainder, int interval)
    {
        // Zero filling puts a NUL behind any text shorter than 38 bytes, and the reader cuts the
        // text there.
        QByteArray bytes(unitlink::kServiceRecordBytes, '\0');
        // A different first byte for each record makes a swapped or overwritten record show up in
        // the byte comparisons.
        bytes[0] = char(0xA0 + i);
        // The text may fill bytes 1 to 38; a longer one is cut so that it cannot run into the
        // reading at byte 39.
        for (int k = 0; k < text.size() && k < 38; ++k)
            bytes[1 + k] = text[k];
        // The reading is split in base 10000: 123456 is stored as 12 here and 3456 in the next two
        // bytes, high byte first (0x0D, 0x80).
        bytes[39] = char(tenThousands);
        bytes[40] = char(remainder >> 8);
        bytes[41] = char(remainder & 0xFF);
        bytes[42] = char(interval >> 8);
        bytes[43] = char(interval & 0xFF);
        // Two bytes make one word, the first in the high half: 0xA0 and 'O' give 0xA04F. The casts
        // to an unsigned byte stop a negative char such as 0xA0 from spreading its sign over the
        // other half.
        for (int w = 0; w < unitlink::kServiceRecordBytes / 2; ++w)
            unit().setWord(kServiceBlockWord + i * 22 + w,
                           std::uint16_t(std::uint8_t(bytes[2 * w]) << 8 | std::uint8_t(bytes[2 * w + 1])));
    }
    void putFourRecords()
    {
        // The four readings cover both parts filled, zero (which counts as disabled), the
        // remainder alone and the ten-thousands alone.
        putRecord(0, "OIL", 12, 3456, 250);
        putRecord(1, "FILTER  ", 0, 0, 500);
        putRecord(2, "BELTS", 0, 900, 1000);
        putRecord(3, "VALVES", 2, 0, 2000);
    }
    // Undoes the packing of putRecord: 22 words from the record's start become 44 bytes, so byte
    // offsets here match those used there.
    QByteArray recordBytes(int i)
    {
        QByteArray bytes;
        for (std::uint16_t w : unit().words(kServiceBlockWord + i * 22, 22)) {
            bytes.append(char(w >> 8));
            bytes.append(char(w & 0xFF));
        }
        return bytes;
    }

    setup::Setup project;
    RecordedMessageBoxes recorded;
    // A reference to the recorder's own list, so clearing it between steps also clears what was
    // recorded.
    QStringList &shown = recorded.texts;
};

TEST_F(ServiceHours, RecordsShowTheirTextIntervalAndNextService)
{
    putFourRecords();
    const auto block = unitlink::readServiceBlock();
    ASSERT_TRUE(block) << block.error().toStdString();
    const auto records = unitlink::serviceRecords(block.value());
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0].next, 123456);
    EXPECT_EQ(unitlink::serviceRecordCaption(records[0]), "Message: OIL - Every 250 hours");
    EXPECT_EQ(unitlink::serviceRecordToolTip(records[0]), "Current Control Unit setting: 123456 hours");
    EXPECT_EQ(unitlink::serviceRecordCaption(records[1]), "Message: FILTER - Every 500 hours (Disabled)")
        << "cut at the NUL, blanks trimmed";
    EXPECT_EQ(unitlink::serviceRecordToolTip(records[1]), "Disabled in Control Unit!");
    EXPECT_EQ(records[2].next, 900);
    EXPECT_EQ(records[3].next, 20000);
}

TEST_F(ServiceHours, DialogShowsTheUnitsValuesAndDisablesOffRecords)
{
    putFourRecords();
    unitlink::ui::ServiceHoursDialog dialog;
    dialog.init(project);
    EXPECT_EQ(dialog.windowTitle(), "Set Service Hours");
    EXPECT_EQ(dialog.rowCheck(0)->text(), "Message: OIL - Every 250 hours");
    EXPECT_EQ(dialog.rowNumber(0)->value(), 123456.0);
    EXPECT_TRUE(dialog.rowCheck(0)->isEnabled());
    // Record 1 has the reading 0. Its box cannot be ticked by the user, which keeps a disabled
    // service from being switched on here.
    EXPECT_FALSE(dialog.rowCheck(1)->isEnabled());
    EXPECT_TRUE(dialog.rowCheck(1)->text().endsWith(" (Disabled)"));
    EXPECT_EQ(dialog.rowNumber(1)->toolTip(), "Disabled in Control Unit!");
    EXPECT_FALSE(dialog.rowNumber(0)->isEnabled()) << "editable only while ticked";
    dialog.rowCheck(0)->setChecked(true);
    EXPECT_TRUE(dialog.rowNumber(0)->isEnabled());
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    saveScreenshot(dialog, "servicehours");
}

TEST_F(ServiceHours, WritingATickedRowChangesOnlyItsNextServiceAndReleasesTheUnit)
{
    putFourRecords();
    // Taken before the dialog exists, so that the comparison covers its reading as well as its
    // writing.
    QByteArray before[4];
    for (int i = 0; i < 4; ++i)
        before[i] = recordBytes(i);
    unitlink::ui::ServiceHoursDialog dialog;
    dialog.init(project);
    dialog.rowCheck(0)->setChecked(true);
    dialog.rowNumber(0)->setValue(50000);
    dialog.rowNumber(3)->setValue(77777); // not ticked: not written
    // Without show, the later check that the dialog is no longer visible would pass even if accept
    // had not closed it.
    dialog.show();
    dialog.accept();
    EXPECT_EQ(shown, QStringList({"Settings changed"}));
    EXPECT_FALSE(dialog.isVisible());

    const QByteArray after = recordBytes(0);
    // 50000 splits into 5 times 10000 and a remainder of 0, so byte 39 becomes 5 and bytes 40 and
    // 41 become 0.
    EXPECT_EQ(std::uint8_t(after[39]), 5);
    EXPECT_EQ(after[40], 0);
    EXPECT_EQ(after[41], 0);
    // Bytes 0 to 38 hold the marker and the text, bytes 42 and 43 the interval; both must survive
    // the edit.
    EXPECT_EQ(after.left(39), before[0].left(39));
    EXPECT_EQ(after.mid(42), before[0].mid(42));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(recordBytes(i), before[i]) << "record " << i;
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
}

// The readings the unit takes are the limits of the setup's next-service
// member; a typed reading outside them is refused at OK and nothing is written.
TEST_F(ServiceHours, ATypedReadingOutsideTheNextServiceLimitsIsRefused)
{
    putFourRecords();
    const QByteArray before = recordBytes(0);
    unitlink::ui::ServiceHoursDialog dialog;
    dialog.init(project);
    dialog.show();
    QTest::mouseClick(dialog.rowCheck(0), Qt::LeftButton);
    pagekit::NumberBox *box = dialog.rowNumber(0);
    // One below the lowest and one above the highest accepted reading. The dialog stays open after
    // a refusal, so the second value is typed into the same box.
    for (const char *typed : {"0", "1000001"}) {
        shown.clear();
        box->setFocus();
        // Selecting all first makes the typed digits replace the old reading instead of being
        // added to 123456.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, typed);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        EXPECT_EQ(shown, QStringList({"The new reading must lie between 1 and 1000000 hours."})) << typed;
        EXPECT_TRUE(dialog.isVisible()) << typed;
        EXPECT_EQ(recordBytes(0), before) << typed;
    }
}

TEST_F(ServiceHours, ARefusedUnlockKeepsTheDialogOpenAndReleasesWordZero)
{
    putFourRecords();
    const QByteArray before = recordBytes(0);
    unitlink::ui::ServiceHoursDialog dialog;
    dialog.init(project);
    dialog.rowCheck(0)->setChecked(true);
    dialog.rowNumber(0)->setValue(50000);
    dialog.show();
    // Set after init, so the block has been read and the refusal meets the write alone.
    setFaults([](unitsim::Faults &f) { f.refuseUnlock = true; });
    dialog.accept();
    EXPECT_EQ(shown, QStringList({"Settings not changed!"}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.rowNumber(0)->value(), 50000.0) << "the edited values stay";
    EXPECT_EQ(recordBytes(0), before);
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
}

// The release of word 0 is asked again when the unit does not hear it; a
// block written when the line is gone before the release is no success:
// the message says the unit may still be unlocked, and the dialog stays
// open so that OK can lock it.
TEST_F(ServiceHours, AWriteIsASuccessOnlyOnceTheUnitIsLockedAgain)
{
    // One complete edit of row 0 on fresh records. Visibility is read before the dialog goes out
    // of scope and tells whether OK closed it.
    const auto writeRow0 = [this] {
        putFourRecords();
        unitlink::ui::ServiceHoursDialog dialog;
        dialog.init(project);
        dialog.show();
        QTest::mouseClick(dialog.rowCheck(0), Qt::LeftButton);
        dialog.rowNumber(0)->setValue(50000);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        return dialog.isVisible();
    };
    writeRow0();
    // The undisturbed run above serves to find the release: the last single-register write
    // (function 6) to the handshake word. Its index places the faults below, which works because a
    // repeated run sends the same requests up to that point.
    const int release = lastRequestIndex(
        [](const unitsim::Request &r) { return r.function == 6 && r.address == unitlink::kHandshakeWord; });
    ASSERT_GE(release, 0);
    for (const bool lineGone : {false, true}) {
        SCOPED_TRACE(lineGone ? "line gone before the release" : "first release unheard");
        restart({});
        shown.clear();
        setFaults([&](unitsim::Faults &f) {
            // Requests count from 0, so with the release at index n, vanishing after n requests
            // lets the block through and loses the release itself.
            if (lineGone)
                f.vanishAfterRequests = release;
            else
                f.unheardFrom = release;
        });
        const bool stillOpen = writeRow0();
        EXPECT_EQ(std::uint8_t(recordBytes(0)[39]), 5) << "the block was written";
        if (!lineGone) {
            EXPECT_EQ(shown, QStringList({"Settings changed"}));
            EXPECT_FALSE(stillOpen);
            EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0) << "asked again, the unit heard it";
        } else {
            EXPECT_EQ(shown,
                      QStringList({common::messages::getMessageText(
                          unitlink::lockmessages::kChangedButUnlocked, "The service hours were changed")}));
            EXPECT_TRUE(stillOpen);
            // The unit took the unlock value and did not hear the release, which is why the
            // message must warn and the dialog must stay.
            EXPECT_EQ(unit().word(unitlink::kHandshakeWord), unitlink::unitConstants().unlockValue);
        }
    }
}

TEST_F(ServiceHours, ABlockThatWasNotReadIsNeverWritten)
{
    putFourRecords();
    // Silent before init, so the dialog has no block to edit and its rows keep their plain
    // caption.
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    unitlink::ui::ServiceHoursDialog dialog;
    dialog.init(project);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.rowCheck(0)->text(), "Adjust");
    EXPECT_FALSE(dialog.rowCheck(0)->isEnabled());

    setFaults([](unitsim::Faults &f) { f.silent = false; });
    unit().clearRequests();
    // Called directly, past the disabled OK button: accept itself must refuse, even though the
    // unit would answer again by now.
    dialog.accept();
    // Functions 6 and 16 are the Modbus writes of one and of several registers.
    EXPECT_TRUE(requestsOf(6).isEmpty() && requestsOf(16).isEmpty()) << "nothing written";
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ServiceHours, NoUnitAtOkShowsMessage140AndKeepsTheDialog)
{
    putFourRecords();
    unitlink::ui::ServiceHoursDialog dialog;
    dialog.init(project);
    dialog.show();
    setFaults([](unitsim::Faults &f) { f.silent = true; });
    dialog.accept();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Error! Unable to find Control Unit!"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(ServiceBlockEdit, ValuesOutsideTheUnitsRangeAndShortBlocksAreRefused)
{
    const SerialLink::Words block(unitlink::kServiceBlockWords, 0);
    // Both limits are inclusive: record 3 is the last of four and 1000000 the highest reading. The
    // next two lines go one step past each, and the last two pass a block of 10 words, too short
    // to hold the records.
    EXPECT_TRUE(unitlink::withNextService(block, 3, 1000000));
    EXPECT_FALSE(unitlink::withNextService(block, 0, 1000001));
    EXPECT_FALSE(unitlink::withNextService(block, 4, 1));
    EXPECT_FALSE(unitlink::withNextService(SerialLink::Words(10, 0), 0, 1));
    EXPECT_FALSE(unitlink::writeServiceBlock(SerialLink::Words(10, 0)));
}

} // namespace
