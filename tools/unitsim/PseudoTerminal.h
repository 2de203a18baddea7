#pragma once

// A new pseudo-terminal: the simulated unit holds its master side, the
// program opens the device path of its other side like any serial port.

#include "common/Result.h"

#include <QString>

#include <atomic>

namespace unitsim {

class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Opens a new pseudo-terminal (non-blocking master side).
    common::Status open();
    // Closes the master side: the device vanishes for whoever has it open.
    void close();

    int masterFd() const { return m_master; }
    // The device path the program opens, for example "/dev/pts/4".
    QString devicePath() const { return m_device; }

    // True while some program has the device open (and before anyone has
    // opened it at all: the other side only hangs up after a first close).
    bool heldOpen() const;

private:
    // Closed by the serving thread when the port vanishes, asked by others.
    std::atomic<int> m_master{-1};
    QString m_device;
};

} // namespace unitsim
