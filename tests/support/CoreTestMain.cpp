// Main of the test programs of code without windows: a QCoreApplication, so
// that nothing in them can reach for a widget unnoticed.
#include "TestMain.h"

int main(int argc, char **argv)
{
    return testenv::runTests(argc, argv,
                             [](int &c, char **v) { return std::make_unique<QCoreApplication>(c, v); });
}
