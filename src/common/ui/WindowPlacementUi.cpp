#include "WindowPlacementUi.h"

#include "common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace commonui {

namespace {

QScreen *screenOf(const QWidget *near)
{
    if (near && near->screen())
        return near->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

QRect GetWorkArea(const QWidget *near)
{
    const QScreen *screen = screenOf(near);
    return screen ? screen->availableGeometry() : QRect();
}

QRect GetWorkAreaTwips(const QWidget *near)
{
    const QScreen *screen = screenOf(near);
    if (!screen)
        return QRect();
    return common::WorkAreaTwips(screen->availableGeometry(),
                                 common::TwipsPerPixel(screen->logicalDotsPerInchX()),
                                 common::TwipsPerPixel(screen->logicalDotsPerInchY()));
}

void RestoreWindowPlacement(QWidget *window, QPoint saved)
{
    if (!window)
        return;
    const QRect area = GetWorkArea(window);
    if (area.isEmpty())
        return;
    window->move(common::PlaceWindow(saved, window->frameGeometry().size(), area));
}

} // namespace commonui
