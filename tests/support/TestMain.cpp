#include "TestMain.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace testenv::detail {
QTemporaryDir *&scratch();
}

namespace {

QString settingsDir()
{
    return testenv::scratchDir() + "/config";
}

// ctest runs every test in a process of its own; a whole run must give each
// test the same fresh start, or a test passes or fails by what ran before it.
class FreshSettingsPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { QDir(settingsDir()).removeRecursively(); }
};

// A parametrized test named by its index reads "Suite/Test/3" and, without a
// printer, shows its case as bytes; every instantiation needs a name generator.
bool everyParametrizedTestHasAName()
{
    bool named = true;
    const ::testing::UnitTest &all = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const ::testing::TestSuite &suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo &test = *suite.GetTestInfo(t);
            if (!test.value_param())
                continue;
            const QString name = QString::fromUtf8(test.name());
            const QString last = name.section('/', -1);
            bool isNumber = false;
            last.toInt(&isNumber);
            if (isNumber) {
                std::fprintf(stderr, "%s.%s: give INSTANTIATE_TEST_SUITE_P a name generator\n", suite.name(),
                             test.name());
                named = false;
            }
        }
    }
    return named;
}

} // namespace

namespace testenv {

int runTests(int argc, char **argv, const AppMaker &makeApp)
{
    QTemporaryDir scratch;
    detail::scratch() = &scratch;
    qputenv("XDG_CONFIG_HOME", settingsDir().toLocal8Bit());
    qputenv("HOME", (scratch.path() + "/home").toLocal8Bit());

    const std::unique_ptr<QCoreApplication> app = makeApp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsPerTest);

    int rc = 1;
    if (GTEST_FLAG_GET(list_tests) || everyParametrizedTestHasAName())
        rc = RUN_ALL_TESTS();
    detail::scratch() = nullptr;
    return rc;
}

} // namespace testenv
