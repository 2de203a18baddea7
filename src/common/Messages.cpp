// Message access over the message texts library SKVLAN3, which the program
// loads at start-up by its absolute path and frees at exit.
#include "Messages.h"

#include "LibraryFileCheck.h"
#include "ProgramInfo.h"
#include "messages/SKVLAN3.h"

#include <QDir>
#include <QLibrary>
#include <QLocale>
#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#ifndef PARVEL_MESSAGE_LIBRARY_FILE
#define PARVEL_MESSAGE_LIBRARY_FILE "libSKVLAN3.so"
#endif

namespace common::messages {

namespace {

// Every fetch gets a fresh buffer of this many characters; a text of the
// library may use all but the terminating NUL.
constexpr int kBufferSize = 9096;
// The program's texts are fetched with one character less, as the library's
// contract promises no text reaches that far.
constexpr int kTextLimit = kBufferSize - 1;

struct MessageLibrary {
    std::unique_ptr<QLibrary> library;
    SKVLAN3_LoadStringFunction loadString = nullptr;
};

MessageLibrary &messageLibrary()
{
    static MessageLibrary instance;
    return instance;
}

constexpr const char *kEntryPoint = "SKVLAN3_LoadString";

// Fetches the text of id into buffer; the count of characters copied,
// 0 when no library is loaded or the id has no text.
int fetch(std::int32_t id, std::u16string &buffer, int limit)
{
    const SKVLAN3_LoadStringFunction loadString = messageLibrary().loadString;
    if (loadString == nullptr || id < 0)
        return 0;
    const int count = loadString(static_cast<unsigned int>(id), buffer.data(), limit);
    return count > 0 ? count : 0;
}

// The buffer cut at its first NUL with trailing blanks removed; leading
// blanks stay.
QString cutAtNulRightTrimmed(const std::u16string &buffer)
{
    const std::size_t nul = buffer.find(u'\0');
    if (nul == std::u16string::npos)
        return QString::fromStdU16String(buffer);
    std::size_t end = nul;
    while (end > 0 && buffer[end - 1] == u' ')
        --end;
    return QString::fromStdU16String(buffer.substr(0, end));
}

// Rounds to the nearest whole number, ties to the even one; nullopt when
// the result does not fit a 32-bit integer.
std::optional<std::int32_t> roundToInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The default rounding mode rounds ties to the even number.
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

int present(const QString &text, std::uint32_t style, const MessageBoxExtras &extras = {})
{
    if (!messageBoxPresenterSeam()) {
        qWarning("Message box without a presenter: %s %s", qUtf8Printable(text),
                 qUtf8Printable(extras.detail));
        return NoButton;
    }
    return messageBoxPresenterSeam()(text, style, extras);
}

} // namespace

Seam<MessageBoxPresenter> &messageBoxPresenterSeam()
{
    static Seam<MessageBoxPresenter> seam;
    return seam;
}

Seam<StatusTextSink> &statusTextSinkSeam()
{
    static Seam<StatusTextSink> seam;
    return seam;
}

Status loadMessageLibrary(const QString &absolutePath)
{
    freeMessageLibrary();
    const QString path = absolutePath.isEmpty() ? messageLibraryPath() : absolutePath;
    // A bare or relative name would let the system's library search pick
    // whatever file of that name it finds first.
    if (!QDir::isAbsolutePath(path))
        return Status::fail(QStringLiteral("%1 is not an absolute path.").arg(path));
    // The system's loader maps the file without reading it first: a file cut
    // short would end the program with a bus error the moment it is touched.
    const Status sound = common::checkLibraryFile(path, kEntryPoint);
    if (!sound)
        return sound;
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        return Status::fail(library->errorString());
    auto loadString = reinterpret_cast<SKVLAN3_LoadStringFunction>(library->resolve(kEntryPoint));
    if (loadString == nullptr) {
        const QString reason = library->errorString();
        library->unload();
        return Status::fail(reason);
    }
    messageLibrary().library = std::move(library);
    messageLibrary().loadString = loadString;
    return Status::ok();
}

void freeMessageLibrary()
{
    MessageLibrary &held = messageLibrary();
    held.loadString = nullptr;
    if (held.library) {
        held.library->unload();
        held.library.reset();
    }
}

bool isMessageLibraryLoaded()
{
    return messageLibrary().loadString != nullptr;
}

QString messageLibraryFileName()
{
    return QStringLiteral(PARVEL_MESSAGE_LIBRARY_FILE);
}

QString messageLibraryPath()
{
    return common::program::folder() + QLatin1Char('/') + messageLibraryFileName();
}

QString toMessageArg(const QString &value)
{
    return value;
}
QString toMessageArg(const char *value)
{
    return QString::fromUtf8(value);
}
QString toMessageArg(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
QString toMessageArg(long long value)
{
    return QString::number(value);
}
QString toMessageArg(unsigned long long value)
{
    return QString::number(value);
}

QString toMessageArg(double value)
{
    if (value == 0.0)
        value = 0.0; // no "-0"
    const double magnitude = std::fabs(value);
    // Plain digits for the values people type; an exponent only for the
    // very large and the very small.
    const bool scientific =
        std::isfinite(value) && magnitude != 0.0 && (magnitude >= 1e15 || magnitude < 1e-5);
    QString text = QString::number(value, scientific ? 'E' : 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

QString substituteArgs(QString text, const QStringList &args)
{
    // Token k runs over the text as earlier tokens left it, so a value that
    // holds "%2" gets the second argument; a value is never scanned again
    // for its own token. "%1" also matches the start of "%10".
    for (qsizetype k = 0; k < args.size(); ++k)
        text.replace(QLatin1Char('%') + QString::number(k + 1), args.at(k), Qt::CaseSensitive);
    return text;
}

bool messageExists(std::int32_t id)
{
    if (!isMessageLibraryLoaded())
        return false;
    std::u16string buffer(kBufferSize, u'\0');
    return fetch(id, buffer, kBufferSize) != 0;
}

QString loadMessageArgs(std::int32_t id, const QStringList &args)
{
    std::u16string buffer(kBufferSize, u'\0');
    const int count = fetch(id, buffer, kTextLimit);
    if (count == 0)
        return QString();
    return substituteArgs(cutAtNulRightTrimmed(buffer), args);
}

QString getMessageTextArgs(int id, const QStringList &args)
{
    if (id == 0)
        return QString();
    return substituteArgs(loadMessageArgs(id, QStringList()), args);
}

int showMessageArgs(int id, std::uint32_t style, const QStringList &args)
{
    if (id == 0)
        return NoButton;
    return present(getMessageTextArgs(id, args), style);
}

int showMessageWithDetailArgs(int id, std::uint32_t style, const QStringList &args, const QString &detail)
{
    if (id == 0)
        return NoButton;
    return present(getMessageTextArgs(id, args), style, {detail, QString()});
}

int showFixedMessage(const QString &text, std::uint32_t style, const MessageBoxExtras &extras)
{
    return present(text, style, extras);
}

void showStatusMessageArgs(int id, const QStringList &args)
{
    const QString text = id == 0 ? QString() : getMessageTextArgs(id, args);
    if (statusTextSinkSeam())
        statusTextSinkSeam()(text);
}

QString thresholdIndexHex(std::int32_t value)
{
    constexpr std::int32_t kFirstThresholdId = 7000;
    for (int i = 0; i <= 16; ++i) {
        if (!messageExists(kFirstThresholdId + i))
            continue;
        const std::optional<std::int32_t> threshold =
            roundToInt32(leadingNumberWithExponent(loadMessage(kFirstThresholdId + i)));
        if (!threshold)
            return QString();
        if (*threshold >= value)
            return QString::number(i, 16).toUpper();
    }
    return QStringLiteral("F");
}

QStringList displayLanguageNames()
{
    QStringList names;
    for (int k = 0; k <= 100; ++k) {
        const std::int32_t id = 10000 + 1000 * k;
        if (!messageExists(id))
            break;
        names << loadMessage(id);
    }
    return names;
}

CodeText splitCodeText(const QString &text)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return {};
    CodeText result;
    result.caption = text.mid(dash + 1);
    result.code = roundToInt32(leadingNumberWithExponent(text.left(dash))).value_or(0);
    return result;
}

double leadingNumberWithExponent(const QString &text)
{
    std::string number;
    bool digitsSeen = false;
    bool pointSeen = false;
    bool exponentSeen = false;
    bool exponentDigitsSeen = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c >= u'0' && c <= u'9') {
            number += static_cast<char>(c);
            (exponentSeen ? exponentDigitsSeen : digitsSeen) = true;
        } else if ((c == u'+' || c == u'-') &&
                   (number.empty() || (exponentSeen && !exponentDigitsSeen && (number.back() == 'e')))) {
            number += static_cast<char>(c);
        } else if (c == u'.' && !pointSeen && !exponentSeen) {
            number += '.';
            pointSeen = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && digitsSeen && !exponentSeen) {
            number += 'e';
            exponentSeen = true;
        } else {
            break;
        }
    }
    if (!digitsSeen)
        return 0.0;
    // An exponent without digits counts as none.
    if (exponentSeen && !exponentDigitsSeen)
        number.erase(number.find('e'));
    if (number.front() == '+')
        number.erase(0, 1);
    double result = 0.0;
    const std::from_chars_result parsed =
        std::from_chars(number.data(), number.data() + number.size(), result);
    if (parsed.ec == std::errc::result_out_of_range) {
        if (number.find("e-") != std::string::npos)
            return 0.0;
        return number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return result;
}

} // namespace common::messages
