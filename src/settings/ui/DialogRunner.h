#pragma once

// Every modal dialog of the settings pages is shown through runDialog, so
// that tests can answer it: a test installs a runner that fills in the
// dialog and accepts or rejects it instead of waiting for a person.

#include "common/Seam.h"

#include <functional>

class QDialog;

namespace settings::ui {

// Shows the dialog modally; QDialog::Accepted or QDialog::Rejected. Without
// an installed runner on a platform that shows no windows, the dialog is
// rejected at once rather than waiting for an answer that cannot come.
int runDialog(QDialog &dialog);

namespace testing {

using DialogRunner = std::function<int(QDialog &dialog)>;

// The runner in force; none by default.
common::Seam<DialogRunner> &dialogRunnerSeam();

} // namespace testing

} // namespace settings::ui
