// The catalogue shipped beside the program: it loads, its enciphered section
// deciphers with the default key, and every list the pages fill is usable.
#include "TestEnvironment.h"
#include "common/Catalogue.h"
#include "common/J1939Scaling.h"
#include "common/SignalMap.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue is loaded anew for each test. A fatal failure in SetUp keeps the test body
        // from running on an empty catalogue.
        const common::Status loaded = xml.init(testenv::binDir() + "/Parvelr3.xml");
        ASSERT_TRUE(loaded) << loaded.error().toStdString();
    }

    // The text shown in the list, paired with the XML fragment found through that entry's key.
    struct Signal {
        QString description;
        QString fragment;
    };
    // Follows the way a page takes from a chosen entry to its signal: the index in the combo gives
    // the key in the map, and the key gives the fragment. Combo and map must therefore be filled
    // in step.
    QList<Signal> signalsOfType(const QString &type)
    {
        common::ComboEntryList combo;
        common::SignalMap list;
        xml.fillJCombo(combo, list, type);
        QList<Signal> result;
        for (qsizetype i = 0; i < combo.count(); ++i) {
            const double key = list.getJData(std::int32_t(i));
            // Looking the key up again must lead back to the same index. An entry missing from the
            // map, or one sharing another's key, would fail here.
            EXPECT_EQ(list.getJDataPosition(key), i) << combo.texts().at(i).toStdString();
            result.append({combo.texts().at(i), xml.getJFieldsFromID(key)});
        }
        return result;
    }

    common::Catalogue xml;
};

// The whole text has to be a number: "12" gives 12, while "12 bits" or an empty text gives -1. The
// range checks below all reject -1, so a missing value fails without a check of its own.
int leadingNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

} // namespace

TEST_F(ShippedCatalogue, SettingsComeFromTheEncipheredSection)
{
    EXPECT_EQ(xml.getSupportedFW(), "6.56");
    EXPECT_EQ(xml.getStopTimeOverride(), "90");
    // The section is also deciphered directly, so that a wrong key is reported with its reason and
    // not just as missing values.
    const common::Result<QString> section = xml.decryptSettingsSection();
    ASSERT_TRUE(section) << section.error().toStdString()
                         << " (the section must be enciphered with the build's PARVEL_SETTINGS_KEY)";
    EXPECT_TRUE(section.value().startsWith("<settings>"));
}

TEST_F(ShippedCatalogue, EngineMakersAndFuelFormulas)
{
    common::ComboEntryList makers;
    xml.fillEngineManufacturerCombo(makers);
    EXPECT_GE(makers.count(), 10);
    // Equal sizes of set and list show that no id occurs twice. A repeated id would make the
    // lookup from id to name ambiguous.
    QSet<int> ids;
    for (const common::ComboEntry &maker : makers.entries()) {
        EXPECT_FALSE(maker.text.isEmpty());
        ids.insert(maker.data.toInt());
        EXPECT_EQ(xml.getManufacturerFromID(std::int16_t(maker.data.toInt())), maker.text);
    }
    EXPECT_EQ(ids.size(), makers.count());
    EXPECT_TRUE(ids.contains(255)); // a new setup's engine maker

    common::ComboEntryList formulas;
    xml.fillFuelConsumptionCombo(formulas);
    ASSERT_GE(formulas.count(), 2);
    // The order matters here: type 0 has to be the first entry, not merely be present.
    EXPECT_EQ(formulas.entries().first().data.toInt(), 0); // a new setup's measuring type
    for (const common::ComboEntry &formula : formulas.entries())
        EXPECT_FALSE(xml.getFuelConsumptionDescriptionFromType(formula.data.toInt()).isEmpty())
            << formula.text.toStdString();
    EXPECT_FALSE(xml.getFuelConsumptionDescriptionNew().isEmpty());
}

TEST_F(ShippedCatalogue, AnalogSignalsAreFoundAgainAndScaleForTheUnit)
{
    const QList<Signal> analog = signalsOfType("analog");
    ASSERT_GE(analog.size(), 20);
    QSet<int> spns;
    for (const Signal &signal : analog) {
        const std::string name = signal.description.toStdString();
        ASSERT_FALSE(signal.fragment.isEmpty()) << name;
        // The fragment must carry the text that was listed, which shows that the key led to this
        // signal and not to a neighbour.
        EXPECT_EQ(common::Catalogue::getNodeValue(signal.fragment, "j1939/description"), signal.description);
        spns.insert(leadingNumber(common::Catalogue::getNodeValue(signal.fragment, "j1939/spn")));

        // The unit's position byte holds position - 1 and the size in four bits each.
        const int position =
            leadingNumber(common::Catalogue::getAttributeValue(signal.fragment, "position", ""));
        const int size = leadingNumber(common::Catalogue::getAttributeValue(signal.fragment, "size", ""));
        // The signal must end within the 8 data bytes: position 7 with size 2 ends at 7 + 2 - 1 =
        // 8, while position 8 with size 2 would end at 9.
        EXPECT_TRUE(position >= 1 && position + size - 1 <= 8) << name;
        EXPECT_TRUE(size == 1 || size == 2) << name;
        EXPECT_GE(leadingNumber(common::Catalogue::getNodeValue(signal.fragment, "j1939/timeout")), 1)
            << name;

        common::ComboEntryList units;
        common::Catalogue::unitsToCombo(signal.fragment, units);
        ASSERT_GE(units.count(), 1) << name;
        for (qsizetype u = 0; u < units.count(); ++u) {
            const QString unit = units.texts().at(u);
            EXPECT_TRUE(!unit.isEmpty() && unit.size() <= 4) << name;
            // The first unit is the signal's own and is read from its fragment. Later units have a
            // fragment of their own with another root element, so the path prefix has to change
            // along with the source.
            const QString source =
                u == 0 ? signal.fragment : common::Catalogue::getAlternativeNode(signal.fragment, unit);
            const QString root = u == 0 ? "j1939/" : "alternative/";
            std::int32_t low = 0, high = 0;
            std::uint8_t shr = 0, sub = 0;
            std::int16_t status = 0;
            // Each unit has its own resolution, offset and maximum, so a signal may scale in one
            // unit and be refused in another. Only success counts here, and the outputs and trace
            // are dropped.
            EXPECT_TRUE(common::j1939::calculateJ1939Scaling(
                std::int16_t(size), common::Catalogue::getNodeValue(source, root + "resolution").toDouble(),
                common::Catalogue::getNodeValue(source, root + "offset").toDouble(),
                common::Catalogue::getNodeValue(source, root + "max").toDouble(), low, high, shr, sub, status,
                [](const QString &) {}))
                << name << " in " << unit.toStdString() << ": status " << status;
        }
    }
    // The set was gathered from the analog signals above. Testing the numbers one by one lets the
    // failure name the one that is missing.
    for (int spn : {190, 110, 100, 175, 168, 183, 102, 173, 94, 105, 108, 171})
        EXPECT_TRUE(spns.contains(spn)) << "SPN " << spn;
}

TEST_F(ShippedCatalogue, DigitalSignalsCarryTheirBitShift)
{
    const QList<Signal> digital = signalsOfType("digital");
    ASSERT_GE(digital.size(), 5);
    for (const Signal &signal : digital) {
        const std::string name = signal.description.toStdString();
        ASSERT_FALSE(signal.fragment.isEmpty()) << name;
        // A lookup by key must not land on an analog signal with the same id and position.
        EXPECT_EQ(common::Catalogue::getAttributeValue(signal.fragment, "type", ""), "digital") << name;
        const int shr = leadingNumber(common::Catalogue::getNodeValue(signal.fragment, "j1939/shr"));
        // A digital signal is two bits wide, so a byte holds four of them, at the shifts 0, 2, 4
        // and 6. An odd shift would straddle two signals.
        EXPECT_TRUE(shr >= 0 && shr <= 6 && shr % 2 == 0) << name;
        EXPECT_GE(leadingNumber(common::Catalogue::getNodeValue(signal.fragment, "j1939/timeout")), 1)
            << name;
    }
}
