/*
 * Checks the About box with hooks in place of a real unit. The program, file and
 * supported-firmware versions are there at once, while the unit's two rows hold "..." until the
 * box has been shown and the event loop has run the reads. Until then the OK button is disabled
 * and the box refuses to close. The tests therefore show the box first, wait for unitRead() and
 * only then look at the results or close it.
 */
#include "mainwindow/AboutBox.h"
#include "TestEnvironment.h"

#include "common/ProgramInfo.h"
#include "link/UnitRoutines.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AboutBoxWindow : public ::testing::Test {
protected:
    mainwindow::AboutBox::Hooks hooks()
    {
        // One hook serves both rows: the flag picks firmware or hardware. Logging the calls shows
        // their number and order.
        return {[this](bool firmware) {
            reads << (firmware ? "firmware" : "hardware");
            return firmware ? QStringLiteral("6.48") : QStringLiteral("3");
        }};
    }
    // A label that is not found yields its name in the text, so the comparison fails readably
    // instead of crashing on a null pointer.
    static QString text(mainwindow::AboutBox &box, const char *name)
    {
        auto *label = box.findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    QStringList reads;
};

TEST_F(AboutBoxWindow, ShowsTheVersionsAndReadsTheUnitOnceShown)
{
    mainwindow::AboutBox box(nullptr, "6.50", hooks());
    box.setPwfVersion("3.2");
    EXPECT_EQ(box.windowTitle(), "About Parvel R3");
    EXPECT_EQ(text(box, "versionEXELabel"), common::program::version());
    EXPECT_EQ(text(box, "versionPWFLabel"), "3.2");
    EXPECT_EQ(text(box, "fwSupportLabel"), "6.50");
    EXPECT_EQ(text(box, "versionFWLabel"), "...");
    EXPECT_EQ(text(box, "versionHWLabel"), "...");
    EXPECT_TRUE(reads.isEmpty()) << "the unit is read only once the box is on the screen";

    box.show();
    // show() returns before the unit has been read; the reading waits for the event loop.
    EXPECT_FALSE(box.unitRead());
    EXPECT_FALSE(box.findChild<QPushButton *>("okButton")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.unitRead(); }, testenv::kHangMs));
    EXPECT_EQ(reads, QStringList({"firmware", "hardware"}));
    EXPECT_EQ(text(box, "versionFWLabel"), "6.48");
    EXPECT_EQ(text(box, "versionHWLabel"), "3");
}

TEST_F(AboutBoxWindow, CannotBeClosedUntilTheUnitWasRead)
{
    mainwindow::AboutBox box(nullptr, "", hooks());
    // An empty supported version is displayed as N/A.
    EXPECT_EQ(text(box, "fwSupportLabel"), "N/A");
    box.show();

    // A close event starts out accepted, so finding it unaccepted proves that the box turned it
    // down.
    QCloseEvent closeRequest;
    QCoreApplication::sendEvent(&box, &closeRequest);
    EXPECT_FALSE(closeRequest.isAccepted());
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return box.unitRead(); }, testenv::kHangMs));
    // The same key that was ignored above now closes the box, as a rejection.
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected);
}

TEST_F(AboutBoxWindow, EveryShowingReadsTheUnitAgain)
{
    mainwindow::AboutBox box(nullptr, "6.50", hooks());
    for (int showing = 1; showing <= 2; ++showing) {
        box.show();
        // The second showing must drop the 6.48 of the first and start from the placeholder again.
        EXPECT_EQ(text(box, "versionFWLabel"), "...");
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.unitRead(); }, testenv::kHangMs));
        box.findChild<QPushButton *>("okButton")->click();
        EXPECT_FALSE(box.isVisible());
    }
    // Two showings with a firmware and a hardware read each.
    EXPECT_EQ(reads.size(), 4);
}

TEST_F(AboutBoxWindow, WithoutAUnitBothUnitRowsShowNotAvailable)
{
    // No hooks are given, so the box uses its own way of reading, which finds no unit here.
    mainwindow::AboutBox box(nullptr, "6.50");
    box.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.unitRead(); }, testenv::kHangMs));
    EXPECT_EQ(text(box, "versionFWLabel"), "N/A");
    EXPECT_EQ(text(box, "versionHWLabel"), "N/A");
    EXPECT_EQ(unitlink::readUnitVersion(true), "N/A");
}

} // namespace
