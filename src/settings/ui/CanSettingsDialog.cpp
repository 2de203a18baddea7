/*
 * Gives the one-number dialog its texts, the member description, the present OwnMID and the
 * function that stores a new one. That function holds the setup by reference, so the setup must
 * outlive the dialog.
 */
#include "CanSettingsDialog.h"

#include "setup/Setup.h"

namespace settings::ui {

CanSettingsDialog::CanSettingsDialog(setup::Setup &project, QWidget *parent)
    : OneNumberDialog(
          {QStringLiteral("J1939 Settings"),
           QStringLiteral("&MID Number"),
           &setup::describe(setup::MainMember::OwnMID),
           {},
           {QStringLiteral("Specify the MID number that identifies the Control Unit when using J1939")},
           project.mainSettings().OwnMID(),
           [&project](qint64 v) { return project.mainSettings().SetOwnMID(v); }},
          parent)
{
}

} // namespace settings::ui
