/*
 * Tests the windows for choosing and checking the unit's port, and the communication test command.
 * The window tests run without a unit: a fake port probe and hooks stand in for the machine, and
 * message boxes are answered by a seam that records them. The command test runs against the
 * simulated unit and counts how often the help dialog would have opened. The chosen port lives in
 * the program settings, which outlast a dialog, so tests set it before they build one and clean up
 * afterwards.
 */
#include "SimulatedUnitFixture.h"

#include "RecordedMessageBoxes.h"
#include "Screenshot.h"
#include "TestEnvironment.h"
#include "common/Messages.h"
#include "common/ProgramSettings.h"
#include "common/ProgramSettingsValues.h"
#include "link/CommPortList.h"
#include "link/ui/CommSetupDialog.h"
#include "link/ui/CommTestDialog.h"
#include "link/ui/CommunicationTestCommand.h"
#include "link/ui/UnitBackPicture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

using unitlink::ui::CommSetupDialog;

// Port list with fixed contents, so that the expected entries do not depend on the serial ports of
// the machine. A port can be listed without being usable, which is what the dialog marks with a
// star.
class FakeSerialPorts final : public unitlink::SerialPortProbe {
public:
    FakeSerialPorts()
    {
        // COM1 opens, COM2 does not, COM3..COM15 exist but do not open.
        for (int i = 0; i < 15; ++i)
            ports.append({QString("ttyS%1").arg(i), QString("/dev/ttyS%1").arg(i)});
        openable.insert("/dev/ttyS0");
    }
    QList<unitlink::SerialPortEntry> availablePorts() const override { return ports; }
    bool isUsable(const QString &device) const override { return openable.contains(device); }

    QList<unitlink::SerialPortEntry> ports;
    QSet<QString> openable;
};

class CommWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every box is answered with OK at once, so no test stops at a modal window. Text and
        // style are appended together and therefore share an index.
        presenterGuard = common::messages::messageBoxPresenterSeam().install(
            [this](const QString &text, std::uint32_t style) {
                shown << text;
                styles << style;
                return int(common::messages::Ok);
            });
    }
    void TearDown() override
    {
        // The port setting is shared by the tests in this process, so it is removed here rather
        // than left for the next one.
        common::programsettings::deleteValue(QString::fromLatin1(common::programsettings::names::CommPort));
    }
    CommSetupDialog::Hooks hooks(bool shift = false)
    {
        // The dialog gets a pointer to the fixture's own port list, so it must not outlive the
        // fixture. The Shift state is fixed per dialog and not read from the keyboard.
        return {[shift] { return shift; }, &ports};
    }
    static QLabel *warning(CommSetupDialog &d) { return d.findChild<QLabel *>("commErrorLabel"); }
    static QComboBox *combo(CommSetupDialog &d) { return d.findChild<QComboBox *>("commPortCombo"); }
    static QPushButton *ok(CommSetupDialog &d) { return d.findChild<QPushButton *>("okButton"); }

    FakeSerialPorts ports;
    QStringList shown;
    QList<std::uint32_t> styles;
    // Declared after the lists the presenter writes to, so it is destroyed before them.
    common::SeamGuard presenterGuard;
};

TEST_F(CommWindows, WithoutAPortNothingIsSelectedAndOkIsDisabled)
{
    common::programsettings::setCommPort(0);
    CommSetupDialog dialog(nullptr, hooks());
    EXPECT_EQ(dialog.windowTitle(), "Communication Setup");
    EXPECT_EQ(combo(dialog)->currentIndex(), -1);
    EXPECT_FALSE(ok(dialog)->isEnabled());
    EXPECT_TRUE(warning(dialog)->isHidden());
    // Of the 15 ports, COM11 to COM15 are dropped because they do not open. COM2 to COM10 do not
    // open either but stay in the list, which leaves 10 entries.
    EXPECT_EQ(combo(dialog)->count(), 10) << "ports above 10 that do not open are left out";

    dialog.show();
    const QString path = QDir(testenv::binDir()).absoluteFilePath(QStringLiteral("../commsetup.png"));
    EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
}

TEST_F(CommWindows, AMarkedEntryWarnsWithItsPortAndAnUnmarkedOneDoesNot)
{
    common::programsettings::setCommPort(1);
    CommSetupDialog dialog(nullptr, hooks());
    EXPECT_EQ(combo(dialog)->currentText(), "COM1   /dev/ttyS0");
    EXPECT_TRUE(warning(dialog)->isHidden());
    // The list starts with COM1 at index 0, so index 2 is COM3, which exists but does not open.
    combo(dialog)->setCurrentIndex(2);
    EXPECT_EQ(combo(dialog)->currentText(), "COM3   /dev/ttyS2   *");
    EXPECT_FALSE(warning(dialog)->isHidden());
    EXPECT_EQ(warning(dialog)->text(), "Commport COM3 does not appear to be available on your computer");
    saveScreenshot(dialog, "commsetup-marked");
    combo(dialog)->setCurrentIndex(0);
    EXPECT_TRUE(warning(dialog)->isHidden());
    EXPECT_TRUE(ok(dialog)->isEnabled());
}

TEST_F(CommWindows, AStoredHighPortThatDoesNotOpenIsListedOnlyWithShift)
{
    common::programsettings::setCommPort(15);
    CommSetupDialog without(nullptr, hooks(false));
    // The stored port has no entry to select here, so the dialog starts like one without a port
    // instead of falling back to another.
    EXPECT_EQ(combo(without)->currentIndex(), -1);
    CommSetupDialog with(nullptr, hooks(true));
    EXPECT_EQ(combo(with)->currentText(), "COM15   /dev/ttyS14   *");
    EXPECT_EQ(warning(with)->text(), "Commport COM15 does not appear to be available on your computer");
}

TEST_F(CommWindows, OkStoresTheChosenPortCancelAndTheCloseBoxKeepTheStoredOne)
{
    const struct {
        const char *how;
        bool stores;
    } cases[] = {{"ok", true}, {"cancel", false}, {"close box", false}, {"escape", false}};
    for (const auto &c : cases) {
        // Each case starts again from COM1 and picks index 1, COM2. The stored port therefore ends
        // as 2 after OK and remains 1 after the other three ways out.
        common::programsettings::setCommPort(1);
        CommSetupDialog dialog(nullptr, hooks());
        dialog.show();
        combo(dialog)->setCurrentIndex(1);
        const QString how = c.how;
        if (how == "ok")
            ok(dialog)->click();
        else if (how == "cancel")
            dialog.findChild<QPushButton *>("cancelButton")->click();
        else if (how == "close box")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible()) << c.how;
        EXPECT_EQ(dialog.cancelled(), !c.stores) << c.how;
        EXPECT_EQ(common::programsettings::getCommPort(), c.stores ? 2 : 1) << c.how;
        EXPECT_EQ(common::programsettings::getCommDevice(2), c.stores ? "/dev/ttyS1" : "")
            << c.how << ": the chosen port keeps its device";
        // OK has stored a device for COM2. Without clearing it, the next case would find that
        // device and fail its check for an empty one.
        common::programsettings::setCommDevice(2, QString());
    }
}

TEST_F(CommWindows, TheEnlargedPictureShowsWhileTheMouseButtonIsDown)
{
    unitlink::ui::CommTestDialog dialog(nullptr, {[] { return QString(); }, [](QWidget *) {}});
    EXPECT_EQ(dialog.windowTitle(), "Control Unit Communication Setup");
    dialog.show();
    auto *back = dialog.unitBack();
    auto *whole = dialog.findChild<QWidget *>("picTorvoBack");
    auto *enlarged = dialog.findChild<QWidget *>("picTorvoBackZoomed");
    ASSERT_TRUE(whole && enlarged);
    EXPECT_TRUE(whole->isVisible());
    EXPECT_FALSE(enlarged->isVisible());
    // Press and release are sent separately, because the enlarged picture is expected only between
    // the two.
    QTest::mousePress(back, Qt::LeftButton);
    EXPECT_TRUE(back->enlarged());
    EXPECT_TRUE(enlarged->isVisible());
    EXPECT_FALSE(whole->isVisible());
    QTest::mouseRelease(back, Qt::LeftButton);
    EXPECT_FALSE(back->enlarged());
    EXPECT_TRUE(whole->isVisible());

    const QString path = QDir(testenv::binDir()).absoluteFilePath(QStringLiteral("../commtest.png"));
    EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
}

TEST_F(CommWindows, ReCheckTellsWhetherTheUnitAnswersNowAndStaysOpen)
{
    QString version;
    int setupShown = 0;
    // The hook reads the version by reference, so changing the variable between two clicks makes
    // the unit appear while the dialog is open.
    unitlink::ui::CommTestDialog dialog(nullptr, {[&] { return version; }, [&](QWidget *) { ++setupShown; }});
    dialog.show();
    dialog.findChild<QPushButton *>("tryAgainButton")->click();
    version = "6.53";
    dialog.findChild<QPushButton *>("tryAgainButton")->click();
    // The first click finds an empty version and gives message 93 as an exclamation; the second
    // finds 6.53 and gives message 92 as information.
    EXPECT_EQ(shown,
              QStringList({common::messages::getMessageText(93), common::messages::getMessageText(92)}));
    EXPECT_EQ(styles, (QList<std::uint32_t>{common::messages::Exclamation, common::messages::Information}));
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QPushButton *>("commSetupButton")->click();
    EXPECT_EQ(setupShown, 1);
    dialog.findChild<QPushButton *>("closeButton")->click();
    EXPECT_FALSE(dialog.isVisible());
}

class CommunicationTestCommand : public SimulatedUnitTest {
protected:
    RecordedMessageBoxes recorded;
    // A second name for the recorded texts. It is bound to the member above, which must therefore
    // be declared first.
    QStringList &shown = recorded.texts;
};

TEST_F(CommunicationTestCommand, AnsweringUnitGivesCommunicationOkOtherwiseTheHelpDialog)
{
    int notFound = 0;
    const unitlink::ui::CommunicationTestHooks hooks{{}, [&](QWidget *) { ++notFound; }};
    unitlink::ui::runCommunicationTest(nullptr, hooks);
    EXPECT_EQ(shown, QStringList({"Communication ok!"}));
    EXPECT_EQ(notFound, 0);

    setFaults([](unitsim::Faults &f) { f.silent = true; });
    unitlink::ui::runCommunicationTest(nullptr, hooks);
    EXPECT_EQ(notFound, 1);
    // With port 0 no port is chosen. The command goes to the help dialog as it does for a silent
    // unit, and does not ask for a port first.
    common::programsettings::setCommPort(0);
    unitlink::ui::runCommunicationTest(nullptr, hooks);
    EXPECT_EQ(notFound, 2);
    EXPECT_FALSE(events.contains("port dialog"));
    // Still the one text from the successful run: the two failures showed no message box of their
    // own.
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
