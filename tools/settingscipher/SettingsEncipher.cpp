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

QByteArray BuildFrame(const QString &plainText, std::uint32_t filler1, std::uint32_t filler2)
{
    const QByteArray data = common::ToWindows1252(plainText);
    QByteArray frame;
    appendLittleEndian(frame, filler1);
    appendLittleEndian(frame, filler2);
    appendLittleEndian(frame, std::uint32_t(data.size()));
    frame += data;
    while (frame.size() % 8 != 0)
        frame.append('\0');
    return frame;
}

QString EncipherFrame(const SettingsCipher &cipher, QByteArray frame)
{
    Q_ASSERT(frame.size() % 8 == 0);
    std::uint32_t previousLeft = 0, previousRight = 0;
    for (qsizetype offset = 0; offset + 8 <= frame.size(); offset += 8) {
        char *block = frame.data() + offset;
        std::uint32_t left = readBigEndian(block) ^ previousLeft;
        std::uint32_t right = readBigEndian(block + 4) ^ previousRight;
        cipher.EncipherBlock(left, right);
        writeBigEndian(block, left);
        writeBigEndian(block + 4, right);
        previousLeft = left;
        previousRight = right;
    }
    return QString::fromLatin1(frame.toHex().toUpper());
}

Result<QString> EncryptString(SettingsCipher &cipher, const QString &plainText, const QString &key,
                              std::uint32_t filler1, std::uint32_t filler2)
{
    if (Status keyed = cipher.SetKey(key); !keyed)
        return Result<QString>::fail(keyed.error());
    return Result<QString>::ok(EncipherFrame(cipher, BuildFrame(plainText, filler1, filler2)));
}

Result<QString> EncryptString(const QString &plainText, const QString &key)
{
    SettingsCipher cipher;
    QRandomGenerator *random = QRandomGenerator::global();
    return EncryptString(cipher, plainText, key, random->bounded(0x7FFFFFFFu), random->bounded(0x7FFFFFFFu));
}

} // namespace settingscipher
