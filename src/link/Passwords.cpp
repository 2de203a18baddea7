#include "Passwords.h"

#include "UnitConstants.h"

#include "common/Windows1252.h"

namespace unitlink {

namespace {

constexpr int kTries = 3;

} // namespace

QString scramblePassword(const QString &password, const std::array<int, 8> &offsets)
{
    QString scrambled;
    const qsizetype length = std::min<qsizetype>(password.size(), kPasswordLength);
    for (qsizetype i = 0; i < length; ++i) {
        int code = common::charToWindows1252(password.at(i));
        if (code < 0)
            code = '?';
        // Round within one byte: the unit keeps one byte per character.
        const int moved = ((code + offsets[std::size_t(i)]) % 256 + 256) % 256;
        scrambled.append(QChar(moved));
    }
    return scrambled;
}

QString scramblePassword(const QString &password)
{
    return scramblePassword(password, unitConstants().passwordOffsets);
}

bool askSetupPassword(const QString &stored, const QString &prompt, bool allowMarker,
                      const PasswordPrompt &ask, const std::function<void()> &wrongPassword)
{
    const UnitConstants constants = unitConstants();
    for (int tries = 0; tries < kTries; ++tries) {
        const std::optional<QString> typed = ask(prompt);
        if (!typed)
            return false;
        if (scramblePassword(*typed, constants.passwordOffsets) == stored)
            return true;
        if (allowMarker && !constants.passwordMarker.isEmpty() && stored == constants.passwordMarker)
            return true;
        if (wrongPassword)
            wrongPassword();
    }
    return false;
}

int newPasswordRefusal(const QString &first, const QString &second)
{
    const QString upper = first.toUpper();
    if (upper != second.toUpper())
        return kPasswordsDifferMessage;
    if (upper != upper.trimmed())
        return kPasswordBlankEdgeMessage;
    return 0;
}

} // namespace unitlink
