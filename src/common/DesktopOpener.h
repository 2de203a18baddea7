#pragma once

// Running the desktop's openers (xdg-open for an address or a file,
// xdg-email for a mail) and learning how they ended. An opener that started
// has not yet shown anything: without a web browser or a mail program it
// exits with an error code a moment later. So the outcome comes from its
// exit code, which is waited for on the event loop, never by blocking it.

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace common {

struct OpenerOutcome {
    enum class Kind {
        Handed,     // exited with 0, or still runs after the take-over time
        NotStarted, // the program could not be started (not installed)
        Failed,     // exited with another code, or crashed
    };
    Kind kind = Kind::Failed;
    int exitCode = -1; // of a Failed opener that exited; -1 when it crashed
};

// How long an opener may run before it counts as having taken the address
// or the mail over: some stay in the foreground while the program they
// started is open (a browser, a mail client's compose window).
inline constexpr int kOpenerTakeOverMs = 15000;

// Starts the program with the arguments (never through a shell), its output
// thrown away, and returns at once. `ended` is called once, on the event
// loop, with the outcome; not at all when `context` is given and goes first.
// An opener that still runs when the program ends is left running.
void runOpener(const QString &program, const QStringList &arguments, QObject *context,
               std::function<void(const OpenerOutcome &)> ended, int takeOverMs = kOpenerTakeOverMs);

} // namespace common
