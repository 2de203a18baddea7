#pragma once

#include "ProjectFileSeams.h"

#include <cstdint>

class QWidget;

namespace projectfiles {

// The project-file dialogs and the version notice as real windows.
class QtProjectFileDialogs final : public ProjectFileDialogs {
public:
    explicit QtProjectFileDialogs(QWidget *parent) : m_parent(parent) {}

    std::optional<QString> chooseFileToOpen(const FileDialogRequest &request) override;
    std::optional<QString> chooseFileToSave(const FileDialogRequest &request) override;
    void showVersionConflict(const QString &message) override;

private:
    QWidget *m_parent;
};

// A message box for the program's built-in texts, titled with the program's
// title; buttons, icon and default button from the message style bits.
int ShowTextMessageBox(QWidget *parent, const QString &text, std::uint32_t style);

} // namespace projectfiles
