/*
 * Compares pictureIcon with a plain QIcon of the same path, pixel by pixel, and follows a
 * NoticePicture through a layout. The notice has no pixmap while hidden but reports its full size
 * from the start, so the text beside it need not move when the picture comes.
 */
#include "TestEnvironment.h"
#include "common/ui/NoticePicture.h"
#include "common/ui/PictureIcon.h"
#include "common/ui/SharedIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

TEST(PictureIcon, DrawsAsTheIconOfThePath)
{
    const QString path = common::ui::printerIconPath();
    const QIcon icon = common::ui::pictureIcon(path);
    ASSERT_FALSE(icon.isNull());
    for (const int side : {16, 24, 32})
        EXPECT_EQ(icon.pixmap(side, side).toImage(), QIcon(path).pixmap(side, side).toImage()) << side;
    EXPECT_TRUE(common::ui::pictureIcon(QString()).isNull());
    EXPECT_TRUE(common::ui::pictureIcon(QStringLiteral(":/no/such/picture.png")).isNull());
}

// A notice beside its text: the picture comes when the notice shows, whether
// it shows with its window or later, and the text keeps its place.
TEST(NoticePicture, ComesWhenTheNoticeShowsAndMovesNothing)
{
    for (const bool shownWithWindow : {true, false}) {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *picture = new common::ui::NoticePicture(QStyle::SP_MessageBoxWarning);
        auto *text = new QLabel(QStringLiteral("Not classifiable"));
        layout->addWidget(picture);
        layout->addWidget(text);
        layout->addStretch(1);
        picture->setVisible(shownWithWindow);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kHangMs));
        // Taken while the picture may still be hidden, to compare with the hint once it shows.
        const QSize room = picture->sizeHint();
        EXPECT_EQ(picture->pixmap().isNull(), !shownWithWindow);
        if (!shownWithWindow) {
            picture->show();
            // Runs the layout now; otherwise it would wait for the event loop and the positions
            // below would be old.
            window.layout()->activate();
        }
        const int side = picture->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, picture);
        // A pixmap's size counts device pixels: a side of 16 at a ratio of 2 gives 32 by 32.
        EXPECT_EQ(picture->pixmap().size(), QSize(side, side) * picture->pixmap().devicePixelRatio());
        EXPECT_EQ(picture->sizeHint(), room);
        EXPECT_GE(text->x(), picture->x() + side);
    }
}
