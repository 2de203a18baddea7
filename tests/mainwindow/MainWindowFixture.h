#pragma once

// A main window with fake surroundings: a message library in memory, a
// recorded message box, held keys, a fixed work area and recorded browser
// calls. The settings store is the real one in the test's temporary folder.

#include "common/Seam.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowServices.h"
#include "pagekit/Page.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A page whose answers a test sets.
class FakePage : public pagekit::Page {
public:
    QWidget *widget() override { return &page; }
    void fillCatalogueLists(const common::Catalogue &) override { ++catalogueFills; }
    common::Status setDefaults(setup::Setup &) override
    {
        return failDefaults ? common::Status::fail(QStringLiteral("no defaults")) : common::Status::ok();
    }
    common::Status showSetup(setup::Setup &) override
    {
        ++shows;
        return failShow ? common::Status::fail(QStringLiteral("cannot show")) : common::Status::ok();
    }
    common::Status refresh(setup::Setup &) override
    {
        ++refreshes;
        return common::Status::ok();
    }
    bool validate() override
    {
        ++validations;
        return valid;
    }

    QWidget page;
    bool valid = true;
    bool failShow = false;
    bool failDefaults = false;
    int catalogueFills = 0;
    int shows = 0;
    int refreshes = 0;
    int validations = 0;
};

// The program's own services with the message library loaded, the shipped
// catalogue, and nothing stored, opened or sounded; for windows that a test
// builds itself.
mainwindow::MainWindowServices quietServices();

struct ShownMessage {
    QString text;
    std::uint32_t style;
    QString detail = {}; // the reason shown as the box's detail text
};

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window with the fakes as they stand; Start is the test's call.
    mainwindow::MainWindow &mainWindow();
    mainwindow::StartupOutcome start(const QStringList &arguments = {});
    QStringList panelKeys() const;

    // Fakes.
    bool libraryLoads = true;
    bool catalogueLoads = true;
    QStringList languages{QStringLiteral("English")};
    QList<ShownMessage> messageBoxes; // through message access
    QList<ShownMessage> builtInBoxes; // texts built into the program
    int answer = 1;                   // button every message box answers
    QSet<int> keysHeld;
    int beeps = 0;
    QStringList helpAnchors; // help opened at these anchors
    int webSiteOpened = 0;
    bool webSiteFails = false; // no web browser can be started
    QStringList errorReports;  // "procedure|module|description"
    QRect workArea{0, 0, 1024, 768};
    QList<QPoint> storedPositions;
    int saveQuestions = 0;
    bool cancelSaveQuestion = false;
    QMap<int, FakePage *> fakePages; // containers that get a FakePage
    mainwindow::MainWindowHooks hooks;
    // Commands a test registers, as a subsystem's would be.
    std::function<void(pagekit::CommandRegistry &, pagekit::CommandHost &)> bindCommands;
    // Further subsystems of the window under test.
    QList<pagekit::Subsystem> subsystems;
    common::SeamGuard presenterGuard;

private:
    std::unique_ptr<mainwindow::MainWindow> m_window;
};
