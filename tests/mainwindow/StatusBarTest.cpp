// The status bar's panels, texts and click functions.
#include "MainWindowFixture.h"
#include "TestEnvironment.h"

#include "common/KeyState.h"
#include "common/Messages.h"
#include "mainwindow/StatusPanels.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>

namespace {

// Finds the label by its object name, which is "panel" followed by the key. A failed ASSERT leaves
// only this helper, so the calling test goes on to its own checks.
void clickPanel(mainwindow::MainWindow &window, const char *key)
{
    auto *panel = window.statusPanels()->findChild<QLabel *>(QStringLiteral("panel") + QLatin1String(key));
    ASSERT_NE(panel, nullptr) << key;
    QTest::mouseClick(panel, Qt::LeftButton);
}

} // namespace

using MainWindowStatusBar = MainWindowFixture;

// Giving a panel a new text must not change the left-to-right order of the bar, with or without
// the debug panel at the right end.
TEST_F(MainWindowStatusBar, RecreatedPanelsKeepTheirPlace)
{
    ASSERT_TRUE(start().showWindow);
    mainwindow::StatusPanels *bar = mainWindow().statusPanels();

    bar->setStatusPanel("MODE", "Propulsion");
    EXPECT_EQ(panelKeys(), (QStringList{"TEXT", "USER", "CLASSIFIABLE", "MODE"}));
    EXPECT_TRUE(bar->panelToolTip("MODE").isEmpty());

    // Debug mode adds its panel to the right of MODE. The three texts set afterwards must leave
    // each panel in its old place and DEBUG last.
    mainWindow().setDebugInfo(true);
    bar->setStatusPanel("MODE", "Emergency");
    bar->setStatusPanel("USER", "Engineer");
    bar->setStatusPanel("CLASSIFIABLE", "Classifiable");
    EXPECT_EQ(panelKeys(), (QStringList{"TEXT", "USER", "CLASSIFIABLE", "MODE", "DEBUG"}));
    EXPECT_EQ(bar->panelText("MODE"), QStringLiteral("Emergency"));
    EXPECT_EQ(bar->panelText("USER"), QStringLiteral("Engineer"));

    bar->setStatusPanel("TEXT", "ignored");
    // The debug panel takes no text through this call and keeps the one it was created with.
    bar->setStatusPanel("DEBUG", "ignored");
    EXPECT_EQ(bar->panelText("DEBUG"), QStringLiteral("Debug"));
    // Adding a key that is already on the bar must not give a second panel with that key.
    bar->addStatusPanel("USER", "twice", 70, QString(), QString(), true, false);
    EXPECT_EQ(panelKeys().count("USER"), 1);
}

TEST_F(MainWindowStatusBar, APanelGivenATextStaysTheSamePanelAndGoesWhereANewOneWould)
{
    ASSERT_TRUE(start().showWindow);
    mainwindow::StatusPanels *bar = mainWindow().statusPanels();
    // The cases run one after another on the same bar, so each starts from the order the last one
    // left. In the second, USER is first moved behind MODE, and setting its text must bring it
    // back to second place.
    const struct {
        const char *key;
        QString neighbourGone; // removed and added at the right end first
        QStringList order;
    } cases[] = {
        {"MODE", {}, {"TEXT", "USER", "CLASSIFIABLE", "MODE"}},
        {"USER", "USER", {"TEXT", "USER", "CLASSIFIABLE", "MODE"}},
        {"CLASSIFIABLE", "CLASSIFIABLE", {"TEXT", "USER", "CLASSIFIABLE", "MODE"}},
        // Without "DEBUG" on its right, "MODE" goes to the right end.
        {"MODE", "CLASSIFIABLE", {"TEXT", "USER", "CLASSIFIABLE", "MODE"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        if (!c.neighbourGone.isEmpty()) {
            bar->removeStatusPanel(c.neighbourGone);
            bar->addStatusPanel(c.neighbourGone, "at the end", 70, "tip", QString(), true, false);
        }
        // The pointer is taken after the removal and adding above, which can replace the label,
        // and before the text is set. Equal pointers afterwards show that setting the text kept
        // the same object.
        auto *panel = bar->findChild<QLabel *>(QStringLiteral("panel") + QLatin1String(c.key));
        ASSERT_NE(panel, nullptr);
        bar->setStatusPanel(c.key, "Engineer");
        EXPECT_EQ(bar->findChild<QLabel *>(QStringLiteral("panel") + QLatin1String(c.key)), panel);
        EXPECT_EQ(panelKeys(), c.order);
        EXPECT_EQ(panel->text(), QStringLiteral("Engineer"));
        // The panel was added with the tool tip "tip" in most cases; setting a text through
        // setStatusPanel clears it.
        EXPECT_TRUE(panel->toolTip().isEmpty());
        // The minimum width belongs to the key: 66 for MODE and 70 for the other two.
        EXPECT_EQ(panel->minimumWidth(), QLatin1String(c.key) == QLatin1String("MODE") ? 66 : 70);
    }
}

TEST_F(MainWindowStatusBar, StatusTextsArriveThroughMessageAccess)
{
    ASSERT_TRUE(start().showWindow);
    // The panel is filled first, so that the empty text afterwards shows that message 0 cleared it
    // and not that it was empty from the start.
    mainWindow().statusPanels()->setPanelText("TEXT", "something");
    common::messages::showStatusMessage(0);
    EXPECT_TRUE(mainWindow().statusPanels()->panelText("TEXT").isEmpty());
}

TEST_F(MainWindowStatusBar, ClickOnTheStatusTextCopiesItAndTheTextComesBack)
{
    ASSERT_TRUE(start().showWindow);
    mainWindow().show();
    mainwindow::StatusPanels *bar = mainWindow().statusPanels();
    // A short interval in milliseconds keeps the test quick; the waits below have their own,
    // longer limit.
    bar->setRestoreInterval(40);

    // showStatusText both shows the text and makes it the one that comes back after a notice.
    bar->showStatusText("Opened a.pwf3");
    clickPanel(mainWindow(), "TEXT");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Opened a.pwf3"));
    EXPECT_EQ(bar->panelText("TEXT"), QStringLiteral("Status line copied to clipboard"));
    QTRY_COMPARE_WITH_TIMEOUT(bar->panelText("TEXT"), QStringLiteral("Opened a.pwf3"), testenv::kHangMs);
    // The timer stops once the text is back, so later texts are not overwritten by a repeated
    // restore.
    EXPECT_FALSE(bar->restoreTimer()->isActive());

    // A newer status text within the notice's time stays.
    clickPanel(mainWindow(), "TEXT");
    // The new text replaces the notice at once and cancels the pending restore, which would
    // otherwise bring back the older text.
    bar->showStatusText("Transmitting setup to Control Unit...");
    EXPECT_FALSE(bar->restoreTimer()->isActive()) << "no restore is due";
    EXPECT_EQ(bar->panelText("TEXT"), QStringLiteral("Transmitting setup to Control Unit..."));

    // A text written straight into the panel does not stop the restore.
    clickPanel(mainWindow(), "TEXT");
    // setStatusText changes only what the panel shows, not the remembered text, and it leaves the
    // timer running. The text from the last showStatusText therefore replaces it when the interval
    // ends.
    bar->setStatusText("God Mode activated");
    QTRY_COMPARE_WITH_TIMEOUT(bar->panelText("TEXT"), QStringLiteral("Transmitting setup to Control Unit..."),
                              testenv::kHangMs);
}

TEST_F(MainWindowStatusBar, NoticeStaysFiveSecondsByDefault)
{
    ASSERT_TRUE(start().showWindow);
    EXPECT_EQ(mainWindow().statusPanels()->restoreTimer()->interval(), 5000);
    mainWindow().statusPanels()->setRestoreInterval(40);
    // Showing a text must not put the interval back to its default.
    mainWindow().statusPanels()->showStatusText("x");
    EXPECT_EQ(mainWindow().statusPanels()->restoreTimer()->interval(), 40);
}

TEST_F(MainWindowStatusBar, EmptyStatusTextClickDoesNothingAndUserClickCopiesTheTrimmedName)
{
    ASSERT_TRUE(start().showWindow);
    mainWindow().show();
    mainwindow::StatusPanels *bar = mainWindow().statusPanels();
    bar->setRestoreInterval(40);
    // A known clipboard content makes it visible that the click on an empty panel copied nothing.
    QGuiApplication::clipboard()->setText("before");
    // With an empty text there is nothing to copy, so the click gives no notice and starts no
    // timer.
    bar->showStatusText(QString());
    clickPanel(mainWindow(), "TEXT");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(bar->panelText("TEXT").isEmpty());
    EXPECT_FALSE(bar->restoreTimer()->isActive());

    // The blanks around the name are dropped in the clipboard copy.
    bar->setStatusPanel("USER", "  Kari Nordmann ");
    bar->showStatusText("Opened a.pwf3");
    clickPanel(mainWindow(), "USER");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Kari Nordmann"));
    // The notice appears in the text panel although another panel was clicked, and the status text
    // comes back in the same way.
    EXPECT_EQ(bar->panelText("TEXT"), QStringLiteral("Username copied to clipboard"));
    QTRY_COMPARE_WITH_TIMEOUT(bar->panelText("TEXT"), QStringLiteral("Opened a.pwf3"), testenv::kHangMs);
}

TEST_F(MainWindowStatusBar, HiddenChordsOnTheModePanel)
{
    ASSERT_TRUE(start().showWindow);
    mainWindow().show();
    // Without the chord nothing changes.
    clickPanel(mainWindow(), "MODE");
    clickPanel(mainWindow(), "CLASSIFIABLE");
    EXPECT_FALSE(mainWindow().state().debugInfo());
    EXPECT_FALSE(mainWindow().expertMode());

    // The held keys stay in place until the list is replaced, so both clicks below happen under
    // the same chord: the first turns debug mode on and the second turns it off.
    keysHeld = {common::vk::Shift, common::vk::Control, 'D'};
    clickPanel(mainWindow(), "MODE");
    EXPECT_TRUE(mainWindow().state().debugInfo());
    EXPECT_EQ(panelKeys().last(), QStringLiteral("DEBUG"));
    clickPanel(mainWindow(), "MODE");
    EXPECT_FALSE(mainWindow().state().debugInfo());
    EXPECT_FALSE(panelKeys().contains("DEBUG"));

    // Replacing the list also releases D, so these clicks switch only expert mode.
    keysHeld = {common::vk::Shift, common::vk::Control, 'G'};
    clickPanel(mainWindow(), "MODE");
    EXPECT_TRUE(mainWindow().expertMode());
    EXPECT_EQ(mainWindow().statusPanels()->panelText("TEXT"), QStringLiteral("God Mode activated"));
    // This text is not a timed notice: no restore is due, so it stays until something else is
    // shown.
    EXPECT_FALSE(mainWindow().statusPanels()->restoreTimer()->isActive());
    clickPanel(mainWindow(), "MODE");
    EXPECT_FALSE(mainWindow().expertMode());
    EXPECT_EQ(mainWindow().statusPanels()->panelText("TEXT"), QStringLiteral("God Mode de-activated"));

    // Shift and Ctrl without the letter are no chord.
    keysHeld = {common::vk::Shift, common::vk::Control};
    clickPanel(mainWindow(), "MODE");
    EXPECT_FALSE(mainWindow().expertMode());
    EXPECT_FALSE(mainWindow().state().debugInfo());
}

TEST_F(MainWindowStatusBar, ClickOnTheDebugPanelEndsDebugModeAndADoubleClickBeeps)
{
    // The start argument puts the debug panel on the bar from the beginning, so no chord is needed
    // to reach it.
    ASSERT_TRUE(start({"-debug"}).showWindow);
    mainWindow().show();
    auto *panel = mainWindow().statusPanels()->findChild<QLabel *>("panelCLASSIFIABLE");
    QTest::mouseDClick(panel, Qt::LeftButton);
    EXPECT_EQ(beeps, 1);
    // A plain click is enough here, whereas the mode panel needs the held chord.
    clickPanel(mainWindow(), "DEBUG");
    EXPECT_FALSE(mainWindow().state().debugInfo());
    EXPECT_FALSE(panelKeys().contains("DEBUG"));
}

TEST_F(MainWindowStatusBar, StatusTipsNeverHideThePanels)
{
    ASSERT_TRUE(start().showWindow);
    mainWindow().show();
    mainWindow().statusPanels()->showStatusText("Opened a.pwf3");
    // A QMainWindow normally passes a status tip to its status bar as a temporary message, and a
    // QStatusBar hides its ordinary widgets while such a message shows. Both the message and the
    // visibility are therefore checked.
    QStatusTipEvent tip(QStringLiteral("Open /p/a.pwf3"));
    QCoreApplication::sendEvent(&mainWindow(), &tip);
    EXPECT_TRUE(mainWindow().statusPanels()->currentMessage().isEmpty());
    // isVisible is true only when the parents are visible too, which is why the window is shown
    // first.
    EXPECT_TRUE(mainWindow().statusPanels()->findChild<QLabel *>("panelTEXT")->isVisible());
}
