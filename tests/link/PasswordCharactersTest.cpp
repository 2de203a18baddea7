// Every character a user can type into a password box survives the whole
// way: scrambled, set as the setup's password, encoded into the image,
// held by the unit, read back from it and decoded again, and the unit's
// prompt accepts the typed password. The scrambler, the image and the
// unit's reader must agree on one character set for the password bytes.
#include "SimulatedUnitFixture.h"

#include "common/Windows1252.h"
#include "link/Passwords.h"
#include "link/UnitMemoryMap.h"
#include "link/UnitRoutines.h"
#include "setup/Setup.h"

#include <optional>

namespace {

using PasswordCharacters = SimulatedUnitTest;

// The codes of the Windows-1252 page a keyboard can give: not the control
// codes, not DEL and not the five codes the page leaves undefined.
bool typableCode(int code)
{
    return code >= 32 && code != 127 && code != 0x81 && code != 0x8D && code != 0x8F && code != 0x90 &&
           code != 0x9D;
}

TEST_F(PasswordCharacters, EveryTypableCharacterGoesThroughImageAndUnitAndIsAcceptedAgain)
{
    unit().setFirmware(6, 53);
    for (int code = 0; code <= 255; ++code) {
        if (!typableCode(code))
            continue;
        // The same character at every position meets every offset.
        const QString typed =
            QString(unitlink::kMaxPasswordLength, common::windows1252ToChar(std::uint8_t(code)))
                .toUpper()
                .left(unitlink::kMaxPasswordLength);
        SCOPED_TRACE(QStringLiteral("code %1: %2").arg(code).arg(typed).toStdString());
        const QString stored = unitlink::scramblePassword(typed);

        setup::Setup project;
        ASSERT_TRUE(project.setTargetFirmware("6.53"));
        const common::Status set = project.mainSettings().SetPassword(stored);
        ASSERT_TRUE(set) << set.error().toStdString();
        const setup::SetupImage image = project.encodeImage();
        // What a transmit writes into the unit's password words.
        unit().setWords(
            unitlink::kUnitPasswordWord,
            unitsim::Words(image.begin() + unitlink::kUnitPasswordWord,
                           image.begin() + unitlink::kUnitPasswordWord + unitlink::kUnitPasswordWords));

        const auto read = unitlink::readUnitPassword();
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(read.value(), stored) << "the unit's password reads back as it was set";

        setup::Setup received;
        ASSERT_TRUE(received.decodeImage(image, "6.53"));
        EXPECT_EQ(received.mainSettings().Password(), stored) << "the image decodes to the same password";

        int prompts = 0;
        const auto ask = [&](const QString &) -> std::optional<QString> {
            ++prompts;
            return typed;
        };
        EXPECT_EQ(unitlink::askUnitPassword(read.value(), "Type password stored in the Control Unit", true,
                                            ask, [] {}),
                  unitlink::PasswordAccepted);
        EXPECT_EQ(prompts, 1) << "accepted at the first try";
    }
}

} // namespace
