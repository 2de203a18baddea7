#include "report/LocalePaper.h"

#include <gtest/gtest.h>

using report::Paper;

TEST(LocalePaper, LetterWhereTheTerritoryUsesIt)
{
    struct Case {
        const char *locale;
        Paper paper;
    };
    const Case cases[] = {
        {"en_US", Paper::Letter}, {"es_US", Paper::Letter}, {"en_CA", Paper::Letter},
        {"fr_CA", Paper::Letter}, {"es_MX", Paper::Letter}, {"en_PH", Paper::Letter},
        {"es_CL", Paper::Letter}, {"en_GB", Paper::A4},     {"nb_NO", Paper::A4},
        {"de_DE", Paper::A4},     {"en_AU", Paper::A4},     {"C", Paper::A4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(report::localePaper(QLocale(QString::fromLatin1(c.locale))), c.paper);
    }
}
