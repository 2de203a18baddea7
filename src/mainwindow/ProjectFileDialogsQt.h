#pragma once

#include "ProjectFileSeams.h"

class QWidget;

namespace mainwindow::projectfiles {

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

} // namespace mainwindow::projectfiles
