#pragma once

// "Secret settings": the four reserved bytes and four reserved words of
// the setup, which no page shows, as plain numbers. Reached only through a
// hidden function of the main window's status bar. "Clear all" empties the
// boxes to 0; only OK writes the setup.

#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace pagekit {
class NumberBox;
}
namespace setup {
class Setup;
}

namespace settings::ui {

class SecretSettingsDialog : public QDialog {
    Q_OBJECT
public:
    SecretSettingsDialog(setup::Setup &project, QWidget *parent = nullptr);

    const QList<pagekit::NumberBox *> &bytes() const { return m_bytes; }
    const QList<pagekit::NumberBox *> &words() const { return m_words; }
    QPushButton *clearAll() const { return m_clear; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    void accept() override;

private:
    void loadHiddenSettings();
    void clearBoxes();
    void check();

    setup::Setup &m_project;
    QList<pagekit::NumberBox *> m_bytes;
    QList<pagekit::NumberBox *> m_words;
    QPushButton *m_clear = nullptr;
    QLabel *m_note = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace settings::ui
