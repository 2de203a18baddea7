#pragma once

// Before a transmit, every active analog input that reads a J1939 signal
// gets its scaling from the catalogue anew: the signal's definition by its
// key (or the alternative whose unit is the input's), fitted into the
// unit's value range, rewrites the input's signal record and sensor range.

#include "common/J1939Scaling.h"

#include <QStringList>

namespace common {
class Catalogue;
}
namespace setup {
class Setup;
}

namespace unitlink {

// Rewrites the inputs and returns the texts of the refusals to show, one
// per input whose signal cannot be fitted (that input keeps its values). A
// signal the catalogue does not hold leaves its input as it is and is only
// traced. Resolution, offset and maximum may use "," or "." as decimal mark.
QStringList prepareJ1939Scaling(setup::Setup &project, const common::Catalogue &catalogue,
                                const common::j1939::TraceLineSink &trace = {});

} // namespace unitlink
