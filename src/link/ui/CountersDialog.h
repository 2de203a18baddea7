#pragma once

#include "common/Result.h"
#include "link/UnitAccess.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;

namespace pagekit {
class NumberBox;
}

namespace unitlink::ui {

// What the dialog reaches on the unit; empty entries use the link routines.
struct CountersDialogHooks {
    std::function<std::int64_t()> readEngineHours;
    std::function<QString()> readFirmware;
    std::function<UnitChange(const std::array<std::int64_t, 2> &hours, const QString &firmware)>
        writeEngineHours;
};

// "Counters": sets the unit's engine-hours reading. It reads the unit's
// engine hours and firmware when it opens (a failed read shows -1); OK
// writes the reading and closes, a failed write leaves it open.
class CountersDialog : public QDialog {
    Q_OBJECT
public:
    using Hooks = CountersDialogHooks;

    explicit CountersDialog(QWidget *parent = nullptr, Hooks hooks = {});

    pagekit::NumberBox *hoursBox() const { return m_hours; }
    QString firmware() const { return m_firmware; }

    // Writes the reading split into ten-thousands and remainder, then shows
    // 177 or, from firmware 6.39 on, 477; 176 when the write failed. A
    // reading outside 0..1000000, or none, is refused before the unit is
    // touched. True when the unit took it.
    bool storeEngineHours();

    void accept() override;

private:
    Hooks m_hooks;
    pagekit::NumberBox *m_hours = nullptr;
    QLabel *m_message = nullptr;
    QString m_firmware;
};

} // namespace unitlink::ui
