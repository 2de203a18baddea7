#pragma once

// Reader of the configuration catalogue "Parvelr3.xml" beside the program:
// engine makers, J1939 signal definitions, fuel consumption formulas, and the
// settings (newest supported firmware, stop-time override), the latter in a
// plain "settings" element or, when that is absent, enciphered in "internal".
// docs/catalogue.md describes the file.
//
// Every query but decryptSettingsSection answers a fallback instead of
// failing: "Unknown" for a maker name, "N/A" for the supported firmware, an
// empty text otherwise. Until Init has succeeded every query gives its
// fallback and the list fills leave their list empty.
//
// A fragment is the markup of one element. The fragment queries parse it as
// a document of its own, so their paths start with the fragment's root
// element ("j1939/units" on a signal, "alternative/offset" on an alternative).

#include "ComboSink.h"
#include "Result.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace pugi {
class xml_document;
}

namespace common {

class SignalMap;

class Catalogue {
public:
    // File name of the catalogue in the program's folder.
    static constexpr const char *kFileName = "Parvelr3.xml";
    // Larger files are refused unread: a catalogue is a few dozen kilobytes.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    Catalogue();
    ~Catalogue();
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    // Loads the catalogue file; an empty name means kFileName in the program's
    // folder. The previous document is dropped first, also when loading fails
    // (missing, unreadable, too large or not well-formed file).
    Status init(const QString &fileName = QString());
    // Loads the catalogue from bytes in memory, with the same rules.
    Status initFromData(const QByteArray &data);
    bool isLoaded() const;
    // Full name of the catalogue beside the program.
    static QString defaultPath();

    // One entry per engine maker: its description, item data its id (int).
    void fillEngineManufacturerCombo(ComboSink &combo) const;
    // Description of the maker with that id; "Unknown" when there is none.
    QString getManufacturerFromID(std::int16_t id) const;

    // Lists the signals of the type ("analog" or "digital"): one entry per
    // signal (its description, no item data), and replaces `list` by a new map
    // from each entry's position to the signal's key.
    void fillJCombo(ComboSink &combo, SignalMap &list, const QString &type) const;
    // Fragment of the signal with that key (eight-digit id and position);
    // empty when there is none.
    QString getJFieldsFromID(double key) const;

    // One entry per fuel consumption formula: its description, item data its type (int).
    void fillFuelConsumptionCombo(ComboSink &combo) const;
    // Explanatory text of the formula of that type; empty when there is none.
    QString getFuelConsumptionDescriptionFromType(std::int32_t type) const;
    // Explanatory text shown while fuel consumption estimation is on.
    QString getFuelConsumptionDescriptionNew() const;

    // Text of the first node the path selects in the fragment.
    static QString getNodeValue(const QString &fragment, const QString &path);
    // Attribute of the first node the path selects (the fragment's root for an empty path).
    static QString getAttributeValue(const QString &fragment, const QString &attribute, const QString &path);
    // Lists the signal's unit and then each alternative's unit (no item data).
    static void unitsToCombo(const QString &fragment, ComboSink &combo);
    // Fragment of the signal's alternative with exactly that unit text.
    static QString getAlternativeNode(const QString &fragment, const QString &units);

    // Newest unit firmware the program supports; "N/A" when the catalogue gives none.
    QString getSupportedFW() const;
    // Stop-time override; empty when the catalogue gives none.
    QString getStopTimeOverride() const;
    // Deciphers the "internal" element with the default key on a fresh cipher.
    // Fails when there is no such element or it does not decipher.
    Result<QString> decryptSettingsSection() const;

private:
    QString settingsValue(const char *child, const QString &fallback) const;

    std::unique_ptr<pugi::xml_document> m_document;
};

} // namespace common
