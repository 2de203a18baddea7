#pragma once

// The settings a benchmark writes go to a folder of its own for the run,
// never into the user's.

#include <QTemporaryDir>

#include <cstdlib>

namespace benchsupport {

inline void useScratchSettings()
{
    static QTemporaryDir dir;
    static const bool set = (setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1), true);
    (void)set;
}

} // namespace benchsupport
