// Shared main of every test program: an offscreen Qt application whose
// settings live in a temporary folder, never in the user's.
#include "TestEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testenv::detail {
QTemporaryDir *&scratch();
}

int main(int argc, char **argv)
{
    // Test discovery runs the binaries without ctest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir scratch;
    testenv::detail::scratch() = &scratch;
    qputenv("XDG_CONFIG_HOME", (scratch.path() + "/config").toLocal8Bit());
    qputenv("HOME", (scratch.path() + "/home").toLocal8Bit());

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    testenv::detail::scratch() = nullptr;
    return rc;
}
