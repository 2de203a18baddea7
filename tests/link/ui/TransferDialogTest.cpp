/*
 * Runs the transfer dialog against a simulated unit in both directions, and checks the dialog's
 * step pictures on their own. The transfer tests fill the unit's memory, give the dialog a
 * direction and a setup, show it and let the event loop turn until the dialog reports its end.
 * They then compare three things: what the dialog displays, what the setup holds and what stands
 * in the unit's memory. Direction and setup are set before the dialog is shown, because showing it
 * starts the transfer. Message boxes are recorded instead of opened, so a test can also prove that
 * none came up.
 */
#include "FakePageHost.h"
#include "TransferFixture.h"

#include "RecordedMessageBoxes.h"
#include "TestEnvironment.h"
#include "common/Messages.h"
#include "link/UnitMemoryMap.h"
#include "link/ui/StepPicture.h"
#include "link/ui/TransferDialog.h"
#include "setup/Setup.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

using unitlink::StepState;
using unitlink::ui::TransferDialog;

// The transfer dialog, offscreen, against the simulated unit.
class TransferWindow : public TransferTest {
protected:
    // The base fixture goes first. The message texts are needed because tests compare recorded
    // boxes with getMessageText(); a failed load ends the test before its body runs.
    void SetUp() override
    {
        TransferTest::SetUp();
        ASSERT_TRUE(loadMessageTexts());
    }
    // Only the options are replaced; the other hooks keep their defaults.
    TransferDialog::Hooks hooks()
    {
        TransferDialog::Hooks h;
        h.options = quickOptions();
        return h;
    }
    // Paced ten times the line speed: a block takes about half a second.
    void pace() { restart({.paced = true, .baud = 96000}); }
    // Returns false when the dialog has not ended within the time limit, so a stuck transfer fails
    // a test instead of hanging it. True says nothing about success, which callers check
    // separately.
    static bool runToEnd(TransferDialog &dialog)
    {
        dialog.show();
        return QTest::qWaitFor([&] { return dialog.hasEnded(); }, testenv::kHangMs);
    }
    // Looked up by object name, which must stay the same in the dialog. The one button reads
    // Cancel during a transfer and OK after it.
    static QPushButton *button(TransferDialog &d) { return d.findChild<QPushButton *>("okButton"); }

    // Must stay declared before the reference below, which binds to its list while the fixture is
    // built.
    RecordedMessageBoxes recorded_;
    QStringList &shown = recorded_.texts;
};

TEST_F(TransferWindow, AReceiveFillsTheSetupAndEndsWithItsSummary)
{
    // The unit reports major 6 and minor 53, which the transcript and the setup later show as
    // "6.53".
    holdSetupOf(6, 53);
    setup::Setup project;
    TransferDialog dialog(nullptr, hooks());
    dialog.setCommType(TransferDialog::Receive);
    dialog.setSkvObject(&project);
    EXPECT_EQ(dialog.windowTitle(), "Receiving Data...");
    EXPECT_EQ(dialog.helpTopic(), 18);
    EXPECT_EQ(button(dialog)->text(), "Cancel");
    ASSERT_TRUE(runToEnd(dialog));

    EXPECT_TRUE(dialog.success());
    EXPECT_EQ(dialog.buttonText(), "OK");
    for (int step = 0; step < unitlink::kTransferSteps; ++step)
        EXPECT_EQ(dialog.stepState(step), StepState::Done) << step;
    // Three heading lines (program version, unit version, port) come first; the summary of the
    // received setup starts at index 3.
    const QStringList lines = dialog.transcriptText().split("\r\n");
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Parvel Version: "));
    EXPECT_EQ(lines[1], "Control Unit Version: 6.53");
    EXPECT_EQ(lines[2], "Using commport 1");
    EXPECT_EQ(lines.mid(3),
              QStringList({"Operation Mode Auxiliary", "Engine Manufacturer Unknown", "No Switch Inputs",
                           "No Analog Inputs", "Nominal/Max Speed 0 RPM", "No Speed Relays", "No Relays"}));
    EXPECT_FALSE(dialog.transcriptText().endsWith("\r\n"));
    EXPECT_EQ(project.mainSettings().LastFirmwareVersion(), "6.53") << "recorded as received";
    // A zero handshake word means the unit has been released again.
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
    EXPECT_TRUE(shown.isEmpty());

    // Leaves a picture of the finished dialog one level above the binaries; a later run overwrites
    // it.
    const QString path = QDir(testenv::binDir()).absoluteFilePath(QStringLiteral("../transfer-receive.png"));
    EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
}

TEST_F(TransferWindow, ACancelDuringTheReadWaitsForTheBlockAndEndsUnsuccessful)
{
    // At full speed the read could be over before the test gets its click in.
    pace();
    holdSetupOf(6, 53);
    setup::Setup project;
    // The saved form stands for the whole setup, so one comparison at the end finds a change in
    // whatever part of it.
    const QByteArray before = project.saveBytes();
    TransferDialog dialog(nullptr, hooks());
    dialog.setCommType(TransferDialog::Receive);
    dialog.setSkvObject(&project);
    dialog.show();
    // Waits for the data step, so that the cancel falls into the running block and not into the
    // steps before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.stepState(unitlink::DataStep) == StepState::Working; },
                                testenv::kHangMs));

    EXPECT_FALSE(dialog.close()) << "no closing while the unit talks";
    EXPECT_TRUE(dialog.isVisible());
    // The click is only a request: the dialog stays up with a wait notice and its Cancel caption
    // until the block has come in.
    QTest::mouseClick(button(dialog), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.waitNoticeShown());
    EXPECT_EQ(dialog.buttonText(), "Cancel");

    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.hasEnded(); }, testenv::kHangMs));
    EXPECT_FALSE(dialog.success());
    EXPECT_EQ(dialog.buttonText(), "OK");
    EXPECT_FALSE(dialog.waitNoticeShown());
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
    EXPECT_FALSE(sim->portHeldOpen());
    EXPECT_EQ(project.saveBytes(), before) << "the setup is left as it was handed over";
    EXPECT_TRUE(dialog.close()) << "closes once the transfer has ended";
}

// Writing a 6.53 image takes 59 requests: Cancel stops after the one on the
// line, releases the unit and says it may hold a partly written setup.
TEST_F(TransferWindow, ACancelWhileWritingStopsBetweenTwoRequestsAndSaysWhatTheUnitMayHold)
{
    pace();
    unit().setFirmware(6, 53);
    setup::Setup project;
    // The setup is aimed at the same firmware the simulated unit reports.
    ASSERT_TRUE(project.setTargetFirmware("6.53"));
    TransferDialog dialog(nullptr, hooks());
    dialog.setCommType(TransferDialog::Transmit);
    dialog.setSkvObject(&project);
    dialog.show();
    // Once a write request is on record the unit's memory may have changed, which is what the
    // message checked below is about.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requestsOf(16).isEmpty(); }, testenv::kHangMs));
    QTest::mouseClick(button(dialog), Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.hasEnded(); }, testenv::kHangMs));
    EXPECT_FALSE(dialog.success());
    EXPECT_EQ(dialog.stepState(unitlink::DataStep), StepState::Failed);
    // Ten leaves room for requests that go out before the click takes effect, yet lies far below
    // the 59 of a full image.
    EXPECT_LT(requestsOf(16).size(), 10) << "not the whole block";
    // Comparing the whole list proves that this message came once and that no other box did.
    EXPECT_EQ(shown,
              QStringList{common::messages::getMessageText(unitlink::transfermessages::kPartlyWritten)});
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0) << "released";
    EXPECT_FALSE(sim->portHeldOpen());
    EXPECT_FALSE(dialog.touchPromptShown());
}

// Next service 0 is an interval the unit has switched off, not a running
// value to keep: a setup that enables it writes its own next service, and
// the summary names the interval. A running value stays the unit's.
TEST_F(TransferWindow, ATransmitEnablesAServiceIntervalTheUnitHeldSwitchedOffAndSaysSo)
{
    unit().setFirmware(6, 53);
    // Byte 39 of a record is the low byte of its word 19; bytes 40-41 its word 20.
    const auto recordWord = [](int record, int word) { return (3584 + 44 * record) / 2 + word; };
    // The low byte of word 19 counts ten-thousands and word 20 holds the rest: 3 and 1234 give
    // 31234.
    const auto nextServiceOf = [&](int record) {
        return (unit().word(recordWord(record, 19)) & 0xFF) * 10000 + unit().word(recordWord(record, 20));
    };
    // The inverse of nextServiceOf. For record 2 the words are (3584 + 88) / 2 + 19 = 1855 and
    // 1856, so 31234 puts 3 into the low byte of 1855 and 1234 into 1856. The high byte of word 19
    // belongs to something else and is kept.
    const auto setNextService = [&](int record, int next) {
        const int high = recordWord(record, 19);
        unit().setWords(
            high, {std::uint16_t((unit().word(high) & 0xFF00) | next / 10000), std::uint16_t(next % 10000)});
    };
    // Interval 1 is switched off in the unit and interval 2 is running, so one transmit covers
    // both cases.
    setNextService(1, 0);
    setNextService(2, 31234);
    setup::Setup project;
    auto service = project.serviceSettings();
    for (const int i : {1, 2})
        ASSERT_TRUE(service.SetEnabled(i, true));
    ASSERT_TRUE(service.SetText(1, "Oil change"));
    ASSERT_TRUE(service.SetNextServiceAt(1, 750));
    // This 900 must not reach the unit, whose running 31234 wins.
    ASSERT_TRUE(service.SetNextServiceAt(2, 900));
    ASSERT_TRUE(project.setTargetFirmware("6.53"));
    TransferDialog dialog(nullptr, hooks());
    dialog.setCommType(TransferDialog::Transmit);
    dialog.setSkvObject(&project);
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(dialog.success());
    EXPECT_EQ(nextServiceOf(1), 750) << "the setup's own value";
    EXPECT_EQ(nextServiceOf(2), 31234) << "the unit's running value";
    const QStringList lines = dialog.transcriptText().split("\r\n");
    // Joining the matching lines makes an unwanted line for interval 2 show up as a mismatch.
    EXPECT_EQ(lines.filter("Service ").join('|'),
              "Service 1 (Oil change) was disabled in the Control Unit: enabled, next service at 750 hours");
    EXPECT_TRUE(shown.isEmpty());
}

// Hiding and showing stands in for being covered. The comparison with a blank picture is needed
// too, since a picture that draws nothing would look the same before and after.
TEST_F(TransferWindow, AStepPictureShowsItsStateAgainAfterBeingCovered)
{
    unitlink::ui::StepPicture blank;
    blank.resize(16, 16);
    unitlink::ui::StepPicture picture;
    picture.resize(16, 16);
    for (const StepState state : {StepState::Working, StepState::Done, StepState::Failed}) {
        picture.setState(state);
        picture.show();
        const QImage before = picture.grab().toImage();
        picture.hide();
        picture.show();
        EXPECT_EQ(picture.grab().toImage(), before);
        EXPECT_NE(before, blank.grab().toImage());
    }
}

TEST_F(TransferWindow, AnImageTheSetupCannotTakeLeavesTheSetupAsItWas)
{
    unit().setFirmware(6, 53);
    fillMemory(); // no setup's image: its collection slots name entries out of place
    setup::Setup project;
    const QByteArray before = project.saveBytes();
    TransferDialog dialog(nullptr, hooks());
    dialog.setCommType(TransferDialog::Receive);
    dialog.setSkvObject(&project);
    ASSERT_TRUE(runToEnd(dialog));
    EXPECT_FALSE(dialog.success());
    // One box, opening with message 406; the size check below shows that text was added to the
    // bare message.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(common::messages::getMessageText(406, QString()).trimmed()))
        << shown[0].toStdString();
    EXPECT_GT(shown[0].size(), common::messages::getMessageText(406, QString()).size()) << "names the reason";
    EXPECT_EQ(project.saveBytes(), before);
    // Just the three heading lines; a successful receive would add its summary from the fourth on.
    EXPECT_EQ(dialog.transcriptText().split("\r\n").size(), 3) << "no summary";
    EXPECT_EQ(unit().word(unitlink::kHandshakeWord), 0);
}

} // namespace
