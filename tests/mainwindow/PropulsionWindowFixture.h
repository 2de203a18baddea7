#pragma once

// The real main window with a new setup in Propulsion mode, which brings the
// Fuel Consumption tab, so that every page has its tab; shown active at the
// smallest size the pages are made for.

#include "JoinedSubsystems.h"
#include "PageWindow.h"
#include "TestEnvironment.h"
#include "app/ProgramSubsystems.h"
#include "mainwindow/PageTable.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

class PropulsionWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shown.started());
        setup::Setup project = window().state().setup();
        ASSERT_TRUE(project.mainSettings().SetOperationMode(2));
        prepare(project);
        ASSERT_TRUE(shown.showSetup(project));
        window().resize(1000, 700);
        window().show();
        QApplication::setActiveWindow(&window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), testenv::kHangMs));
    }
    // Changes the new setup before the window shows it.
    virtual void prepare(setup::Setup &) {}

    mainwindow::MainWindow &window() { return shown.window(); }

    // The tab buttons on view, top to bottom.
    QList<QToolButton *> tabs()
    {
        QList<QToolButton *> visible;
        for (QToolButton *tab : window().findChildren<QToolButton *>())
            if (tab->objectName().startsWith(QLatin1String("tab")) && tab->isVisibleTo(&window()))
                visible << tab;
        return visible;
    }

    // The container (pagekit::Container) a tab brings into view; -1 for none.
    static int containerOfTab(const QToolButton *tab)
    {
        const int position = mainwindow::pages::tabPositionOfKey(tab->objectName().mid(3));
        return position < 0 ? -1 : mainwindow::pages::containerOfTab(position);
    }

    const JoinedSubsystems joined;
    testenv::PageWindow shown{app::programSubsystems()};
};
