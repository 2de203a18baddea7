#pragma once

// "J1939 Settings": the MID that names the unit on the engine bus. Reads
// the setup when it opens, writes it only on OK.

#include <QDialog>

class QDialogButtonBox;
class QLabel;

namespace pagekit {
class NumberBox;
}
namespace setup {
class Setup;
}

namespace settings {

class CanSettingsDialog : public QDialog {
    Q_OBJECT
public:
    CanSettingsDialog(setup::Setup &project, QWidget *parent = nullptr);

    pagekit::NumberBox *mid() const { return m_mid; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    void accept() override;

private:
    void check();

    setup::Setup &m_project;
    pagekit::NumberBox *m_mid = nullptr;
    QLabel *m_note = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace settings
