// Main of the test programs of window code: an offscreen QApplication.
#include "TestMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Test discovery runs the binaries without ctest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return testenv::runTests(argc, argv,
                             [](int &c, char **v) { return std::make_unique<QApplication>(c, v); });
}
