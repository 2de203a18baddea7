#pragma once

// A page of the input editors on a fake host with a new setup that holds
// the pages' defaults, and the user's gestures on its controls.

#include "FakePageHost.h"

#include "inputs/OperationModeActions.h"
#include "inputs/ui/InputList.h"

#include "common/CodeWords.h"
#include "common/KeyState.h"
#include "pagekit/Notifications.h"
#include "setup/Setup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

template <typename PageT> class PageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadMessageTexts());
        page = std::make_unique<PageT>(host);
        ASSERT_TRUE(page->setDefaults(project()));
        ASSERT_TRUE(page->showSetup(project()));
        page->widget()->resize(1000, 700);
    }

    setup::Setup &project() { return host.programState.setup(); }

    // A choice of the user in a combo box, by the entry's code.
    static void choose(QComboBox *combo, int code)
    {
        const int position = combo->findData(code);
        ASSERT_GE(position, 0) << "no entry with code " << code;
        chooseAt(combo, position);
    }
    // The same by position, for lists whose position is the value.
    static void chooseAt(QComboBox *combo, int position)
    {
        combo->setCurrentIndex(position);
        emit combo->activated(position);
    }

    // What the Main page does on a mode change: it stores the mode, converts
    // the inputs' actions when Emergency is entered, and then tells the pages.
    void changeOperationMode(int mode)
    {
        ASSERT_TRUE(project().mainSettings().SetOperationMode(mode));
        const bool emergency = mode == common::codewords::kEmergency;
        if (emergency)
            inputs::applyEmergencyToActions(project());
        emit host.notes.operationModeChanged(emergency);
    }

    void holdShift() { host.heldKeys.insert(common::vk::Shift); }

    // The user's click on a row of the page's input list.
    void select(int channel) { page->list()->setCurrentItem(page->list()->row(channel)); }
    // Row icons are compared by what they show.
    static bool sameIcon(const QIcon &a, const QIcon &b)
    {
        return a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
    }
    // The description column of a flagged row is bold.
    bool rowBold(int channel) { return page->list()->row(channel)->font(2).bold(); }

    QList<int> messageIds() const
    {
        QList<int> ids;
        for (const auto &shown : host.messages)
            ids << shown.id;
        return ids;
    }

    // Saves the page as the user sees it into the build folder for review.
    void screenshot(const QString &name)
    {
        QWidget *w = page->widget();
        w->resize(1000, 700);
        w->show();
        // The layouts settle the page's last changes before it is drawn.
        QCoreApplication::processEvents();
        const QPixmap shot = w->grab();
        const QString folder =
            QDir(QStringLiteral(PARVEL_BIN_DIR)).absoluteFilePath(QStringLiteral("../screenshots"));
        QDir().mkpath(folder);
        ASSERT_TRUE(shot.save(folder + QLatin1Char('/') + name)) << qPrintable(folder);
        w->hide();
    }

    FakePageHost host;
    std::unique_ptr<PageT> page;
};
