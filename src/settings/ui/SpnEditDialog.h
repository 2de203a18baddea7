#pragma once

// The editor of one SPN alarm ("SPN Alarm"): SPN, FMI, the action the unit
// takes, its delay and the text of the unit's alarm list. OK writes the
// entry and marks it in use; it is offered only while the text holds more
// than blanks and every number lies within its box's range.

#include "common/Result.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace pagekit {
class NumberBox;
}
namespace setup {
class Setup;
}

namespace settings::ui {

class SpnEditDialog : public QDialog {
    Q_OBJECT
public:
    SpnEditDialog(setup::Setup &project, int entry, QWidget *parent = nullptr);

    // The entry being edited.
    int entry() const { return m_entry; }

    struct Form {
        pagekit::NumberBox *spn = nullptr;
        pagekit::NumberBox *fmi = nullptr;
        QComboBox *action = nullptr;
        pagekit::NumberBox *delay = nullptr;
        QLabel *delayUnit = nullptr;
        QLineEdit *text = nullptr;
        QLabel *note = nullptr;
        QDialogButtonBox *buttons = nullptr;
    };
    const Form &form() const { return m_form; }

    void accept() override;

private:
    void buildForm();
    void fillActions();
    void showEntry();
    void updateOk();
    void updateDelayUnit();

    setup::Setup &m_project;
    int m_entry;
    Form m_form;
};

} // namespace settings::ui
