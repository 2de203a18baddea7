#pragma once

// Message access: the only code that touches the message texts library.
// Every text the program shows is fetched by numeric id; "%1".."%n" are
// replaced by the caller's arguments in order.

#include "Result.h"
#include "Seam.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace common::messages {

// Button codes returned by showMessage.
enum Button : int { NoButton = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Style bits as callers pass them: buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore,
// 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel), icon (16 critical, 32 question,
// 48 exclamation, 64 information), 256 second button default, 65536 foreground.
enum Style : std::uint32_t {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    Foreground = 65536,
};
// Masks that pick the parts out of a style.
inline constexpr std::uint32_t kButtonsMask = 0x0F;
inline constexpr std::uint32_t kIconMask = 0xF0;
inline constexpr std::uint32_t kDefaultButtonMask = 0xF00;

// What a box may show besides its text and style: the reason behind the
// message as the box's detail text, and a title other than the program's.
// Empty parts are left out.
struct MessageBoxExtras {
    QString detail;
    QString title;
};

// Shows a message box and returns the Button pressed. The program installs
// one built on QMessageBox; tests install an answerer, so no test blocks.
// An answerer may take the text and the style only, or the extras as well.
class MessageBoxPresenter {
public:
    using Full = std::function<int(const QString &text, std::uint32_t style, const MessageBoxExtras &extras)>;
    MessageBoxPresenter() = default;
    MessageBoxPresenter(std::nullptr_t) {}
    template <typename F>
    requires std::is_invocable_r_v<int, F &, const QString &, std::uint32_t, const MessageBoxExtras &>
    MessageBoxPresenter(F answer) : m_answer(std::move(answer))
    {
    }
    template <typename F>
    requires(!std::is_invocable_v<F &, const QString &, std::uint32_t, const MessageBoxExtras &> &&
             std::is_invocable_r_v<int, F &, const QString &, std::uint32_t>) MessageBoxPresenter(F answer)
        : m_answer(
              [answer = std::move(answer)](const QString &text, std::uint32_t style,
                                           const MessageBoxExtras &) mutable { return answer(text, style); })
    {
    }
    explicit operator bool() const { return bool(m_answer); }
    int operator()(const QString &text, std::uint32_t style, const MessageBoxExtras &extras) const
    {
        return m_answer(text, style, extras);
    }

private:
    Full m_answer;
};
Seam<MessageBoxPresenter> &messageBoxPresenterSeam();

// Receives the text for the status-bar panel "TEXT" (and must stop the
// panel's restore timer). Installed by the main window.
using StatusTextSink = std::function<void(const QString &text)>;
Seam<StatusTextSink> &statusTextSinkSeam();

// Loads the library from an absolute path (the program's own folder by
// default); frees one held before. Fails with the reason when the file is
// not a sound library of this machine, does not load or lacks the entry
// point. A relative path is refused: the library is never looked up on the
// system's library search path.
Status loadMessageLibrary(const QString &absolutePath = QString());
void freeMessageLibrary();
bool isMessageLibraryLoaded();
// Absolute path of the library file in the program's folder.
QString messageLibraryPath();
// File name of the library on this platform ("libSKVLAN3.so" on Linux).
QString messageLibraryFileName();

// Argument conversion: integers as decimal, floating point in the shortest
// form with the user's decimal separator, Booleans as "True"/"False".
QString toMessageArg(const QString &value);
QString toMessageArg(const char *value);
QString toMessageArg(bool value);
QString toMessageArg(double value);
QString toMessageArg(long long value);
QString toMessageArg(unsigned long long value);
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) QString toMessageArg(T value)
{
    if constexpr (std::is_signed_v<T>)
        return toMessageArg(static_cast<long long>(value));
    else
        return toMessageArg(static_cast<unsigned long long>(value));
}

// "%1".."%n" substitution as every message routine does it.
QString substituteArgs(QString text, const QStringList &args);

bool messageExists(std::int32_t id);
QString loadMessageArgs(std::int32_t id, const QStringList &args);
QString getMessageTextArgs(int id, const QStringList &args);
int showMessageArgs(int id, std::uint32_t style, const QStringList &args);
// The same box with the reason behind it as the box's detail text.
int showMessageWithDetailArgs(int id, std::uint32_t style, const QStringList &args, const QString &detail);
void showStatusMessageArgs(int id, const QStringList &args);
QString thresholdIndexHex(std::int32_t value);

// Shows a text that is built into the program (not fetched from the
// library) through the installed presenter; returns the Button pressed,
// NoButton when no presenter is installed.
int showFixedMessage(const QString &text, std::uint32_t style, const MessageBoxExtras &extras = {});

// The display-language names the library holds: the texts of the ids
// 10000, 11000, 12000 ... up to the first id without a text. The position
// of a name is the language number a setup stores. Empty without a library.
QStringList displayLanguageNames();

// A code-table text such as "4-Warning and Alarm" split at its first "-":
// the leading number before it (0 when there is none) and the caption after
// it. A text without "-" gives code 0 and an empty caption.
struct CodeText {
    int code = 0;
    QString caption;
};
CodeText splitCodeText(const QString &text);

// The leading number of a text, read the way the library's number texts are
// meant: blanks, tabs and line feeds are passed over, then an optional sign,
// digits, one decimal point and an exponent; reading stops at the first other
// character. 0 when the text starts with no number.
double leadingNumberWithExponent(const QString &text);

template <typename... A> QString loadMessage(std::int32_t id, const A &...args)
{
    return loadMessageArgs(id, QStringList{toMessageArg(args)...});
}

template <typename... A> QString getMessageText(int id, const A &...args)
{
    return getMessageTextArgs(id, QStringList{toMessageArg(args)...});
}

template <typename... A> int showMessage(int id, std::uint32_t style, const A &...args)
{
    return showMessageArgs(id, style, QStringList{toMessageArg(args)...});
}

template <typename... A> void showStatusMessage(int id, const A &...args)
{
    showStatusMessageArgs(id, QStringList{toMessageArg(args)...});
}

} // namespace common::messages
