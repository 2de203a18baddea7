#include "ProgramPages.h"

#include "CommandDispatcher.h"
#include "Page.h"
#include "PageTable.h"
#include "frmMain.h"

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
    (void)window;
    (void)commands;
}
