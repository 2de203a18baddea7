/*
 * Finds the screen for a widget, reads its available area and uses that area, together with the
 * window's frame, to move a window to a saved position. The placing rule and the twips arithmetic
 * come from common; this code supplies the pixels, resolution and margins.
 */
#include "WindowPlacementUi.h"

#include "common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

namespace common::ui {

namespace {

QScreen *screenOf(const QWidget *near)
{
    if (near && near->screen())
        return near->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

QRect getWorkArea(const QWidget *near)
{
    const QScreen *screen = screenOf(near);
    return screen ? screen->availableGeometry() : QRect();
}

QRect getWorkAreaTwips(const QWidget *near)
{
    const QScreen *screen = screenOf(near);
    if (!screen)
        return QRect();
    return common::workAreaTwips(screen->availableGeometry(),
                                 common::twipsPerPixel(screen->logicalDotsPerInchX()),
                                 common::twipsPerPixel(screen->logicalDotsPerInchY()));
}

QMargins frameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Differing rectangles mean a real frame exists. With the client's left edge at 104 and the
    // frame's at 100, the left margin is 4.
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    QStyleOptionTitleBar title;
    title.initFrom(&window);
    title.titleBarFlags = window.windowFlags();
    const int titleHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, &window);
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    // The title bar adds to the top only: a height of 24 and a border of 4 give 28 above and 4 on
    // the other sides.
    return QMargins(border, titleHeight + border, border, border);
}

void restoreWindowPlacement(QWidget *window, QPoint saved)
{
    if (!window)
        return;
    const QRect area = getWorkArea(window);
    // Without a usable area the window stays where it is.
    if (area.isEmpty())
        return;
    window->move(common::placeWindow(saved, window->size().grownBy(frameMargins(*window)), area));
}

} // namespace common::ui
