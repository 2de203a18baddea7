#pragma once

// Message access: the only code that touches the message texts library.
// Every text the program shows is fetched by numeric id; "%1".."%n" are
// replaced by the caller's arguments in order.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <type_traits>

namespace messages {

// Button codes returned by ShowMessage.
enum Button : int { NoButton = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Style bits as callers pass them: buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore,
// 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel), icon (16 critical, 32 question,
// 48 exclamation, 64 information), 256 second button default, 65536 foreground.
enum Style : std::uint32_t {
    OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
    DefaultButton2 = 256, Foreground = 65536,
};

// Shows a message box and returns the Button pressed. The program installs
// one built on QMessageBox; tests install an answerer, so no test blocks.
using MessageBoxPresenter = std::function<int(const QString &text, std::uint32_t style)>;
void setMessageBoxPresenter(MessageBoxPresenter presenter);

// Shows a text built into the program (not taken from the library), such as
// the shared error report, through the installed presenter. Returns the
// Button pressed; NoButton when no presenter is installed.
int ShowMessageBoxText(const QString &text, std::uint32_t style);

// Receives the text for the status-bar panel "TEXT" (and must stop the
// panel's restore timer). Installed by the main window.
using StatusTextSink = std::function<void(const QString &text)>;
void setStatusTextSink(StatusTextSink sink);

// Loads the library from an absolute path (the program's own folder by
// default); frees one held before. True when it loaded and resolved.
bool LoadMessageLibrary(const QString &absolutePath = QString());
void FreeMessageLibrary();
bool IsMessageLibraryLoaded();
// Absolute path of the library file in the program's folder.
QString MessageLibraryPath();

// Argument conversion: integers as decimal, floating point in the shortest
// form with the user's decimal separator, Booleans as "True"/"False".
QString ToMessageArg(const QString &value);
QString ToMessageArg(const char *value);
QString ToMessageArg(bool value);
QString ToMessageArg(double value);
QString ToMessageArg(long long value);
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
QString ToMessageArg(T value)
{
    return ToMessageArg(static_cast<long long>(value));
}

// "%1".."%n" substitution as every message routine does it.
QString SubstituteArgs(QString text, const QStringList &args);

bool MessageExists(std::int32_t id);
QString LoadMessageArgs(std::int32_t id, const QStringList &args);
QString GetMessageTextArgs(int id, const QStringList &args);
int ShowMessageArgs(int id, std::uint32_t style, const QStringList &args);
void ShowStatusMessageArgs(int id, const QStringList &args);
QString ThresholdIndexHex(std::int32_t value);

template <typename... A>
QString LoadMessage(std::int32_t id, const A &...args)
{
    return LoadMessageArgs(id, QStringList{ToMessageArg(args)...});
}

template <typename... A>
QString GetMessageText(int id, const A &...args)
{
    return GetMessageTextArgs(id, QStringList{ToMessageArg(args)...});
}

template <typename... A>
int ShowMessage(int id, std::uint32_t style, const A &...args)
{
    return ShowMessageArgs(id, style, QStringList{ToMessageArg(args)...});
}

template <typename... A>
void ShowStatusMessage(int id, const A &...args)
{
    ShowStatusMessageArgs(id, QStringList{ToMessageArg(args)...});
}

}  // namespace messages
