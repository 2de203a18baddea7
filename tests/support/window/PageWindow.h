#pragma once

// A real main window, started offscreen with the subsystems a test names,
// for page tests that need the whole window and for screenshots of pages as
// the user sees them.

#include "mainwindow/MainWindow.h"
#include "pagekit/Subsystem.h"

#include <QList>
#include <QSize>
#include <QString>

#include <memory>

namespace setup {
class Setup;
}

namespace testenv {

class PageWindow {
public:
    explicit PageWindow(QList<pagekit::Subsystem> subsystems = {});
    ~PageWindow();

    mainwindow::MainWindow &window() { return *m_window; }
    // True when the window started (message library and catalogue loaded).
    bool started() const { return m_started; }

    // Puts a copy of the setup into the window, as an open would, and shows
    // it on every page.
    bool showSetup(const setup::Setup &project);
    // Brings the page of a container into view in a window of the size
    // (1000 x 700 pixels, the smallest the pages are made for) and writes it
    // as <build>/screenshots/<name>.png. Returns the file's path, empty when
    // it could not be written.
    QString screenshot(int container, const QString &name, QSize size = QSize(1000, 700));

private:
    std::unique_ptr<mainwindow::MainWindow> m_window;
    bool m_started = false;
};

// The folder screenshots are written to (made when missing).
QString screenshotDir();

} // namespace testenv
