#include "DialogRunner.h"

#include "common/ui/MessageBoxPresenter.h"

#include <QDialog>

namespace settings::ui {

namespace {

testing::DialogRunner &installed()
{
    static testing::DialogRunner runner;
    return runner;
}

} // namespace

int runDialog(QDialog &dialog)
{
    if (installed())
        return installed()(dialog);
    if (common::ui::isUnattendedPlatform())
        return QDialog::Rejected;
    return dialog.exec();
}

namespace testing {

ScopedDialogRunner::ScopedDialogRunner(DialogRunner runner) : m_former(std::move(installed()))
{
    installed() = std::move(runner);
}

ScopedDialogRunner::~ScopedDialogRunner()
{
    installed() = std::move(m_former);
}

} // namespace testing

} // namespace settings::ui
