#pragma once

// The print command's entry: builds the report of a setup in a print
// window and runs the print flow on the printers of printPlatform().

#include <QString>

class QWidget;
namespace common {
class Catalogue;
}
namespace setup {
class Setup;
}

namespace report {

// lastKnownStatus: the Main page's last-known-status text (empty when the
// setup was never transferred). printDirectly: print at once on the
// default printer, without a dialog.
void runReport(const setup::Setup &setup, const common::Catalogue *catalogue, const QString &lastKnownStatus,
               bool printDirectly, QWidget *parent);

} // namespace report
