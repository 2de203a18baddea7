#include "UnitReachable.h"

#include "CommSetupDialog.h"
#include "common/Messages.h"
#include "common/RegistryValues.h"
#include "link/UnitRoutines.h"
#include "pagekit/PageHost.h"

namespace unitlink::ui {

bool unitReachable(pagekit::PageHost &host, const std::function<bool(QWidget *owner)> &choosePort,
                   const std::function<bool()> &findUnit)
{
    QWidget *owner = host.dialogParent();
    if (common::registry::getCommPort() == 0 &&
        !(choosePort ? choosePort(owner) : CommSetupDialog::choosePort(owner)))
        return false;
    if (!(findUnit ? findUnit() : findControlUnit())) {
        host.showMessage(kNoUnitMessage, common::messages::Critical | common::messages::OkOnly);
        return false;
    }
    return true;
}

} // namespace unitlink::ui
