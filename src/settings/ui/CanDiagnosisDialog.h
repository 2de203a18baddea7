#pragma once

// "J1939 Diagnostic": the unit's J1939 diagnostic settings. Reads the setup
// when it opens, writes it only on OK.

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;

namespace pagekit {
class NumberBox;
}
namespace setup {
class Setup;
}

namespace settings::ui {

class CanDiagnosisDialog : public QDialog {
    Q_OBJECT
public:
    CanDiagnosisDialog(setup::Setup &project, QWidget *parent = nullptr);

    struct Form {
        pagekit::NumberBox *spn = nullptr;
        QCheckBox *protectLamp = nullptr;
        pagekit::NumberBox *interval = nullptr;
        QCheckBox *alternativeMode = nullptr;
        QDialogButtonBox *buttons = nullptr;
    };
    const Form &form() const { return m_form; }

    void accept() override;

private:
    void check();

    setup::Setup &m_project;
    Form m_form;
    QLabel *m_note = nullptr;
};

} // namespace settings::ui
