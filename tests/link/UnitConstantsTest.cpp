/*
 * Checks how the unit constants are put together: a stored program setting replaces its built-in
 * value if it can be read, and otherwise the built-in value stands. The tests write to the program
 * settings themselves, which are shared state, so the fixture removes the six names again after
 * each test.
 */
#include "link/UnitConstants.h"
#include "common/ProgramSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace unitlink;

class UnitConstantsSettings : public ::testing::Test {
protected:
    // Deleting the settings, rather than storing defaults, brings back the state in which the
    // built-in values apply. The fallback test also calls this between its cases.
    void TearDown() override
    {
        for (const char *name : {constantnames::UnlockValue, constantnames::SecondHandshakeValue,
                                 constantnames::ServiceCodePrefix, constantnames::ServiceCodeExponent,
                                 constantnames::PasswordOffsets, constantnames::PasswordMarker})
            common::programsettings::deleteValue(QString::fromLatin1(name));
    }
    static void store(const char *name, const QString &text)
    {
        common::programsettings::setValue(QString::fromLatin1(name), text);
    }
};

TEST_F(UnitConstantsSettings, BuiltInValuesComeFromTheBuild)
{
    const UnitConstants c = unitConstants();
    const UnitConstants built = builtInUnitConstants();
    EXPECT_EQ(c.unlockValue, built.unlockValue);
    EXPECT_NE(built.unlockValue, built.secondHandshakeValue);
    EXPECT_EQ(built.passwordMarker, "=====QTP");
    EXPECT_FALSE(built.serviceCodePrefix.isNull());
    EXPECT_GE(built.serviceCodeExponent, 1);
}

TEST_F(UnitConstantsSettings, ReadableSettingsReplaceTheBuiltInValues)
{
    store(constantnames::UnlockValue, "0x1234");
    // Blanks around a number are accepted, and so is decimal: 4660 is the same value as 0x1234.
    store(constantnames::SecondHandshakeValue, " 4660 ");
    store(constantnames::ServiceCodePrefix, "Q");
    store(constantnames::ServiceCodeExponent, "4");
    store(constantnames::PasswordOffsets, "1,2,3,4,-5,-6,-7,-8");
    store(constantnames::PasswordMarker, "ABCDEFGH");
    const UnitConstants c = unitConstants();
    EXPECT_EQ(c.unlockValue, 0x1234);
    EXPECT_EQ(c.secondHandshakeValue, 4660);
    EXPECT_EQ(c.serviceCodePrefix, QChar('Q'));
    EXPECT_EQ(c.serviceCodeExponent, 4);
    EXPECT_EQ(c.passwordOffsets, (std::array<int, 8>{1, 2, 3, 4, -5, -6, -7, -8}));
    EXPECT_EQ(c.passwordMarker, "ABCDEFGH");
}

TEST_F(UnitConstantsSettings, AnUnreadableSettingFallsBackToTheBuiltInValue)
{
    // Several values sit just outside a limit: 65536 is one more than a 16-bit word holds, and the
    // exponents 0 and 13 are refused on either side. Others have the wrong form or length, such as
    // three offsets instead of eight.
    const struct {
        const char *name;
        const char *text;
    } cases[] = {
        {constantnames::UnlockValue, "65536"},
        {constantnames::UnlockValue, "0xZZ"},
        {constantnames::UnlockValue, ""},
        {constantnames::SecondHandshakeValue, "-1"},
        {constantnames::ServiceCodePrefix, "AB"},
        {constantnames::ServiceCodePrefix, " "},
        {constantnames::ServiceCodeExponent, "0"},
        {constantnames::ServiceCodeExponent, "13"},
        {constantnames::PasswordOffsets, "1,2,3"},
        {constantnames::PasswordOffsets, "1,2,3,4,5,6,7,200"},
        {constantnames::PasswordOffsets, "a,b,c,d,e,f,g,h"},
        {constantnames::PasswordMarker, "SHORT"},
    };
    const UnitConstants built = builtInUnitConstants();
    for (const auto &c : cases) {
        store(c.name, QString::fromUtf8(c.text));
        // The whole set is compared, so one unreadable setting must not disturb the other
        // constants either.
        EXPECT_TRUE(unitConstants() == built) << c.name << "=" << c.text;
        // Without this the bad value would stay stored, and a later case could pass because of it
        // rather than its own.
        TearDown();
    }
}

} // namespace
