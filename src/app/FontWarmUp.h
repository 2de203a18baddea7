#pragma once

#include <thread>

namespace app {

// Reads the system's font configuration on a helper thread while the main
// thread starts the application and builds the window's first parts. The
// first text the window measures needs it, and reading it (some fifty
// configuration files and the font caches) is the largest single cost of
// the start; alongside the rest, it stops adding to the time until the
// window shows. The library Qt draws text with is looked up at run time;
// without it nothing is done. Nothing the window shows depends on it: Qt
// finds the configuration read, or reads it itself.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Waits until the configuration has been read. Called before the window
    // measures its first text (its status bar), so the window waits for the
    // helper instead of reading the configuration a second time beside it.
    void wait();

private:
    std::thread m_thread;
};

} // namespace app
