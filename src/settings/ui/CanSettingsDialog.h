#pragma once

// "J1939 Settings": the MID that names the unit on the engine bus. Reads
// the setup when it opens, writes it only on OK.

#include "OneNumberDialog.h"

namespace setup {
class Setup;
}

namespace settings::ui {

class CanSettingsDialog : public OneNumberDialog {
    Q_OBJECT
public:
    CanSettingsDialog(setup::Setup &project, QWidget *parent = nullptr);

    pagekit::NumberBox *mid() const { return number(); }
};

} // namespace settings::ui
