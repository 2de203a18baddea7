/*
 * Brings a typed password into its stored form and compares it there, so the stored one is not
 * turned back into clear text. Offsets and marker come from unitConstants() at the time of the
 * call.
 */
#include "Passwords.h"

#include "UnitConstants.h"
#include "common/Windows1252.h"

#include <QRandomGenerator>

namespace unitlink {

namespace {

constexpr int kTries = 3;
constexpr int kUnknownCode = '?';
constexpr int kBlank = 32;
constexpr int kLastCode = 255;

int scrambledCode(int code, int offset)
{
    // One wrap is enough while the offset lies within -255..255. Code 250 with offset 10 gives
    // 260, then 5; code 65 with offset -70 gives -5, then 250; code 30 with offset 2 hits the
    // blank and gives 33.
    int r = code + offset;
    if (r > kLastCode)
        r -= kLastCode;
    else if (r < 0)
        r += kLastCode;
    if (r == 0 || r == kBlank)
        r += 1;
    return r;
}

} // namespace

QString scramblePassword(const QString &clear, const std::array<int, 8> &offsets)
{
    QString stored;
    for (int i = 0; i < clear.size() && i < kMaxPasswordLength; ++i) {
        int code = common::charToWindows1252(clear.at(i));
        if (code < 0)
            code = kUnknownCode;
        stored.append(common::windows1252ToChar(std::uint8_t(scrambledCode(code, offsets[std::size_t(i)]))));
    }
    return stored;
}

QString scramblePassword(const QString &clear)
{
    return scramblePassword(clear, unitConstants().passwordOffsets);
}

bool isPasswordMarker(const QString &stored)
{
    const QString marker = unitConstants().passwordMarker;
    // An empty marker matches nothing; without this test it would equal an empty stored password.
    return !marker.isEmpty() && stored == marker;
}

int askUnitPassword(const QString &stored, const QString &prompt, bool markerAllowed,
                    const PasswordPrompt &ask, const std::function<void()> &wrongTry)
{
    for (int tries = 0; tries < kTries;) {
        const std::optional<QString> typed = ask(prompt);
        if (!typed)
            return PasswordCancelled;
        ++tries;
        // With the marker any typed text passes, yet the prompt still comes first and can be
        // cancelled.
        if (scramblePassword(typed->toUpper()) == stored || (markerAllowed && isPasswordMarker(stored)))
            return PasswordAccepted;
        if (wrongTry)
            wrongTry();
    }
    return WrongPassword;
}

bool askSetupPassword(const QString &stored, const QString &prompt, bool markerAllowed,
                      const PasswordPrompt &ask, const std::function<void()> &wrongTry)
{
    return askUnitPassword(stored, prompt, markerAllowed, ask, wrongTry) == PasswordAccepted;
}

QString obfuscateForDisplay(const QString &stored, const std::function<int()> &randomLetter)
{
    QString code;
    for (const QChar c : stored) {
        const int letter = randomLetter ? randomLetter() : int(QRandomGenerator::global()->bounded(26));
        // Prepending the letter before its character reverses the order: "AB" with the letters 23
        // and 24 grows from "AX" to "BYAX".
        code.prepend(QChar(u'A' + (letter % 26)));
        code.prepend(c);
    }
    return code;
}

} // namespace unitlink
