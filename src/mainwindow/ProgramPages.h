#pragma once

#include <memory>

namespace mainwindow {

class CommandDispatcher;
class Page;
class MainWindow;

// The editors of this build, one per page container (0..13, see
// pages::Container); null for a page whose editor is not part of the build,
// which then shows as an empty page. Each editor adds its own case.
std::unique_ptr<Page> createProgramPage(int container, MainWindow &window);

// Registers the commands of the subsystems in this build with the
// dispatcher (keys in any case, e.g. "FileNew"). A key without a handler
// leaves its menu item and button disabled.
void bindProgramCommands(MainWindow &window, CommandDispatcher &commands);

} // namespace mainwindow
