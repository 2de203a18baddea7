// Placeholder until the message texts library is built: every id has no text.
#include "Messages.h"

#include "ProgramInfo.h"

#include <QCoreApplication>

namespace messages {

namespace {
MessageBoxPresenter g_presenter;
StatusTextSink g_statusSink;
}  // namespace

void setMessageBoxPresenter(MessageBoxPresenter presenter) { g_presenter = std::move(presenter); }
void setStatusTextSink(StatusTextSink sink) { g_statusSink = std::move(sink); }
int ShowMessageBoxText(const QString &text, std::uint32_t style)
{
    return g_presenter ? g_presenter(text, style) : NoButton;
}

bool LoadMessageLibrary(const QString &) { return false; }
void FreeMessageLibrary() {}
bool IsMessageLibraryLoaded() { return false; }
QString MessageLibraryPath() { return program::folder() + "/libSKVLAN3.so"; }

QString ToMessageArg(const QString &value) { return value; }
QString ToMessageArg(const char *value) { return QString::fromUtf8(value); }
QString ToMessageArg(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
QString ToMessageArg(double value) { return QString::number(value); }
QString ToMessageArg(long long value) { return QString::number(value); }

QString SubstituteArgs(QString text, const QStringList &) { return text; }
bool MessageExists(std::int32_t) { return false; }
QString LoadMessageArgs(std::int32_t, const QStringList &) { return QString(); }
QString GetMessageTextArgs(int, const QStringList &) { return QString(); }
int ShowMessageArgs(int id, std::uint32_t style, const QStringList &args)
{
    if (id == 0)
        return NoButton;
    return g_presenter ? g_presenter(GetMessageTextArgs(id, args), style) : NoButton;
}
void ShowStatusMessageArgs(int id, const QStringList &args)
{
    if (g_statusSink)
        g_statusSink(GetMessageTextArgs(id, args));
}
QString ThresholdIndexHex(std::int32_t) { return QStringLiteral("F"); }

}  // namespace messages
