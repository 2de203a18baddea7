/*
 * Decides from environment and arguments whether a display is named, and takes over Qt's message
 * handler while the window system starts. Messages other than fatal ones are queued in a shared
 * state; a fatal one prints the prepared answer and exits. The guard's destructor puts the earlier
 * handler back and replays the queue in order.
 */
#include "DisplayCheck.h"

#include "mainwindow/StartupSequence.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Owns copies, because the message context holds only a bare pointer to the category.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct GuardState {
    QStringList arguments;
    QList<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};

// The handler is a plain function without a user pointer, so it reaches the state here. Null while
// no guard lives, which allows one guard at a time.
GuardState *&guardState()
{
    static GuardState *state = nullptr;
    return state;
}

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    GuardState *state = guardState();
    if (type != QtFatalMsg) {
        state->held.append({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    // The window system gives up here; its own text ("Reinstalling the
    // application may fix this problem") would only mislead.
    const mainwindow::CommandLineAnswer answer = mainwindow::answerWithoutDisplay(state->arguments);
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    // Leaves without running destructors or flushing streams, hence the flushes above.
    std::_Exit(answer.exitCode);
}

} // namespace

bool displayNamed(const QStringList &arguments)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (arguments.contains(QStringLiteral("-platform")) || arguments.contains(QStringLiteral("--platform")))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

WindowSystemStartGuard::WindowSystemStartGuard(const QStringList &arguments)
{
    // The state must exist before the handler is installed, since the handler uses it unchecked.
    guardState() = new GuardState{arguments, {}, nullptr};
    guardState()->previous = qInstallMessageHandler(holdOrEnd);
}

WindowSystemStartGuard::~WindowSystemStartGuard()
{
    GuardState *state = guardState();
    // Restored before the replay, so that messages logged from here on are not queued again.
    qInstallMessageHandler(state->previous);
    guardState() = nullptr;
    for (const HeldMessage &message : state->held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        if (state->previous)
            state->previous(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    delete state;
}

} // namespace app
