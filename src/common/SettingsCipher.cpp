/*
 * Turns the hexadecimal text of an enciphered setting back into plain text. decryptString decodes
 * the digits, has setKey bring the tables up to date, undoes the block chaining in place and cuts
 * the text out of the frame by its stored length. Key and tables stay in the object between calls,
 * so several texts under one key cost one key schedule. The block functions use the tables as they
 * stand, so setKey has to run before them.
 */
#include "SettingsCipher.h"

#include "ProgramSettings.h"
#include "Windows1252.h"

#include <QtEndian>

namespace common {

#ifndef PARVEL_SETTINGS_KEY
#define PARVEL_SETTINGS_KEY ""
#endif

namespace {

// Overwrites memory in a way the compiler may not drop as a dead store.
template <typename T> void wipe(T &object)
{
    volatile unsigned char *bytes = reinterpret_cast<volatile unsigned char *>(&object);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = 0;
}

std::uint32_t readBigEndian(const char *bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

void writeBigEndian(char *bytes, std::uint32_t value)
{
    qToBigEndian<quint32>(value, bytes);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

SettingsCipher::SettingsCipher() = default;

SettingsCipher::~SettingsCipher()
{
    if (!m_released)
        deInitialize();
}

void SettingsCipher::deInitialize()
{
    wipe(m_p);
    wipe(m_s);
    m_lastKey.fill(QLatin1Char('\0'));
    m_lastKey.clear();
    // setKey clears this flag again, so tables filled after an early release are still wiped by
    // the destructor.
    m_released = true;
}

QString SettingsCipher::builtInDefaultKey()
{
    return QStringLiteral(PARVEL_SETTINGS_KEY);
}

QString SettingsCipher::defaultKey()
{
    // Through the store, which never hands a pipe or a device to the parser.
    const QString configured =
        common::programsettings::queryValue(QString::fromLatin1(kKeySettingName)).value_or(QString());
    return configured.isEmpty() ? builtInDefaultKey() : configured;
}

std::uint32_t SettingsCipher::keyWord(const QByteArray &key, qsizetype start)
{
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        // The modulo wraps inside a word too: a 3-byte key with start 2 is read as bytes 2, 0, 1,
        // 2.
        const auto byte = static_cast<unsigned char>(key.at((start + i) % key.size()));
        // The shift keeps the lowest byte, so each byte is OR-ed onto the ones before it.
        word = (word << 8) | (word & 0xFFu) | byte;
    }
    return word;
}

Status SettingsCipher::setKey(const QString &key)
{
    const QString effective = key.isEmpty() ? defaultKey() : key;
    if (effective.isEmpty())
        return Status::fail(QStringLiteral("No key for the settings cipher"));
    // The schedule XORs into the current tables, so running it twice for one key would leave
    // different tables and the same texts would no longer decipher.
    if (effective == m_lastKey)
        return Status::ok();
    m_lastKey = effective;
    m_released = false;

    QByteArray bytes = common::toWindows1252(effective);
    qsizetype j = 0;
    // Each entry takes four key bytes and goes on where the last one stopped: a 5-byte key gives
    // the starts 0, 4, 3, 2, 1, 0 and so on.
    for (std::uint32_t &p : m_p) {
        p ^= keyWord(bytes, j);
        j = (j + 4) % bytes.size();
    }
    bytes.fill('\0');

    // This pair runs on through both loops: each block enciphers the previous result with the
    // entries replaced so far, so the P-array must be filled before the S-boxes.
    std::uint32_t left = 0, right = 0;
    for (std::size_t i = 0; i < m_p.size(); i += 2) {
        encipherBlock(left, right);
        m_p[i] = left;
        m_p[i + 1] = right;
    }
    for (auto &box : m_s) {
        for (std::size_t e = 0; e < box.size(); e += 2) {
            encipherBlock(left, right);
            box[e] = left;
            box[e + 1] = right;
        }
    }
    return Status::ok();
}

std::uint32_t SettingsCipher::F(std::uint32_t x) const
{
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFF]) ^ m_s[2][(x >> 8) & 0xFF]) + m_s[3][x & 0xFF];
}

void SettingsCipher::encipherBlock(std::uint32_t &left, std::uint32_t &right) const
{
    std::uint32_t l = left, r = right;
    for (int round = 0; round < 8; ++round) {
        // Two Blowfish rounds per pass: the halves trade roles instead of being swapped, which is
        // why the results cross over at the end.
        l ^= m_p[2 * round];
        r ^= F(l);
        r ^= m_p[2 * round + 1];
        l ^= F(r);
    }
    left = r ^ m_p[17];
    right = l ^ m_p[16];
}

void SettingsCipher::decipherBlock(std::uint32_t &left, std::uint32_t &right) const
{
    // Uncrosses the output first, then undoes the rounds from last to first, so that F gets the
    // same half it was given when enciphering.
    std::uint32_t l = right ^ m_p[16];
    std::uint32_t r = left ^ m_p[17];
    for (int round = 7; round >= 0; --round) {
        l ^= F(r);
        r ^= m_p[2 * round + 1];
        r ^= F(l);
        l ^= m_p[2 * round];
    }
    left = l;
    right = r;
}

QByteArray SettingsCipher::hexToBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) / 2);
    for (qsizetype i = 0; i < text.size(); i += 2) {
        int value = 0;
        for (qsizetype k = i; k < qMin(i + 2, text.size()); ++k) {
            const int digit = hexDigit(text.at(k));
            // Ends this piece only: "4G" gives 4, "G1" gives 0, and the next piece still starts
            // two characters on.
            if (digit < 0)
                break;
            value = value * 16 + digit;
        }
        bytes.append(char(value));
    }
    return bytes;
}

Result<QString> SettingsCipher::decryptString(const QString &cipherText, const QString &key)
{
    QByteArray bytes = hexToBytes(cipherText);
    if (Status keyed = setKey(key); !keyed)
        return Result<QString>::fail(keyed.error());

    const qsizetype n = bytes.size();
    // A valid frame holds at least the filler and the length: 16 bytes.
    if (n < 16 || n % 8 != 0)
        return Result<QString>::fail(QString::fromLatin1(kSizeError));

    std::uint32_t previousLeft = 0, previousRight = 0;
    for (qsizetype offset = 0; offset < n; offset += 8) {
        char *block = bytes.data() + offset;
        std::uint32_t left = readBigEndian(block);
        std::uint32_t right = readBigEndian(block + 4);
        // Kept aside because deciphering overwrites both halves and the buffer, while the next
        // block needs this cipher block for its XOR.
        const std::uint32_t cipherLeft = left, cipherRight = right;
        decipherBlock(left, right);
        writeBigEndian(block, left ^ previousLeft);
        writeBigEndian(block + 4, right ^ previousRight);
        previousLeft = cipherLeft;
        previousRight = cipherRight;
    }

    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto length =
        static_cast<std::int32_t>(std::uint32_t(b[8]) | (std::uint32_t(b[9]) << 8) |
                                  (std::uint32_t(b[10]) << 16) | (std::uint32_t(b[11]) << 24));
    // Filler (8), length (4) and 0 to 7 padding bytes add up to 12 to 19: 5 data bytes make a
    // 24-byte frame with slack 19. The sign needs its own test, since a length of -1 in a 16-byte
    // frame would give 17.
    const qint64 slack = qint64(n) - qint64(length);
    if (length < 0 || slack < 12 || slack > 19) {
        bytes.fill('\0');
        return Result<QString>::fail(QString::fromLatin1(kSizeError));
    }
    const QString plain = common::fromWindows1252(QByteArray(bytes.constData() + 12, length));
    bytes.fill('\0');
    return Result<QString>::ok(plain);
}

} // namespace common
