#pragma once

#include "OptionsSettings.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace mainwindow {

// What the options dialog edits, apart from its windows: loading the folder
// rows and storing a confirmed dialog. A confirmed dialog is checked first
// and then stored whole, or not at all while the user still has to mend it.

struct FolderOptions {
    bool openAlways = false;
    QString openFolder;
    bool saveAlways = false;
    QString saveFolder;
};

// The folder rows as stored; missing values give unchecked boxes and empty texts.
FolderOptions loadFolderOptions(const OptionsSettings &settings);

struct OptionsChoice {
    int mode = 0; // 0 normal, 1 expert
    FolderOptions folders;
    // Only when the port page was shown and a port is selected.
    std::optional<int> commPort;
    QString commDevice; // the device behind the chosen port; may be empty
};

struct OptionsApplyResult {
    bool stored = false; // everything was stored; the dialog closes
    // The save folder as it is to be stored (ending in "/"), shown back in
    // its box when the dialog stays open.
    QString saveFolder;
};

// A save folder as it is stored: "/" appended unless it ends with one; an
// empty text stays empty.
QString normalisedSaveFolder(const QString &folder);

// Checks the save folder (offering to create a missing one) and then stores
// the mode, the folders and the port. When the user declines to create the
// folder, or it cannot be created, nothing is stored.
class OptionsApplier {
public:
    using Asker = std::function<int(int id, std::uint32_t style, const QStringList &args)>;

    OptionsApplier(OptionsSettings &settings, Asker ask);
    OptionsApplyResult apply(const OptionsChoice &choice);

private:
    OptionsSettings &m_settings;
    Asker m_ask;
};

} // namespace mainwindow
