#pragma once

// "Select ID Number": the unit's COMLI ID number on port P3 in
// communication mode. Reads the setup when it opens, writes it only on OK.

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

class IdNumberDialog : public QDialog {
    Q_OBJECT
public:
    IdNumberDialog(setup::Setup &project, QWidget *parent = nullptr);

    pagekit::NumberBox *idNumber() const { return m_idNumber; }
    QLabel *settingsLabel() const { return m_settings; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    void accept() override;

private:
    void check();

    setup::Setup &m_project;
    pagekit::NumberBox *m_idNumber = nullptr;
    QLabel *m_settings = nullptr;
    QLabel *m_note = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace settings
