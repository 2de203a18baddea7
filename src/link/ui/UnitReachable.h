#pragma once

// What every command that talks to the unit checks first: a port is
// configured (the port dialog asks for one when none is; a cancel ends
// quietly) and a unit answers on it (message 140 when none does, with the
// link's reason beside it when the port itself does not open).

#include <functional>

class QWidget;
namespace pagekit {
class PageHost;
}

namespace unitlink::ui {

// "No control unit found": what a command shows when no unit answers.
inline constexpr int kNoUnitMessage = 140;

// Empty functions take the port dialog and unitlink::findControlUnit.
bool unitReachable(pagekit::PageHost &host, const std::function<bool(QWidget *owner)> &choosePort,
                   const std::function<bool()> &findUnit);

} // namespace unitlink::ui
