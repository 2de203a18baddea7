#include "UnitReachable.h"

#include "CommSetupDialog.h"
#include "common/Messages.h"
#include "common/ProgramSettingsValues.h"
#include "link/UnitRoutines.h"
#include "pagekit/PageHost.h"

namespace unitlink::ui {

bool unitReachable(pagekit::PageHost &host, const std::function<bool(QWidget *owner)> &choosePort,
                   const std::function<bool()> &findUnit)
{
    QWidget *owner = host.dialogParent();
    if (common::programsettings::getCommPort() == 0 &&
        !(choosePort ? choosePort(owner) : CommSetupDialog::choosePort(owner)))
        return false;
    constexpr std::uint32_t kStyle = common::messages::Critical | common::messages::OkOnly;
    const common::Result<bool> found = findUnit ? common::Result<bool>::ok(findUnit()) : lookForControlUnit();
    if (!found) {
        // The port itself is unusable (a file or a folder, say): the
        // cable questions alone would send the user the wrong way.
        host.showFixedMessage(common::messages::getMessageText(kNoUnitMessage) + QStringLiteral("\n\n") +
                                  found.error(),
                              kStyle);
        return false;
    }
    if (!found.value()) {
        host.showMessage(kNoUnitMessage, kStyle);
        return false;
    }
    return true;
}

} // namespace unitlink::ui
