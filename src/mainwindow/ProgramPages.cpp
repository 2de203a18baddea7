/*
 * Gives the main window its page editors and the handlers behind two of its commands. No container
 * has a case in the switch, so a request for a page gets null, whatever its number. The handlers
 * keep a reference to the window and look up its catalogue and setup when the command runs, so the
 * window must live as long as they can be called.
 */
#include "ProgramPages.h"

#include "AboutBox.h"
#include "CommandDispatcher.h"
#include "MailProject.h"
#include "MainWindow.h"
#include "Page.h"
#include "PageTable.h"
#include "ProjectFileBinding.h"
#include "ProjectFileCommands.h"
#include "common/Catalogue.h"
#include "common/ui/HourglassPointer.h"
#include "setup/Setup.h"

namespace mainwindow {

std::unique_ptr<Page> createProgramPage(int container, MainWindow &window)
{
    (void)window;
    switch (container) {
    // case pages::Main: return std::make_unique<MainPage>(window);
    default:
        return nullptr;
    }
}

void bindProgramCommands(MainWindow &window, CommandDispatcher &commands)
{
    commands.setHandler(QStringLiteral("HelpAbout"), [&window](const QString &) {
        QString pwfVersion;
        {
            // The inner block destroys the pointer object before the About box opens, so the
            // hourglass covers the version query alone.
            common::ui::HourglassPointer busy;
            pwfVersion = setup::Setup::version();
        }
        const common::Catalogue *catalogue = window.catalogue();
        AboutBox::showAbout(&window, pwfVersion,
                            catalogue ? catalogue->getSupportedFW() : QStringLiteral("N/A"));
    });
    commands.setHandler(QStringLiteral("FileEMail"), [&window](const QString &) {
        ProjectMailer::Hooks hooks;
        hooks.projectFile = [&window] { return mailProjectFileOf(window.setupObject()); };
        hooks.saveProjectFile = [&window] {
            return mainwindow::projectfiles::projectFileCommandsOf(window).saveProjectFile();
        };
        ProjectMailer(std::move(hooks)).mailProject();
    });
}

} // namespace mainwindow
