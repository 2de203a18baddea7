#pragma once

#include "common/Result.h"
#include "link/SerialLink.h"
#include "link/UnitAccess.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace pagekit {
class NumberBox;
}
namespace setup {
class Setup;
}

namespace unitlink::ui {

// What the dialog reaches on the unit; empty entries use the link.
struct ServiceHoursDialogHooks {
    std::function<common::Result<SerialLink::Words>()> readBlock;
    std::function<UnitChange(const SerialLink::Words &)> writeBlock;
    std::function<bool()> findControlUnit;
};

// "Set Service Hours": shows the unit's next-service hour of each service
// interval and writes new ones for the ticked rows straight into the unit.
// OK is enabled only once the unit's block was read whole, so an empty or
// partial block is never written.
class ServiceHoursDialog : public QDialog {
    Q_OBJECT
public:
    using Hooks = ServiceHoursDialogHooks;

    explicit ServiceHoursDialog(QWidget *parent = nullptr, Hooks hooks = {});

    // Reads the unit's service block and fills one row per service interval
    // of the setup.
    void init(setup::Setup &setup);

    QCheckBox *rowCheck(int row) const { return m_rows.value(row).check; }
    pagekit::NumberBox *rowNumber(int row) const { return m_rows.value(row).number; }
    QPushButton *okButton() const { return m_ok; }
    const SerialLink::Words &block() const { return m_block; }

    // OK: message 140 without a unit; else writes the block, says whether the
    // settings changed and closes only when they did.
    void accept() override;

private:
    struct Row {
        QCheckBox *check = nullptr;
        QWidget *panel = nullptr;
        pagekit::NumberBox *number = nullptr;
    };
    // The block with the ticked rows' values; fails for a value the unit
    // cannot hold.
    common::Result<SerialLink::Words> editedBlock() const;

    Hooks m_hooks;
    QList<Row> m_rows;
    QLabel *m_message = nullptr;
    QPushButton *m_ok = nullptr;
    SerialLink::Words m_block;
    int m_count = 0;
};

// The Service page's "Adjust Service Hours": message 140 when no unit
// answers, else the dialog, read from the unit, shown modally.
void showServiceHours(QWidget *parent, setup::Setup &setup);

} // namespace unitlink::ui
