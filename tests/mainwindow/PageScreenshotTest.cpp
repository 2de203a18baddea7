// Every page as the user sees it inside the main window, with a setup whose
// every member holds a value, written under the build folder for review.
#include "JoinedSubsystems.h"
#include "PageWindow.h"
#include "Samples.h"
#include "app/ProgramSubsystems.h"
#include "mainwindow/PageTable.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// At the smallest window the pages are made for (page-NN.png) and at a
// common laptop screen (page-NN-1280x800.png).
TEST(PageScreenshots, EveryPageOfAPopulatedSetup)
{
    const JoinedSubsystems joined;
    testenv::PageWindow shots(app::programSubsystems());
    ASSERT_TRUE(shots.started());
    ASSERT_TRUE(shots.showSetup(samples::setupFromData(samples::populatedData())));
    for (const QSize size : {QSize(1000, 700), QSize(1280, 800)}) {
        const QString suffix = size == QSize(1000, 700)
                                   ? QString()
                                   : QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
        for (int container = 0; container < mainwindow::pages::kPageCount; ++container) {
            const QString name = QStringLiteral("page-%1").arg(container, 2, 10, QLatin1Char('0')) + suffix;
            const QString path = shots.screenshot(container, name, size);
            ASSERT_FALSE(path.isEmpty()) << container;
            const QImage image(path);
            EXPECT_EQ(image.size(), size) << container;
            EXPECT_EQ(shots.window().currentPage(), container) << "the page was on view";
        }
    }
}

} // namespace
