#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

class QLabel;
class QPushButton;

namespace mainwindow {

// What the about box reaches outside itself; tests give fakes.
struct AboutBoxHooks {
    // Reads the connected unit's firmware (true) or hardware (false) version;
    // the serial link's reader when empty.
    std::function<QString(bool firmware)> readUnitVersion;
};

// The about box: the program's version, the setup component's version, the
// firmware the configuration catalogue supports, and the versions of the unit
// connected now. The unit is read once the box is on the screen; until that
// read has ended the box cannot be closed.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    using Hooks = AboutBoxHooks;

    // supportedFirmware: the catalogue's supported firmware ("N/A" when empty).
    AboutBox(QWidget *owner, const QString &supportedFirmware, Hooks hooks = {});

    // The setup component's version, shown in the "PWF" row.
    void setPwfVersion(const QString &version);

    // Shows the box modally over the main window.
    static void showAbout(QWidget *owner, const QString &pwfVersion, const QString &supportedFirmware);

    // True once the unit has been read for this showing and OK is usable.
    bool unitRead() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public slots:
    // Esc acts only through OK: nothing happens before the unit was read.
    void reject() override;

private:
    void readUnit();

    Hooks m_hooks;
    QTimer m_timer;
    QLabel *m_exe = nullptr;
    QLabel *m_pwf = nullptr;
    QLabel *m_supported = nullptr;
    QLabel *m_firmware = nullptr;
    QLabel *m_hardware = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace mainwindow
