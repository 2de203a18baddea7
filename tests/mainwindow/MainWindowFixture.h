#pragma once

// A main window with fake surroundings: a message library in memory, a
// recorded message box, held keys, a fixed work area and recorded browser
// calls. The settings store is the real one in the test's temporary folder.

#include "mainwindow/MainWindowServices.h"
#include "mainwindow/Page.h"
#include "mainwindow/frmMain.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A page whose answers a test sets.
class FakePage : public Page {
public:
    QWidget *Widget() override { return &widget; }
    void FillCatalogueLists(const clsXML &) override { ++catalogueFills; }
    Status SetDefaults(setup::Setup &) override
    {
        return failDefaults ? Status::fail(QStringLiteral("no defaults")) : Status::ok();
    }
    Status Show(setup::Setup &) override
    {
        ++shows;
        return failShow ? Status::fail(QStringLiteral("cannot show")) : Status::ok();
    }
    Status Refresh(setup::Setup &) override
    {
        ++refreshes;
        return Status::ok();
    }
    bool Validate() override
    {
        ++validations;
        return valid;
    }

    QWidget widget;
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
MainWindowServices QuietServices();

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
    frmMain &Window();
    StartupOutcome Start(const QStringList &arguments = {});
    QStringList PanelKeys() const;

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
    MainWindowHooks hooks;

private:
    std::unique_ptr<frmMain> m_window;
};
