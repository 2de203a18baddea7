#pragma once

// "Select ID Number": the unit's COMLI ID number on port P3 in
// communication mode. Reads the setup when it opens, writes it only on OK.

#include "OneNumberDialog.h"

namespace setup {
class Setup;
}

namespace settings::ui {

class IdNumberDialog : public OneNumberDialog {
    Q_OBJECT
public:
    IdNumberDialog(setup::Setup &project, QWidget *parent = nullptr);

    pagekit::NumberBox *idNumber() const { return number(); }
    // The other communication parameters.
    QLabel *settingsLabel() const { return belowLabels().last(); }
};

} // namespace settings::ui
