#pragma once

#include <QString>

#include <optional>

namespace mainwindow {

// The per-user values the options dialog reads and writes: the program mode
// and the serial port through their accessors, the folder values by name.
class OptionsSettings {
public:
    virtual ~OptionsSettings() = default;

    virtual int programMode() const = 0;
    virtual void setProgramMode(int mode) = 0;
    // 0 when no port is configured.
    virtual int commPort() const = 0;
    // Stores the port and, when not empty, the device behind it
    // ("CommDevice<port>"), so that the port keeps its number.
    virtual void setCommPort(int port, const QString &device) = 0;

    // The text of a value; nothing when it is missing.
    virtual std::optional<QString> text(const QString &name) const = 0;
    virtual void setText(const QString &name, const QString &value) = 0;

    // A "0"/"1" value: set when its text begins with a number other than 0.
    bool flag(const QString &name) const;
};

// The program's per-user settings store.
class ProgramOptionsSettings final : public OptionsSettings {
public:
    int programMode() const override;
    void setProgramMode(int mode) override;
    int commPort() const override;
    void setCommPort(int port, const QString &device) override;
    std::optional<QString> text(const QString &name) const override;
    void setText(const QString &name, const QString &value) override;
};

} // namespace mainwindow
