#pragma once

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace testenv {

// Makes the test program's Qt application: a QCoreApplication for tests of
// code without windows, an offscreen QApplication for window tests.
using AppMaker = std::function<std::unique_ptr<QCoreApplication>(int &argc, char **argv)>;

// The body of every test program's main: settings and home in a temporary
// folder, the application, then the tests, each starting without stored
// settings as it would in a process of its own.
int runTests(int argc, char **argv, const AppMaker &makeApp);

} // namespace testenv
