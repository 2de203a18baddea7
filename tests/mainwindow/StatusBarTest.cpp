// The status bar's panels, texts and click functions.
#include "MainWindowFixture.h"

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

void ClickPanel(frmMain &window, const char *key)
{
    auto *panel = window.StatusBar()->findChild<QLabel *>(QStringLiteral("panel") + QLatin1String(key));
    ASSERT_NE(panel, nullptr) << key;
    QTest::mouseClick(panel, Qt::LeftButton);
}

} // namespace

using MainWindowStatusBar = MainWindowFixture;

TEST_F(MainWindowStatusBar, RecreatedPanelsKeepTheirPlace)
{
    ASSERT_TRUE(Start().showWindow);
    StatusPanels *bar = Window().StatusBar();

    bar->SetStatusPanel("MODE", "Propulsion");
    EXPECT_EQ(PanelKeys(), (QStringList{"TEXT", "USER", "CLASSIFIABLE", "MODE"}));
    EXPECT_TRUE(bar->PanelToolTip("MODE").isEmpty());

    Window().SetDebugInfo(true);
    bar->SetStatusPanel("MODE", "Emergency");
    bar->SetStatusPanel("USER", "Engineer");
    bar->SetStatusPanel("CLASSIFIABLE", "Classifiable");
    EXPECT_EQ(PanelKeys(), (QStringList{"TEXT", "USER", "CLASSIFIABLE", "MODE", "DEBUG"}));
    EXPECT_EQ(bar->PanelText("MODE"), QStringLiteral("Emergency"));
    EXPECT_EQ(bar->PanelText("USER"), QStringLiteral("Engineer"));

    bar->SetStatusPanel("TEXT", "ignored");
    bar->SetStatusPanel("DEBUG", "ignored");
    EXPECT_EQ(bar->PanelText("DEBUG"), QStringLiteral("Debug"));
    bar->AddStatusPanel("USER", "twice", 70, QString(), QString(), true, false);
    EXPECT_EQ(PanelKeys().count("USER"), 1);
}

TEST_F(MainWindowStatusBar, StatusTextsArriveThroughMessageAccess)
{
    ASSERT_TRUE(Start().showWindow);
    Window().StatusBar()->SetPanelText("TEXT", "something");
    messages::ShowStatusMessage(0);
    EXPECT_TRUE(Window().StatusBar()->PanelText("TEXT").isEmpty());
}

TEST_F(MainWindowStatusBar, ClickOnTheStatusTextCopiesItAndTheTextComesBack)
{
    ASSERT_TRUE(Start().showWindow);
    Window().show();
    StatusPanels *bar = Window().StatusBar();
    bar->SetRestoreInterval(40);

    bar->ShowStatusText("Opened a.pwf3");
    ClickPanel(Window(), "TEXT");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Opened a.pwf3"));
    EXPECT_EQ(bar->PanelText("TEXT"), QStringLiteral("Status line copied to clipboard"));
    QTRY_COMPARE_WITH_TIMEOUT(bar->PanelText("TEXT"), QStringLiteral("Opened a.pwf3"), 2000);
    EXPECT_FALSE(bar->RestoreTimer()->isActive());

    // A newer status text within the notice's time stays.
    ClickPanel(Window(), "TEXT");
    bar->ShowStatusText("Transmitting setup to Control Unit...");
    QTest::qWait(120);
    EXPECT_EQ(bar->PanelText("TEXT"), QStringLiteral("Transmitting setup to Control Unit..."));

    // A text written straight into the panel does not stop the restore.
    ClickPanel(Window(), "TEXT");
    bar->SetStatusText("God Mode activated");
    QTRY_COMPARE_WITH_TIMEOUT(bar->PanelText("TEXT"), QStringLiteral("Transmitting setup to Control Unit..."),
                              2000);
}

TEST_F(MainWindowStatusBar, NoticeStaysFiveSecondsByDefault)
{
    ASSERT_TRUE(Start().showWindow);
    EXPECT_EQ(Window().StatusBar()->RestoreTimer()->interval(), 5000);
    Window().StatusBar()->SetRestoreInterval(40);
    Window().StatusBar()->ShowStatusText("x");
    EXPECT_EQ(Window().StatusBar()->RestoreTimer()->interval(), 40);
}

TEST_F(MainWindowStatusBar, EmptyStatusTextClickDoesNothingAndUserClickCopiesTheTrimmedName)
{
    ASSERT_TRUE(Start().showWindow);
    Window().show();
    StatusPanels *bar = Window().StatusBar();
    bar->SetRestoreInterval(40);
    QGuiApplication::clipboard()->setText("before");
    bar->ShowStatusText(QString());
    ClickPanel(Window(), "TEXT");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(bar->PanelText("TEXT").isEmpty());
    EXPECT_FALSE(bar->RestoreTimer()->isActive());

    bar->SetStatusPanel("USER", "  Kari Nordmann ");
    bar->ShowStatusText("Opened a.pwf3");
    ClickPanel(Window(), "USER");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Kari Nordmann"));
    EXPECT_EQ(bar->PanelText("TEXT"), QStringLiteral("Username copied to clipboard"));
    QTRY_COMPARE_WITH_TIMEOUT(bar->PanelText("TEXT"), QStringLiteral("Opened a.pwf3"), 2000);
}

TEST_F(MainWindowStatusBar, HiddenChordsOnTheModePanel)
{
    ASSERT_TRUE(Start().showWindow);
    Window().show();
    // Without the chord nothing changes.
    ClickPanel(Window(), "MODE");
    ClickPanel(Window(), "CLASSIFIABLE");
    EXPECT_FALSE(Window().DebugInfo());
    EXPECT_FALSE(Window().ExpertMode());

    keysHeld = {common::vk::Shift, common::vk::Control, 'D'};
    ClickPanel(Window(), "MODE");
    EXPECT_TRUE(Window().DebugInfo());
    EXPECT_EQ(PanelKeys().last(), QStringLiteral("DEBUG"));
    ClickPanel(Window(), "MODE");
    EXPECT_FALSE(Window().DebugInfo());
    EXPECT_FALSE(PanelKeys().contains("DEBUG"));

    keysHeld = {common::vk::Shift, common::vk::Control, 'G'};
    ClickPanel(Window(), "MODE");
    EXPECT_TRUE(Window().ExpertMode());
    EXPECT_EQ(Window().StatusBar()->PanelText("TEXT"), QStringLiteral("God Mode activated"));
    EXPECT_FALSE(Window().StatusBar()->RestoreTimer()->isActive());
    ClickPanel(Window(), "MODE");
    EXPECT_FALSE(Window().ExpertMode());
    EXPECT_EQ(Window().StatusBar()->PanelText("TEXT"), QStringLiteral("God Mode de-activated"));

    // Shift and Ctrl without the letter are no chord.
    keysHeld = {common::vk::Shift, common::vk::Control};
    ClickPanel(Window(), "MODE");
    EXPECT_FALSE(Window().ExpertMode());
    EXPECT_FALSE(Window().DebugInfo());
}

TEST_F(MainWindowStatusBar, ClickOnTheDebugPanelEndsDebugModeAndADoubleClickBeeps)
{
    ASSERT_TRUE(Start({"-debug"}).showWindow);
    Window().show();
    auto *panel = Window().StatusBar()->findChild<QLabel *>("panelCLASSIFIABLE");
    QTest::mouseDClick(panel, Qt::LeftButton);
    EXPECT_EQ(beeps, 1);
    ClickPanel(Window(), "DEBUG");
    EXPECT_FALSE(Window().DebugInfo());
    EXPECT_FALSE(PanelKeys().contains("DEBUG"));
}

TEST_F(MainWindowStatusBar, StatusTipsNeverHideThePanels)
{
    ASSERT_TRUE(Start().showWindow);
    Window().show();
    Window().StatusBar()->ShowStatusText("Opened a.pwf3");
    QStatusTipEvent tip(QStringLiteral("Open /p/a.pwf3"));
    QCoreApplication::sendEvent(&Window(), &tip);
    EXPECT_TRUE(Window().StatusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(Window().StatusBar()->findChild<QLabel *>("panelTEXT")->isVisible());
}
