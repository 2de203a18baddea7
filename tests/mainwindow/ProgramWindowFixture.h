#pragma once

// The whole program window, started offscreen with the program's subsystems
// joined as the program joins them, at 1000 x 700 and active, with every
// message box recorded and answered with its first button; for tests that
// drive a page or a dialog of it with the mouse and the keyboard.

#include "JoinedSubsystems.h"
#include "PageWindow.h"
#include "WhenModal.h"
#include "common/Messages.h"
#include "mainwindow/TabBar.h"
#include "pagekit/NumberBox.h"
#include "setup/Setup.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

class ProgramWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        presenterGuard =
            common::messages::messageBoxPresenterSeam().install([this](const QString &text, std::uint32_t) {
                shownMessages << text;
                return 1;
            });
        ASSERT_TRUE(shown.started());
        shown.window().resize(1000, 700);
        shown.window().show();
        QApplication::setActiveWindow(&shown.window());
    }

    mainwindow::MainWindow &window() { return shown.window(); }
    setup::Setup &project() { return window().state().setup(); }
    void clickTab(const char *key)
    {
        auto *tab =
            window().tabBarWidget()->findChild<QToolButton *>(QStringLiteral("tab") + QLatin1String(key));
        ASSERT_NE(tab, nullptr) << key;
        QTest::mouseClick(tab, Qt::LeftButton);
    }
    void typeInto(pagekit::NumberBox *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    bool showProject(const setup::Setup &p) { return shown.showSetup(p); }
    // File Open by its shortcut, the file chosen in the file dialog.
    void openWithShortcut(const QString &path)
    {
        whenModal<QFileDialog>([path](QFileDialog *dialog) {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier);
    }

    const JoinedSubsystems joined;
    testenv::PageWindow shown{app::programSubsystems()};
    QStringList shownMessages;
    common::SeamGuard presenterGuard;
};
