// Feeds arbitrary bytes to the catalogue reader (loaded from memory, then
// every query and list fill) and to the settings cipher's decipher.
#include "common/Catalogue.h"
#include "common/SettingsCipher.h"
#include "common/SignalMap.h"

#include <cstddef>
#include <cstdint>

namespace {

void queryCatalogue(const common::Catalogue &xml)
{
    common::ComboEntryList list;
    xml.fillEngineManufacturerCombo(list);
    for (const common::ComboEntry &maker : list.entries())
        xml.getManufacturerFromID(std::int16_t(maker.data.toInt()));
    xml.fillFuelConsumptionCombo(list);
    for (const common::ComboEntry &formula : list.entries())
        xml.getFuelConsumptionDescriptionFromType(formula.data.toInt());
    xml.getFuelConsumptionDescriptionNew();
    xml.getSupportedFW();
    xml.getStopTimeOverride();

    for (const char *type : {"analog", "digital"}) {
        common::SignalMap signalList;
        xml.fillJCombo(list, signalList, QString::fromLatin1(type));
        for (qsizetype i = 0; i < list.count(); ++i) {
            const double key = signalList.getJData(std::int32_t(i));
            signalList.getJDataPosition(key);
            const QString fragment = xml.getJFieldsFromID(key);
            common::ComboEntryList units;
            common::Catalogue::unitsToCombo(fragment, units);
            for (const QString &unit : units.texts())
                common::Catalogue::getNodeValue(common::Catalogue::getAlternativeNode(fragment, unit),
                                                "alternative/max");
            common::Catalogue::getAttributeValue(fragment, "size", "");
            common::Catalogue::getNodeValue(fragment, "j1939/resolution");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    common::Catalogue xml;
    if (xml.initFromData(bytes))
        queryCatalogue(xml);

    // The same bytes as a fragment and as a cipher text.
    const QString text = QString::fromLatin1(bytes);
    common::Catalogue::getNodeValue(text, "j1939/units");
    common::Catalogue::getAttributeValue(text, "id", "");
    common::Catalogue::getAlternativeNode(text, "C");

    // One cipher for the whole run keeps its key schedule, so each input costs
    // only the decipher itself.
    static common::SettingsCipher cipher;
    static const QString key = common::SettingsCipher::builtInDefaultKey();
    cipher.decryptString(text, key);
    return 0;
}
