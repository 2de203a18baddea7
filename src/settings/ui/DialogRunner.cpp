/*
 * Picks how a dialog is answered: an installed runner comes first, then the rejection on an
 * unattended platform, and last exec(), which blocks until the dialog closes.
 */
#include "DialogRunner.h"

#include "common/ui/MessageBoxPresenter.h"

#include <QDialog>

namespace settings::ui {

int runDialog(QDialog &dialog)
{
    if (const auto &runner = testing::dialogRunnerSeam())
        return runner(dialog);
    if (common::ui::isUnattendedPlatform())
        return QDialog::Rejected;
    return dialog.exec();
}

namespace testing {

common::Seam<DialogRunner> &dialogRunnerSeam()
{
    static common::Seam<DialogRunner> seam;
    return seam;
}

} // namespace testing

} // namespace settings::ui
