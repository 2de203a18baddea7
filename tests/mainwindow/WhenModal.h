#pragma once

// Answers the next modal window of a test (a file dialog, a notice) once it
// is up, so that the test's exec() returns.

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

// Runs once the next modal window is up.
template <typename W, typename F> void whenModal(F action)
{
    QTimer::singleShot(0, [action] {
        auto *window = qobject_cast<W *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        action(window);
    });
}
