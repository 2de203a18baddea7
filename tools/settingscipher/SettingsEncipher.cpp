/*
 * Turns a text into hexadecimal cipher text in two steps: buildFrame() packs it with filler,
 * length and padding, and encipherFrame() chains the frame's 8-byte blocks through the cipher. The
 * chaining uses whatever tables the cipher holds at that moment, so encryptString() sets the key
 * first.
 */
#include "SettingsEncipher.h"

#include "common/Windows1252.h"

#include <QRandomGenerator>
#include <QtEndian>

namespace settingscipher {

namespace {

void appendLittleEndian(QByteArray &bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

std::uint32_t readBigEndian(const char *bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

void writeBigEndian(char *bytes, std::uint32_t value)
{
    qToBigEndian<quint32>(value, bytes);
}

} // namespace

QByteArray buildFrame(const QString &plainText, std::uint32_t filler1, std::uint32_t filler2)
{
    const QByteArray data = common::toWindows1252(plainText);
    QByteArray frame;
    appendLittleEndian(frame, filler1);
    appendLittleEndian(frame, filler2);
    // Counts the converted bytes without the padding, which is how a reader can tell the two
    // apart.
    appendLittleEndian(frame, std::uint32_t(data.size()));
    frame += data;
    // The header takes 12 bytes, so 5 bytes of text make 17 and are padded to 24, while 4 make 16
    // and get no padding.
    while (frame.size() % 8 != 0)
        frame.append('\0');
    return frame;
}

QString encipherFrame(const common::SettingsCipher &cipher, QByteArray frame)
{
    Q_ASSERT(frame.size() % 8 == 0);
    std::uint32_t previousLeft = 0, previousRight = 0;
    for (qsizetype offset = 0; offset + 8 <= frame.size(); offset += 8) {
        char *block = frame.data() + offset;
        // The halves are read high byte first, unlike the numbers inside the frame. Mixing in the
        // previous cipher block makes equal plain blocks come out different.
        std::uint32_t left = readBigEndian(block) ^ previousLeft;
        std::uint32_t right = readBigEndian(block + 4) ^ previousRight;
        cipher.encipherBlock(left, right);
        writeBigEndian(block, left);
        writeBigEndian(block + 4, right);
        previousLeft = left;
        previousRight = right;
    }
    return QString::fromLatin1(frame.toHex().toUpper());
}

common::Result<QString> encryptString(common::SettingsCipher &cipher, const QString &plainText,
                                      const QString &key, std::uint32_t filler1, std::uint32_t filler2)
{
    if (common::Status keyed = cipher.setKey(key); !keyed)
        return common::Result<QString>::fail(keyed.error());
    return common::Result<QString>::ok(encipherFrame(cipher, buildFrame(plainText, filler1, filler2)));
}

common::Result<QString> encryptString(const QString &plainText, const QString &key)
{
    common::SettingsCipher cipher;
    QRandomGenerator *random = QRandomGenerator::global();
    // The bound itself is excluded, so each filler is below 0x7FFFFFFF and stays positive or zero
    // as a signed number.
    return encryptString(cipher, plainText, key, random->bounded(0x7FFFFFFFu), random->bounded(0x7FFFFFFFu));
}

} // namespace settingscipher
