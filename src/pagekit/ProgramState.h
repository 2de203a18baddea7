#pragma once

// The program's state that is not a window: the open setup, the catalogue
// and the two engine-bus signal maps, the modes and flags, the cached unit
// firmware and the setup password. The main window owns one for the whole
// run and hands it to pages, dialogs and commands through their host.

#include <QString>
#include <QStringList>

#include <memory>

namespace common {
class Catalogue;
}
namespace common {
class SignalMap;
}
namespace setup {
class Setup;
}

namespace pagekit {

class ProgramState {
public:
    ProgramState();
    ~ProgramState();
    ProgramState(const ProgramState &) = delete;
    ProgramState &operator=(const ProgramState &) = delete;

    // The open setup; there is always one after start-up. A new setup
    // (New, Close, before a receive) replaces it whole.
    bool hasSetup() const { return m_setup != nullptr; }
    setup::Setup &setup();
    const setup::Setup &setup() const;
    void replaceSetup(std::unique_ptr<setup::Setup> setup);
    // A setup with the defaults of a new project.
    void startNewSetup();

    // The configuration catalogue; null before start-up loaded it and after
    // shut-down released it.
    common::Catalogue *catalogue() const { return m_catalogue.get(); }
    void setCatalogue(std::unique_ptr<common::Catalogue> catalogue);
    void releaseCatalogue();

    // The signal maps of the analog and the switch inputs' engine-bus
    // lists; the signal-list fills replace them, an input-type change
    // empties them.
    common::SignalMap &analogSignals() { return *m_analogSignals; }
    common::SignalMap &switchSignals() { return *m_switchSignals; }
    void resetSignalMaps();

    // Confirmation questions are skipped while expert mode is on.
    bool expertMode() const { return m_expertMode; }
    void setExpertMode(bool on) { m_expertMode = on; }
    bool debugInfo() const { return m_debugInfo; }
    bool debugComm() const { return m_debugComm; }
    void setDebug(bool info, bool comm)
    {
        m_debugInfo = info;
        m_debugComm = comm;
    }

    // True while the chosen operation mode is Emergency; written only by
    // the operation-mode handler.
    bool emergency() const { return m_emergency; }
    void setEmergency(bool on) { m_emergency = on; }
    int previousOperationMode() const { return m_previousOperationMode; }
    void setPreviousOperationMode(int mode) { m_previousOperationMode = mode; }

    // Firmware version of the connected unit: empty before the first read,
    // "N/A" when no unit answered.
    QString unitFirmwareVersion() const { return m_unitFirmwareVersion; }
    void setUnitFirmwareVersion(const QString &version) { m_unitFirmwareVersion = version; }

    // The setup password in its scrambled form as the Main page shows it;
    // empty when there is none.
    QString setupPassword() const { return m_setupPassword; }
    void setSetupPassword(const QString &scrambled) { m_setupPassword = scrambled; }

    // Raised while the main window rebuilds its pages (start-up, New, Open,
    // Close, receive): guarded handlers store nothing meanwhile.
    bool fillingControls() const { return m_fillingControls; }
    void setFillingControls(bool on) { m_fillingControls = on; }

    // The unit's display languages the message library holds, by number.
    QStringList displayLanguages() const { return m_displayLanguages; }
    void setDisplayLanguages(const QStringList &names) { m_displayLanguages = names; }

    // Name of the private drag format of the list pages.
    QString dragFormat() const { return m_dragFormat; }
    void setDragFormat(const QString &name) { m_dragFormat = name; }

private:
    std::unique_ptr<setup::Setup> m_setup;
    std::unique_ptr<common::Catalogue> m_catalogue;
    std::unique_ptr<common::SignalMap> m_analogSignals;
    std::unique_ptr<common::SignalMap> m_switchSignals;
    QStringList m_displayLanguages;
    QString m_unitFirmwareVersion;
    QString m_setupPassword;
    QString m_dragFormat;
    int m_previousOperationMode = 0;
    bool m_expertMode = false;
    bool m_debugInfo = false;
    bool m_debugComm = false;
    bool m_emergency = false;
    bool m_fillingControls = false;
};

// Raises the filling flag for a scope and gives it back its former value,
// also when the scope is left early or nested.
class FillingScope {
public:
    explicit FillingScope(ProgramState &state) : m_state(state), m_was(state.fillingControls())
    {
        m_state.setFillingControls(true);
    }
    ~FillingScope() { m_state.setFillingControls(m_was); }
    FillingScope(const FillingScope &) = delete;
    FillingScope &operator=(const FillingScope &) = delete;

private:
    ProgramState &m_state;
    bool m_was;
};

} // namespace pagekit
