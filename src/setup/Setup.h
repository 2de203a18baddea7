#pragma once

// The setup of one project: the only store of its data. Callers fetch the
// settings objects and collections anew on every use and keep no handle
// between operations.
//
//   setup::Setup s;
//   s.mainSettings().SetOperationMode(3);            // Status: refused values name the member
//   s.analogInputs().item("*4")->SetSensorMax(1000);
//   s.saveFile(path);                                 // Status with the reason of a failure
//
// A const Setup gives read-only views (mainSettings() is a MainSettingsView):
// getters only, and collections without add.
//
// A Setup made by its constructor is blank, the ground a file or an image
// is read into: every member 0, False or empty; the collections with fixed
// entries (12 switch inputs, 17 analog inputs, 2 additional switch inputs
// on terminals 61 and 62, 14 relay-card relays, 64 SPN alarms) hold them,
// the speed relays and the terminal-card relays start empty. The program
// starts a new project from Setup::newWithDefaults() instead.

#include "Collections.h"
#include "Handles.h"
#include "ItemDefaults.h"
#include "SetupData.h"
#include "SetupImage.h"
#include "common/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace setup {

class Setup {
public:
    Setup();

    // A new project's setup (start-up, File > New and Close, before a
    // receive): every member at its default (docs/setup-members.md), the
    // terminal card's K7 and K9 in use, the speed relays the library names,
    // the inputs' terminal texts from the library. Counts as unchanged.
    static Setup newWithDefaults(const MessageLookup &texts = messageLibrary());

    // Settings objects and collections. A const Setup hands out read-only
    // views: nothing reached through it can change the setup.
    setup::MainSettings mainSettings() { return setup::MainSettings(this, 0); }
    setup::MainSettingsView mainSettings() const { return setup::MainSettingsView(self(), 0); }
    setup::StandbySettings standbySettings() { return setup::StandbySettings(this, 0); }
    setup::StandbySettingsView standbySettings() const { return setup::StandbySettingsView(self(), 0); }
    setup::SpeedSensorSettings speedSensorSettings() { return setup::SpeedSensorSettings(this, 0); }
    setup::SpeedSensorSettingsView speedSensorSettings() const
    {
        return setup::SpeedSensorSettingsView(self(), 0);
    }
    setup::BatterySettings batterySettings() { return setup::BatterySettings(this, 0); }
    setup::BatterySettingsView batterySettings() const { return setup::BatterySettingsView(self(), 0); }
    setup::InfoText infoText() { return setup::InfoText(this, 0); }
    setup::InfoTextView infoText() const { return setup::InfoTextView(self(), 0); }
    setup::ServiceSettings serviceSettings() { return setup::ServiceSettings(this, 0); }
    setup::ServiceSettingsView serviceSettings() const { return setup::ServiceSettingsView(self(), 0); }
    setup::FuelConsumptionSettings fuelConsumptionSettings()
    {
        return setup::FuelConsumptionSettings(this, 0);
    }
    setup::FuelConsumptionSettingsView fuelConsumptionSettings() const
    {
        return setup::FuelConsumptionSettingsView(self(), 0);
    }
    setup::SwitchInputs switchInputs() { return setup::SwitchInputs(this, Group::SwitchInput); }
    setup::SwitchInputsView switchInputs() const
    {
        return setup::SwitchInputsView(self(), Group::SwitchInput);
    }
    setup::AnalogInputs analogInputs() { return setup::AnalogInputs(this, Group::AnalogInput); }
    setup::AnalogInputsView analogInputs() const
    {
        return setup::AnalogInputsView(self(), Group::AnalogInput);
    }
    setup::AdditionalSwitchInputs additionalSwitchInputs()
    {
        return setup::AdditionalSwitchInputs(this, Group::AdditionalSwitchInput);
    }
    setup::AdditionalSwitchInputsView additionalSwitchInputs() const
    {
        return setup::AdditionalSwitchInputsView(self(), Group::AdditionalSwitchInput);
    }
    setup::SpeedRelays speedRelays() { return setup::SpeedRelays(this, Group::SpeedRelay); }
    setup::SpeedRelaysView speedRelays() const { return setup::SpeedRelaysView(self(), Group::SpeedRelay); }
    setup::SPNAlarms spnAlarms() { return setup::SPNAlarms(this, Group::SPNAlarm); }
    setup::SPNAlarmsView spnAlarms() const { return setup::SPNAlarmsView(self(), Group::SPNAlarm); }
    setup::Relays relayCardRelays() { return setup::Relays(this, Group::RelayCardRelay); }
    setup::RelaysView relayCardRelays() const { return setup::RelaysView(self(), Group::RelayCardRelay); }
    setup::Relays terminalCardRelays() { return setup::Relays(this, Group::TerminalCardRelay); }
    setup::RelaysView terminalCardRelays() const
    {
        return setup::RelaysView(self(), Group::TerminalCardRelay);
    }

    // Exchanges the contents of two SPN alarm entries (numbers 1..64).
    common::Status swapSPNAlarms(int first, int second);

    // The stop-time override that the next transmit writes (firmware 6.52
    // and later take it).
    quint8 StopTimeOverride() const { return m_data.general.StopTimeOverride; }
    common::Status SetStopTimeOverride(qint64 value);
    // The signal record of the engine's own J1587 request.
    SignalRecord EngineJ1587Record() const { return m_data.general.EngineJ1587Record; }
    common::Status SetEngineJ1587Record(const SignalRecord &record);

    // --- change tracking ---
    // True once the setup has been changed since it was created, loaded or saved.
    bool changed() const { return m_changed; }
    void clearChanged() { m_changed = false; }

    // --- versions and files ---
    // This library's version, "major.minor.patch"; the text before its last
    // point is the project-file version that it writes.
    static QString version();
    static QString fileVersion();
    // The version that wrote the last file loaded ("major.minor"); after a
    // failed load, the version the file claims (empty when it claims none).
    QString savedByVersion() const { return m_savedByVersion; }
    // "PWF" when the last file loaded (or tried) was a project file.
    QString formatTag() const { return m_formatTag; }
    bool hasFile() const { return !m_filePath.isEmpty(); }
    QString filePath() const { return m_filePath; }
    QString fileName() const;

    // Loads a project file. On success the file's setup replaces this one
    // whole; on failure nothing changes but formatTag and savedByVersion.
    common::Status loadFile(const QString &path);
    // The same from the bytes of a file (no file is remembered).
    common::Status loadBytes(const QByteArray &bytes);
    // Writes the project file (an empty path: the current file). The file is
    // replaced only when the whole new one is written; on success SavedBy is
    // the saving user, the setup counts as unchanged and names that file.
    common::Status saveFile(const QString &path = QString());
    // The project file's bytes as saveFile would write them now.
    QByteArray saveBytes() const;

    // --- setup image ---
    // Checks that the setup can be written for the firmware ("N/A" is the
    // oldest) and makes encodeImage fill only the areas that firmware holds.
    // Refuses a text that is no version, and in-use SPN alarms for firmware
    // below 6.53 (only that firmware has room for them).
    common::Status setTargetFirmware(const QString &firmware);
    // The firmware set by setTargetFirmware; empty while none was set (then
    // every area is filled).
    QString targetFirmware() const { return m_targetFirmware; }
    // The whole setup image (7242 words); the transfer writes the part its
    // firmware takes. Words 0-2 (handshake and control block) are 0.
    SetupImage encodeImage() const;
    void encodeImage(SetupImage &words) const { words = encodeImage(); }
    // Where an image to decode comes from: only an image from a unit is a
    // transfer to record; an image file had no unit take part.
    enum class ImageOrigin { Unit, File };
    // Loads the setup from an image read from a unit of that firmware. The
    // members the firmware's image does not hold keep their values. On
    // failure (an image too short for the firmware, a value a member cannot
    // hold) nothing changes. An image from the unit records the transfer as
    // received.
    common::Status decodeImage(const SetupImage &words, const QString &firmware,
                               ImageOrigin origin = ImageOrigin::Unit);

    // --- last transfer (the Main page's status line) ---
    // Records a transfer with a unit: transmitted True for a transmit, False
    // for a receive (MainSettings.LastTransferReceived keeps that flag, True
    // meaning "transmitted to").
    void recordTransfer(const QString &firmware, bool transmitted,
                        const QDateTime &when = QDateTime::currentDateTime());

    // --- for the codecs and tests ---
    const SetupData &data() const { return m_data; }
    // Stores one member after checking the value; the handles use it.
    common::Status setMember(Group group, int number, int member, int index, const Value &value);

private:
    friend class detail::CollectionBase;
    // The views read through the same record lookup as the handles; they
    // offer no setters, so a const Setup stays unchanged.
    Setup *self() const { return const_cast<Setup *>(this); }
    SetupData &mutableData() { return m_data; }
    void markChanged() { m_changed = true; }
    common::Status takeLoaded(const QByteArray &bytes);

    SetupData m_data;
    bool m_changed = false;
    QString m_savedByVersion;
    QString m_formatTag;
    QString m_filePath;
    QString m_targetFirmware;
};

} // namespace setup
