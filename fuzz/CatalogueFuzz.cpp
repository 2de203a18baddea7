// Feeds arbitrary bytes to the catalogue reader (loaded from memory, then
// every query and list fill) and to the settings cipher's decipher.
#include "common/Catalogue.h"
#include "common/SettingsCipher.h"
#include "common/SignalMap.h"

#include <cstddef>
#include <cstdint>

namespace {

void queryCatalogue(const Catalogue &xml)
{
    ComboEntryList list;
    xml.FillEngineManufacturerCombo(list);
    for (const ComboEntry &maker : list.entries())
        xml.GetManufacturerFromID(std::int16_t(maker.data.toInt()));
    xml.FillFuelConsumptionCombo(list);
    for (const ComboEntry &formula : list.entries())
        xml.GetFuelConsumptionDescriptionFromType(formula.data.toInt());
    xml.GetFuelConsumptionDescriptionNew();
    xml.GetSupportedFW();
    xml.GetStopTimeOverride();

    for (const char *type : {"analog", "digital"}) {
        SignalMap signalList;
        xml.FillJCombo(list, signalList, QString::fromLatin1(type));
        for (qsizetype i = 0; i < list.count(); ++i) {
            const double key = signalList.GetJData(std::int32_t(i));
            signalList.GetJDataPosition(key);
            const QString fragment = xml.GetJFieldsFromID(key);
            ComboEntryList units;
            Catalogue::UnitsToCombo(fragment, units);
            for (const QString &unit : units.texts())
                Catalogue::GetNodeValue(Catalogue::GetAlternativeNode(fragment, unit), "alternative/max");
            Catalogue::GetAttributeValue(fragment, "size", "");
            Catalogue::GetNodeValue(fragment, "j1939/resolution");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    Catalogue xml;
    if (xml.InitFromData(bytes))
        queryCatalogue(xml);

    // The same bytes as a fragment and as a cipher text.
    const QString text = QString::fromLatin1(bytes);
    Catalogue::GetNodeValue(text, "j1939/units");
    Catalogue::GetAttributeValue(text, "id", "");
    Catalogue::GetAlternativeNode(text, "C");

    // One cipher for the whole run keeps its key schedule, so each input costs
    // only the decipher itself.
    static SettingsCipher cipher;
    static const QString key = SettingsCipher::BuiltInDefaultKey();
    cipher.DecryptString(text, key);
    return 0;
}
