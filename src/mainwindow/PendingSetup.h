#pragma once

// Stand-in for the project object of the setup library (src/setup), which is
// being written; only the members the main window calls, with their contract.
// Goes away when the library lands.

#include "common/Result.h"

#include <QString>

namespace setup {

class Setup {
public:
    bool Changed() const { return m_changed; }
    void ClearChanged() { m_changed = false; }
    bool HasFile() const { return !m_filePath.isEmpty(); }
    QString FilePath() const { return m_filePath; }
    QString FileName() const { return m_filePath.section(QLatin1Char('/'), -1); }
    // Project files cannot be read until the library exists.
    Status LoadFile(const QString &) { return Status::fail(QStringLiteral("no setup library")); }

    // For tests that need a changed project.
    void MarkChanged() { m_changed = true; }

private:
    bool m_changed = false;
    QString m_filePath;
};

} // namespace setup
