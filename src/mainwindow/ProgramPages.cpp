#include "ProgramPages.h"

#include "AboutBox.h"
#include "CommandDispatcher.h"
#include "MailProject.h"
#include "Page.h"
#include "PageTable.h"
#include "ProjectFileBinding.h"
#include "ProjectFileCommands.h"
#include "common/clsXML.h"
#include "common/ui/HourglassPointer.h"
#include "frmMain.h"
#include "setup/Setup.h"

std::unique_ptr<Page> CreateProgramPage(int container, frmMain &window)
{
    (void)window;
    switch (container) {
    // case pages::Main: return std::make_unique<MainPage>(window);
    default:
        return nullptr;
    }
}

void BindProgramCommands(frmMain &window, CommandDispatcher &commands)
{
    commands.SetHandler(QStringLiteral("HelpAbout"), [&window](const QString &) {
        QString pwfVersion;
        {
            HourglassPointer busy;
            pwfVersion = setup::Setup::Version();
        }
        const clsXML *catalogue = window.DataDefinitions();
        AboutBox::ShowAbout(&window, pwfVersion,
                            catalogue ? catalogue->GetSupportedFW() : QStringLiteral("N/A"));
    });
    commands.SetHandler(QStringLiteral("FileEMail"), [&window](const QString &) {
        ProjectMailer::Hooks hooks;
        hooks.projectFile = [&window] { return MailProjectFileOf(window.SetupObject()); };
        hooks.saveProjectFile = [&window] {
            return projectfiles::ProjectFileCommandsOf(window).SaveProjectFile();
        };
        ProjectMailer(std::move(hooks)).MailProject();
    });
}
