#pragma once

#include <QDialog>

#include <functional>

namespace unitlink::ui {

class UnitBackView;

// What the dialog reaches outside itself; tests give fakes.
struct CommTestDialogHooks {
    // The unit's firmware version, empty when no unit answers
    // (unitlink::readUnitFirmwareVersion when empty).
    std::function<QString()> readFirmware;
    // Shows the port dialog modally (CommSetupDialog::choosePort when empty).
    std::function<void(QWidget *owner)> openCommSetup;
};

// "Control Unit Communication Setup": shown when the communication test
// found no unit. It tells how to connect the cable, shows where on the
// unit's back, checks the line again and opens the port dialog.
class CommTestDialog : public QDialog {
    Q_OBJECT
public:
    using Hooks = CommTestDialogHooks;

    explicit CommTestDialog(QWidget *owner, Hooks hooks = {});

    UnitBackView *unitBack() const { return m_back; }

    // "Re-check Communication": message 92 when the unit answers now, 93
    // when it still does not; the dialog stays open either way.
    void tryAgain();
    // "Open Communication Setup...".
    void openCommSetup();

private:
    Hooks m_hooks;
    UnitBackView *m_back = nullptr;
};

} // namespace unitlink::ui
