#pragma once

#include "OptionsApply.h"
#include "OptionsSettings.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace unitlink {
class SerialPortProbe;
}

namespace mainwindow {

// What the options dialog reaches outside itself; tests give fakes.
struct OptionsDialogHooks {
    // The settings store; the program's own when null.
    OptionsSettings *settings = nullptr;
    // The folder picker (owner, title, initial folder); "" when cancelled.
    std::function<QString(QWidget *owner, const QString &title, const QString &initialFolder)>
        browseForFolder;
    // Whether Shift is held now.
    std::function<bool()> shiftHeld;
    // The serial ports; the system's when null.
    const unitlink::SerialPortProbe *serialPorts = nullptr;
    OptionsApplier::Asker showMessage;
};

// The Options dialog: program mode, default open and save folders and the
// serial port. Its only results are the stored settings; OK stores them,
// Cancel and the close box store nothing.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    using Hooks = OptionsDialogHooks;

    enum Page { PreferencesPage = 0, FilePage = 1, CommPortPage = 2 };

    explicit OptionsDialog(QWidget *owner, Hooks hooks = {});
    ~OptionsDialog() override;

    // Shows the dialog modally over the main window. The caller reads the
    // outcome from the settings (the mode, above all) afterwards.
    static void showOptions(QWidget *owner);

    bool commPortPageShown() const { return m_commPortPageShown; }

    // OK: stores everything and closes, or stays open with the save folder
    // selected when the folder question was not answered by creating it.
    void applyOptions();

private:
    void buildPreferencesPage(QWidget *page);
    void buildFilePage(QWidget *page);
    void buildCommPortPage(QWidget *page);
    void loadOptions();
    void pageEntered(int index);
    void refreshFolderWarnings();
    void fillPortList();
    void portChosen();
    void browse(QLineEdit *box);

    Hooks m_hooks;
    std::unique_ptr<OptionsSettings> m_ownSettings;
    bool m_commPortPageShown = false;

    QTabWidget *m_tabs = nullptr;
    QComboBox *m_mode = nullptr;
    QCheckBox *m_openAlways = nullptr;
    QWidget *m_openRow = nullptr;
    QLineEdit *m_openFolder = nullptr;
    QLabel *m_openWarning = nullptr;
    QCheckBox *m_saveAlways = nullptr;
    QWidget *m_saveRow = nullptr;
    QLineEdit *m_saveFolder = nullptr;
    QLabel *m_saveWarning = nullptr;
    QComboBox *m_port = nullptr;
    QWidget *m_portWait = nullptr;
    QLabel *m_portError = nullptr;
};

} // namespace mainwindow
