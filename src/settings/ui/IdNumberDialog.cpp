/*
 * Fills in the one-number dialog for IDNumber: the hints, the present value and the function that
 * stores a new one in the setup, which must outlive the dialog. settingsLabel() takes the last
 * lower label, so the parameter string must stay last.
 */
#include "IdNumberDialog.h"

#include "setup/Setup.h"

namespace settings::ui {

IdNumberDialog::IdNumberDialog(setup::Setup &project, QWidget *parent)
    : OneNumberDialog({QStringLiteral("Select ID Number"),
                       QStringLiteral("&ID Number"),
                       &setup::describe(setup::MainMember::IDNumber),
                       {QStringLiteral("If communicating over a modem or network, please set the required "
                                       "id-number in the range 1-239.")},
                       {QStringLiteral("Other communication parameters are:"), QStringLiteral("9600,8,1,E")},
                       project.mainSettings().IDNumber(),
                       [&project](qint64 v) { return project.mainSettings().SetIDNumber(v); }},
                      parent)
{
}

} // namespace settings::ui
