// The access-key rule on captions: a taken letter moves the mark to the
// first free letter of the caption, or drops it; a free one stays.
#include "common/ui/AccessKeys.h"

#include <gtest/gtest.h>

namespace {

using common::ui::accessKeyOf;
using common::ui::withFreeAccessKey;

struct Case {
    const char *caption;
    const char *taken;
    const char *fitted;
};

TEST(AccessKeyRule, ATakenLetterMovesToTheFirstFreeOneOrIsDropped)
{
    const Case cases[] = {
        {"S&ettings", "FCH", "S&ettings"},                     // free: kept
        {"&Nominal Speed:", "N", "N&ominal Speed:"},           // moved to the next letter
        {"Pulses/Revolu&tion:", "TPU", "Pu&lses/Revolution:"}, // skips every taken letter
        {"&AB", "AB", "AB"},                                   // none free: no mark, caption kept
        {"R&&D &Stuff", "S", "&R&&D Stuff"},                   // a plain "&&" stays plain
        {"No mark", "N", "No mark"},                           // nothing to fit
        {"&1 Hour", "1", "1 &Hour"},                           // digits count as letters
    };
    for (const Case &c : cases) {
        QSet<QChar> taken;
        for (const QChar key : QString::fromLatin1(c.taken))
            taken.insert(key);
        EXPECT_EQ(withFreeAccessKey(QString::fromUtf8(c.caption), taken), QString::fromUtf8(c.fitted))
            << c.caption;
    }
    EXPECT_EQ(accessKeyOf("R&&D &stuff"), QChar('S'));
    EXPECT_TRUE(accessKeyOf("R&&D").isNull());
}

} // namespace
