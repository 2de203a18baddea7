#include "WindowPlacementUi.h"

#include "common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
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

void restoreWindowPlacement(QWidget *window, QPoint saved)
{
    if (!window)
        return;
    const QRect area = getWorkArea(window);
    if (area.isEmpty())
        return;
    window->move(common::placeWindow(saved, window->frameGeometry().size(), area));
}

} // namespace common::ui
