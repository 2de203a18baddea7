#pragma once

#include "ProjectFileSeams.h"

#include <functional>
#include <memory>

namespace setup {
class Setup;
}

namespace mainwindow::projectfiles {

// The current project as the setup library holds it. A file is loaded into
// a setup of its own; only an accepted load replaces the current setup's
// contents, in place, so that whoever holds the current setup keeps it.
class SetupDocument final : public ProjectDocument {
public:
    // The setup the main window holds now; null while it holds none.
    using CurrentSetup = std::function<setup::Setup *()>;
    explicit SetupDocument(CurrentSetup current);
    ~SetupDocument() override;

    bool hasSetup() const override;
    bool changed() const override;
    bool hasFile() const override;
    QString filePath() const override;
    QString fileName() const override;
    QString savedByVersion() const override;
    QString savedBy() const override;
    QString libraryVersion() const override;
    LoadAttempt loadCandidate(const QString &path) override;
    void adoptCandidate() override;
    void discardCandidate() override;
    common::Status saveFile(const QString &path) override;

private:
    CurrentSetup m_current;
    std::unique_ptr<setup::Setup> m_candidate;
};

} // namespace mainwindow::projectfiles
