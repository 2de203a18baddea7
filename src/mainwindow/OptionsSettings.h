#pragma once

#include <QString>

#include <optional>

// The per-user values the options dialog reads and writes, all kept as text.
class OptionsSettings {
public:
    virtual ~OptionsSettings() = default;

    // The text of a value; nothing when it is missing.
    virtual std::optional<QString> text(const QString &name) const = 0;
    virtual void setText(const QString &name, const QString &value) = 0;
    // Writes what was set; false when the store could not be written.
    virtual bool flush() = 0;

    // The number at the start of a value (leading blanks skipped); 0 when it
    // is missing or does not begin with a number.
    int number(const QString &name) const;
};

// The program's per-user settings store.
class ProgramOptionsSettings final : public OptionsSettings {
public:
    std::optional<QString> text(const QString &name) const override;
    void setText(const QString &name, const QString &value) override;
    bool flush() override;
};

// The number at the start of a text, as the settings store reads numbers.
int LeadingNumber(const QString &text);
