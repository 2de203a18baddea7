#pragma once

#include "common/DesktopOpener.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace setup {
class Setup;
}

namespace mainwindow {

// Mailing the current project: the project is saved first, then handed as an
// attachment to the desktop's mail client, in which the user picks the
// recipients and sends the mail.

// The current project's file state, as the main window knows it.
struct MailProjectFile {
    bool hasFile = false; // the project has been saved to a file before
    bool changed = false; // changed since it was created, loaded or saved
    QString fileName;     // file name without its folder
    QString filePath;     // full path
};

// The file state of a setup object.
MailProjectFile mailProjectFileOf(const setup::Setup &setup);

// What the mail client made of a request.
struct MailClientResult {
    enum class Kind { Handed, Cancelled, Failed };
    Kind kind = Kind::Failed;
    QString reason; // why it failed, in a few words; the user sees it in the message
};

using MailClientEnded = std::function<void(const MailClientResult &result)>;

// Runs the mail client program with its arguments (never through a shell)
// and returns at once; `ended` gets the client's answer.
using MailClientLauncher =
    std::function<void(const QString &program, const QStringList &arguments, MailClientEnded ended)>;

// The real launcher: starts the program and learns its answer from its exit
// code on the event loop, so the window goes on working meanwhile. A client
// that is still running after `takeOverMs` has taken the mail over (some
// stay in the foreground until their compose window closes) and counts as
// handed; it goes on running on its own. What the client prints is never
// shown: the reason is a short one of the program's own.
void launchDesktopMailClient(const QString &program, const QStringList &arguments, MailClientEnded ended,
                             int takeOverMs = common::kOpenerTakeOverMs);

class ProjectMailer {
public:
    static constexpr const char *kClientProgram = "xdg-email";

    struct Hooks {
        std::function<MailProjectFile()> projectFile;
        // The leave check of the page on view, as every route that writes
        // the setup asks it first: false when a box shows text the setup
        // does not hold (the page has told the user).
        std::function<bool()> pageChecked;
        // Saves the project to its file, asking for a name when it has none;
        // true when the project was written.
        std::function<bool()> saveProjectFile;
        MailClientLauncher launchClient = [](const QString &program, const QStringList &arguments,
                                             MailClientEnded ended) {
            launchDesktopMailClient(program, arguments, std::move(ended));
        };
        std::function<int(int id, std::uint32_t style, const QStringList &args)> showMessage;
        std::function<void(int id, const QStringList &args)> showStatus;
    };

    // Message and status hooks left empty go to the shared message access.
    explicit ProjectMailer(Hooks hooks);

    // Checks the page on view, saves the project (after asking when it has
    // no file or is changed) and hands it to the mail client. `ended` learns
    // whether the client took the mail over; the status bar and, on a
    // failure, a message tell the user. The mailer may go before the client
    // answers.
    void mailProject(std::function<void(bool handed)> ended = {});

    // The mail client's arguments for a project file: subject, note text and
    // the file attached by its absolute path.
    static QStringList clientArguments(const QString &filePath);
    static QString subject();
    static QString noteText();

private:
    Hooks m_hooks;
};

} // namespace mainwindow
