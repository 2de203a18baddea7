#pragma once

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
    QString reason; // why it failed; the user sees it in the message
};

// Runs the mail client program with its arguments (never through a shell).
using MailClientLauncher =
    std::function<MailClientResult(const QString &program, const QStringList &arguments)>;

// The real launcher: starts the program and waits for its answer with the
// window kept painted. A client that is still running `waitMs` after it started has taken
// the mail over (some clients stay in the foreground until their compose
// window closes) and counts as handed; it goes on running on its own.
MailClientResult launchDesktopMailClient(const QString &program, const QStringList &arguments,
                                         int waitMs = 15000);

class ProjectMailer {
public:
    static constexpr const char *kClientProgram = "xdg-email";

    struct Hooks {
        std::function<MailProjectFile()> projectFile;
        // Saves the project to its file, asking for a name when it has none;
        // true when the project was written.
        std::function<bool()> saveProjectFile;
        MailClientLauncher launchClient = [](const QString &program, const QStringList &arguments) {
            return launchDesktopMailClient(program, arguments);
        };
        std::function<int(int id, std::uint32_t style, const QStringList &args)> showMessage;
        std::function<void(int id, const QStringList &args)> showStatus;
    };

    // Message and status hooks left empty go to the shared message access.
    explicit ProjectMailer(Hooks hooks);

    // Saves the project (after asking when it has no file or is changed) and
    // mails it. True when the mail client took the mail over.
    bool mailProject();

    // The mail client's arguments for a project file: subject, note text and
    // the file attached by its absolute path.
    static QStringList clientArguments(const QString &filePath);
    static QString subject();
    static QString noteText();

private:
    bool fail(const MailClientResult &result);

    Hooks m_hooks;
};

} // namespace mainwindow
