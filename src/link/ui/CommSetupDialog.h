#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace unitlink {
class SerialPortProbe;
}

namespace unitlink::ui {

// What the port dialog reaches outside itself; tests give fakes.
struct CommSetupDialogHooks {
    // Whether Shift is held now (ports above 10 that do not open are then
    // listed too); the keyboard's state when empty.
    std::function<bool()> shiftHeld;
    // The serial ports; the system's when null.
    const SerialPortProbe *serialPorts = nullptr;
};

// "Communication Setup": choose the serial port of the unit. OK stores the
// chosen port as "CommPort"; Cancel, Escape and the close box store nothing
// and count as cancelled. A port that does not open may be chosen: the
// label only warns.
class CommSetupDialog : public QDialog {
    Q_OBJECT
public:
    using Hooks = CommSetupDialogHooks;

    explicit CommSetupDialog(QWidget *owner, Hooks hooks = {});
    ~CommSetupDialog() override;

    // True unless the dialog ended by OK.
    bool cancelled() const { return m_cancelled; }

    // Shows the dialog modally over the owner; true when a port was stored,
    // false when it was cancelled.
    static bool choosePort(QWidget *owner);

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void portChosen();

    Hooks m_hooks;
    bool m_cancelled = true;
    bool m_pointerShown = false;
    QComboBox *m_port = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace unitlink::ui
