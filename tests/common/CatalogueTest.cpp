/*
 * Tests the catalogue reader with fixture files and with documents built in memory: which texts
 * load, how makers, signals, units and fuel formulas are listed and looked up, and what is
 * answered when something is missing. A signal is reached in two steps: a filled list gives the
 * key of a row, and the key gives an XML fragment that static helpers then read. Lists often get a
 * stale entry beforehand, to show that filling replaces what was there. The tests with enciphered
 * settings also depend on a key value in the stored program settings, so a test that sets it must
 * remove it again.
 */
#include "common/Catalogue.h"
#include "TestEnvironment.h"
#include "common/DebugTrace.h"
#include "common/SettingsCipher.h"
#include "common/SignalMap.h"

#include "SettingsEncipher.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    return testenv::dataDir() + "/" + QString::fromLatin1(name);
}

// Records entries and checks that busy brackets come in pairs.
class RecordingSink : public common::ComboEntryList {
public:
    void beginBusy() override { ++begun; }
    void endBusy() override { ++ended; }
    int begun = 0;
    int ended = 0;
};

// Builds the expected entries with a number as data and an empty third field, so that a comparison
// covers these too and not the text alone.
QList<common::ComboEntry> entries(std::initializer_list<std::pair<const char *, int>> list)
{
    QList<common::ComboEntry> result;
    for (const auto &[text, data] : list)
        result.append(common::ComboEntry{QString::fromUtf8(text), QVariant(data), QString()});
    return result;
}

// The test framework makes a new object for each test, so each begins with a catalogue that has
// nothing loaded and no document carries over.
class CatalogueReader : public ::testing::Test {
protected:
    void load(const char *name)
    {
        const common::Status loaded = xml.init(fixture(name));
        // An ASSERT returns from this helper alone: a failed load marks the test as failed, but
        // the test's own body goes on.
        ASSERT_TRUE(loaded) << loaded.error().toStdString();
    }
    // Fragment of the first signal of a type whose description is `description`.
    QString signalFragment(const QString &type, const QString &description)
    {
        common::ComboEntryList combo;
        common::SignalMap list;
        // The row of the description in the filled list leads to the key in the map, and the key
        // to the fragment. A description that is not listed gives row -1 and an empty text, and
        // the map is not asked.
        xml.fillJCombo(combo, list, type);
        const qsizetype index = combo.texts().indexOf(description);
        return index < 0 ? QString() : xml.getJFieldsFromID(list.getJData(std::int32_t(index)));
    }

    common::Catalogue xml;
};

} // namespace

TEST_F(CatalogueReader, InitFailsCleanlyAndDropsThePreviousCatalogue)
{
    // A good document comes first, so that anything left of it after the failed load would show.
    load("catalogue_plain.xml");
    EXPECT_EQ(xml.getSupportedFW(), "6.56");

    const common::Status missing = xml.init(fixture("no_such_catalogue.xml"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains("no_such_catalogue.xml"));
    // The failed load has to drop the old document as well: the firmware goes from "6.56" back to
    // "N/A".
    EXPECT_FALSE(xml.isLoaded());
    EXPECT_EQ(xml.getSupportedFW(), "N/A");

    const common::Status malformed = xml.init(fixture("catalogue_malformed.xml"));
    EXPECT_FALSE(malformed);
    EXPECT_FALSE(malformed.error().isEmpty());

    // The tests' program folder holds no catalogue.
    EXPECT_FALSE(xml.init(QString()));
    EXPECT_TRUE(common::Catalogue::defaultPath().endsWith("/Parvelr3.xml"));

    RecordingSink makers;
    // The stale entry shows that the list is emptied even with nothing loaded. The busy calls need
    // only balance, so none at all would pass too.
    makers.addItem("stale");
    xml.fillEngineManufacturerCombo(makers);
    EXPECT_EQ(makers.count(), 0);
    EXPECT_EQ(makers.begun, makers.ended);
}

TEST_F(CatalogueReader, OnlyWellFormedSingleRootDocumentsLoad)
{
    const struct {
        const char *data;
        bool loads;
    } cases[] = {
        {"<parvel/>", true},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<parvel></parvel>\n", true},
        {"<?xml version=\"1.0\" "
         "encoding=\"ISO-8859-1\"?><parvel><settings><fw>6\xB0</fw></settings></parvel>",
         true},
        {"", false},
        {"   ", false},
        {"just text", false},
        {"<parvel>", false},
        {"<parvel></parvle>", false},
        {"<parvel/><parvel/>", false},
        {"<parvel/>trailing text", false},
    };
    // One reader takes all the texts in turn, so the first refused text, coming after three good
    // ones, also shows that isLoaded() does not stay true from before.
    for (const auto &c : cases) {
        EXPECT_EQ(bool(xml.initFromData(QByteArray(c.data))), c.loads) << c.data;
        EXPECT_EQ(xml.isLoaded(), c.loads) << c.data;
    }
    // The declared encoding is honoured.
    ASSERT_TRUE(
        xml.initFromData("<?xml version=\"1.0\" "
                         "encoding=\"ISO-8859-1\"?><parvel><settings><fw>6\xB0</fw></settings></parvel>"));
    // The byte B0 is the degree sign in ISO-8859-1 but no valid character by itself in UTF-8, so
    // this text comes out only if the declaration is followed.
    EXPECT_EQ(xml.getSupportedFW(), QString::fromUtf8("6°"));
}

TEST_F(CatalogueReader, ACatalogueDeclaredWindows1252IsDecodedByItsDeclaration)
{
    // 0xC4 0xF6 Ä ö, 0x80 the euro sign, 0x9F Ÿ: the last two differ from ISO-8859-1.
    const QByteArray maker = "M\xC4rklin \xF6l \x80 \x9F";
    const QString expected = QString::fromUtf8("MÄrklin öl € Ÿ");
    // The spellings differ in quotes, letter case, a further attribute and the short name of the
    // encoding, so matching one fixed text would not be enough.
    for (const char *declaration : {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>",
                                    "<?xml version='1.0' encoding='Windows-1252' standalone='yes'?>",
                                    "<?xml version=\"1.0\" encoding=\"cp1252\"?>"}) {
        SCOPED_TRACE(declaration);
        const QByteArray catalogue = QByteArray(declaration) +
                                     "<parvel><manufacturers><manufacturer id=\"3\"><description>" + maker +
                                     "</description></manufacturer></manufacturers></parvel>";
        ASSERT_TRUE(xml.initFromData(catalogue));
        EXPECT_EQ(xml.getManufacturerFromID(3), expected);
    }
}

TEST_F(CatalogueReader, DoctypeEntitiesAreNeverExpanded)
{
    load("catalogue_entities.xml");
    // A reference that is not expanded comes back as its own text; it is neither replaced nor
    // dropped.
    EXPECT_EQ(xml.getManufacturerFromID(1), "&file;");
    EXPECT_EQ(xml.getManufacturerFromID(2), "&lol3;");
    EXPECT_EQ(xml.getManufacturerFromID(3), "A & B A");
}

TEST_F(CatalogueReader, EngineMakerListStopsAtAMakerWithoutDescription)
{
    load("catalogue_plain.xml");
    RecordingSink combo;
    combo.addItem("stale");
    xml.fillEngineManufacturerCombo(combo);
    // The list ends at the maker without a description instead of passing over it: maker 9 has a
    // name in the same file, as the next test shows, but is not listed.
    EXPECT_EQ(combo.entries(), entries({{"Alpha Diesel", 0}, {"Bravo Motoren", 7}}));
    EXPECT_EQ(combo.begun, 1);
    EXPECT_EQ(combo.ended, 1);
}

TEST_F(CatalogueReader, MakerNameLookup)
{
    load("catalogue_plain.xml");
    const struct {
        std::int16_t id;
        const char *name;
    } cases[] = {
        {0, "Alpha Diesel"},    {7, "Bravo Motoren"},
        {9, "Charlie Engines"}, {8, "Unknown"}, // listed without a description
        {42, "Unknown"},        {-1, "Unknown"},
    };
    // Looking up by number is not cut short as the list is, so maker 9 is found. A number that is
    // absent, negative or without a description gives "Unknown".
    for (const auto &c : cases)
        EXPECT_EQ(xml.getManufacturerFromID(c.id), c.name) << c.id;
}

TEST_F(CatalogueReader, SignalListsMapEveryEntryToItsKey)
{
    load("catalogue_plain.xml");
    common::ComboEntryList analog;
    common::SignalMap analogList;
    xml.fillJCombo(analog, analogList, "analog");
    EXPECT_EQ(analog.texts(), QStringList({"Coolant Temperature (SPN 110)", "Far Byte Signal",
                                           "Leading Zero Signal", "Unitless Signal"}));
    // The entries carry no data of their own; the row number is the only link from an entry to its
    // key in the map.
    for (const common::ComboEntry &entry : analog.entries())
        EXPECT_FALSE(entry.data.isValid());

    // A key is the signal's id followed by two hexadecimal digits for the position, read as one
    // number: id 18FEEE00 at position 1 gives 18FEEE0001. Its 40 bits fit a double exactly, so
    // comparing for equality works.
    EXPECT_EQ(analogList.getJData(0), double(0x18FEEE0001LL));
    // Position 10 is keyed by the hexadecimal digits "0A" and searched as "10".
    EXPECT_EQ(analogList.getJData(1), double(0x18FF0A000ALL));
    EXPECT_EQ(analogList.getJDataPosition(double(0x18FF0A000ALL)), 1);
    EXPECT_EQ(
        common::Catalogue::getAttributeValue(xml.getJFieldsFromID(analogList.getJData(1)), "position", ""),
        "10");
    // "03" is listed, but the lookup searches "3".
    EXPECT_EQ(analogList.getJData(2), double(0x18FF030003LL));
    // The key was listed, yet finds nothing: a row in the list does not promise a fragment, so
    // callers must be ready for an empty text.
    EXPECT_EQ(xml.getJFieldsFromID(analogList.getJData(2)), QString());
    EXPECT_FALSE(xml.getJFieldsFromID(analogList.getJData(3)).isEmpty());
}

TEST_F(CatalogueReader, SignalListOfAnUnknownTypeIsEmptyAndReplacesTheMap)
{
    load("catalogue_plain.xml");
    // The third text holds quotes and a bracket that would select the digital signals as well if
    // it were pasted into a path query as it is. The last one shows that letter case counts.
    const char *types[] = {"switch", "", "analog\"]|//j1939[@type=\"digital", "ANALOG"};
    for (const char *type : types) {
        common::ComboEntryList combo;
        combo.addItem("stale");
        common::SignalMap list;
        // A key put in beforehand shows that the map is replaced and not added to.
        ASSERT_TRUE(list.addJDataHex("0000000001", 0));
        xml.fillJCombo(combo, list, QString::fromUtf8(type));
        EXPECT_EQ(combo.count(), 0) << type;
        EXPECT_EQ(list.count(), 0) << type;
    }
}

TEST_F(CatalogueReader, SignalLookupIgnoresTheTypeAndTakesTheFirstMatch)
{
    load("catalogue_plain.xml");
    common::ComboEntryList digital;
    common::SignalMap digitalList;
    xml.fillJCombo(digital, digitalList, "digital");
    EXPECT_EQ(digital.texts(), QStringList({"Red Stop Lamp (SPN 623)", "Shadowed Digital Signal"}));
    // The second digital signal has the same key as an analog one. The key holds no type, so the
    // lookup ends at the analog signal, and the checks below expect exactly that.
    const QString fragment = xml.getJFieldsFromID(digitalList.getJData(1));
    EXPECT_EQ(common::Catalogue::getAttributeValue(fragment, "type", ""), "analog");
    EXPECT_EQ(common::Catalogue::getNodeValue(fragment, "j1939/description"),
              "Coolant Temperature (SPN 110)");

    const QString lamp = xml.getJFieldsFromID(digitalList.getJData(0));
    EXPECT_EQ(common::Catalogue::getNodeValue(lamp, "j1939/shr"), "4");
    EXPECT_EQ(common::Catalogue::getNodeValue(lamp, "j1939/timeout"), "5");

    // A key that no signal has and a negative number both give an empty text.
    EXPECT_EQ(xml.getJFieldsFromID(double(0x1234567801LL)), QString());
    EXPECT_EQ(xml.getJFieldsFromID(-1.0), QString());
}

TEST_F(CatalogueReader, FragmentQueriesStartAtTheFragmentsRoot)
{
    load("catalogue_plain.xml");
    const QString coolant = signalFragment("analog", "Coolant Temperature (SPN 110)");
    // The paths below all rest on this fragment, so an empty one ends the test here instead of
    // failing in each row.
    ASSERT_FALSE(coolant.isEmpty());
    EXPECT_TRUE(coolant.startsWith("<j1939 "));

    // A path names the fragment's root first: "j1939/units" finds "C", while "units" alone finds
    // nothing. A malformed path such as "j1939/[" gives an empty text too, the same answer as a
    // node that is not there.
    const struct {
        const char *path;
        const char *value;
    } nodes[] = {
        {"j1939/units", "C"},
        {"j1939/offset", "-40"},
        {"j1939/max", "210"},
        {"j1939/resolution", "1"},
        {"j1939/timeout", "5"},
        {"units", ""},
        {"j1939/alternative/units", "F"},
        {"j1939/missing", ""},
        {"j1939/[", ""},
        {"", ""},
    };
    for (const auto &n : nodes)
        EXPECT_EQ(common::Catalogue::getNodeValue(coolant, n.path), n.value) << n.path;

    // An empty path means the root element, so "size" is found through "j1939" and "id" through no
    // path at all. An absent attribute and a path that leads nowhere both give the empty default.
    const struct {
        const char *attribute;
        const char *path;
        const char *value;
    } attributes[] = {
        {"id", "", "18FEEE00"}, {"position", "", "1"},     {"size", "j1939", "1"}, {"type", "", "analog"},
        {"missing", "", ""},    {"id", "j1939/units", ""}, {"id", "nothing", ""},
    };
    for (const auto &a : attributes)
        EXPECT_EQ(common::Catalogue::getAttributeValue(coolant, a.attribute, a.path), a.value)
            << a.attribute << " " << a.path;

    // An empty text, an element left open and a text without markup: none is a document, and each
    // of the three helpers answers with an empty text.
    for (const QString &broken : {QString(), QString("<j1939>"), QString("no markup")}) {
        EXPECT_EQ(common::Catalogue::getNodeValue(broken, "j1939/units"), QString());
        EXPECT_EQ(common::Catalogue::getAttributeValue(broken, "id", ""), QString());
        EXPECT_EQ(common::Catalogue::getAlternativeNode(broken, "F"), QString());
    }
}

TEST_F(CatalogueReader, UnitsAndAlternatives)
{
    load("catalogue_plain.xml");
    const QString coolant = signalFragment("analog", "Coolant Temperature (SPN 110)");

    common::ComboEntryList units;
    units.addItem("stale");
    common::Catalogue::unitsToCombo(coolant, units);
    // The signal's own unit stands first and those of its alternatives follow.
    EXPECT_EQ(units.texts(), QStringList({"C", "F", "K"}));

    // Without units of its own, no unit is listed, alternatives included.
    common::Catalogue::unitsToCombo(signalFragment("analog", "Unitless Signal"), units);
    EXPECT_EQ(units.count(), 0);
    // The list is empty by now, so a stale entry is put back to show that a broken fragment clears
    // it as well.
    units.addItem("stale");
    common::Catalogue::unitsToCombo("<j1939>", units);
    EXPECT_EQ(units.count(), 0);

    const QString fahrenheit = common::Catalogue::getAlternativeNode(coolant, "F");
    EXPECT_TRUE(fahrenheit.startsWith("<alternative>"));
    // The root of this fragment is the alternative itself, so the paths start there and not at
    // "j1939". One degree Celsius is 1.8 degrees Fahrenheit, hence 1.8 where the signal's own
    // resolution is 1.
    EXPECT_EQ(common::Catalogue::getNodeValue(fahrenheit, "alternative/resolution"), "1.8");
    EXPECT_EQ(common::Catalogue::getNodeValue(fahrenheit, "alternative/offset"), "-40");
    EXPECT_EQ(common::Catalogue::getNodeValue(common::Catalogue::getAlternativeNode(coolant, "K"),
                                              "alternative/offset"),
              "233");
    // Units must match exactly, so a small letter or a trailing space finds nothing. "C" is the
    // signal's own unit and not an alternative, and the last text would select more nodes if it
    // were pasted into a path query.
    for (const char *other : {"f", "C", "F ", "", "F\"]|//units[\""})
        EXPECT_EQ(common::Catalogue::getAlternativeNode(coolant, other), QString()) << other;
}

TEST_F(CatalogueReader, FuelConsumptionFormulas)
{
    load("catalogue_plain.xml");
    RecordingSink combo;
    xml.fillFuelConsumptionCombo(combo);
    // The number beside each name is the formula's type, which the description lookups below take;
    // the types have gaps, so a row number will not do.
    EXPECT_EQ(combo.entries(), entries({{"Off", 0}, {"Flow Meter", 3}, {"Fuel Rate", 5}}));
    EXPECT_EQ(combo.begun, combo.ended);

    EXPECT_EQ(xml.getFuelConsumptionDescriptionFromType(0), "Not measured.");
    EXPECT_EQ(xml.getFuelConsumptionDescriptionFromType(5), "Read from the engine.");
    EXPECT_EQ(xml.getFuelConsumptionDescriptionFromType(3), QString()); // no message
    // Type 4 is not in the list, and it gets the same empty text as a listed type without a
    // message, so callers cannot tell the two apart.
    EXPECT_EQ(xml.getFuelConsumptionDescriptionFromType(4), QString());
    EXPECT_EQ(xml.getFuelConsumptionDescriptionNew(), "Estimated from speed and air pressure.");
}

TEST_F(CatalogueReader, SettingsComeFromThePlainOrTheEncipheredSection)
{
    const struct {
        const char *file;
        const char *firmware;
        const char *stopTime;
    } cases[] = {
        {"catalogue_plain.xml", "6.56", "60"},
        {"catalogue_enciphered.xml", "6.53", "120"},
        // The plain section wins even without "fw".
        {"catalogue_settings_without_fw.xml", "N/A", "45"},
        {"catalogue_internal_not_xml.xml", "N/A", ""},
        {"catalogue_no_settings.xml", "N/A", ""},
    };
    // One reader loads the files in turn, so a row also shows that nothing is kept from the file
    // before: "6.53" and "120" give way to "N/A" and "45".
    for (const auto &c : cases) {
        load(c.file);
        EXPECT_EQ(xml.getSupportedFW(), c.firmware) << c.file;
        EXPECT_EQ(xml.getStopTimeOverride(), c.stopTime) << c.file;
    }

    load("catalogue_enciphered.xml");
    const common::Result<QString> section = xml.decryptSettingsSection();
    ASSERT_TRUE(section);
    // The deciphered text is a complete settings element, with the same two values that the table
    // above expects for this file.
    EXPECT_EQ(section.value(), "<settings><fw>6.53</fw><stoptimeoverride>120</stoptimeoverride></settings>");

    load("catalogue_no_settings.xml");
    // Without an enciphered section the call gives a failure and not an empty text.
    EXPECT_FALSE(xml.decryptSettingsSection());
}

TEST_F(CatalogueReader, AnEncipheredSectionThatDoesNotDecipherGivesTheFallbacks)
{
    // Sound cipher text, but made with a different key, so only the key stands between it and its
    // settings.
    const common::Result<QString> otherKey =
        settingscipher::encryptString("<settings><fw>6.1</fw></settings>", "other key");
    ASSERT_TRUE(otherKey);
    // Sixteen hexadecimal digits are one block of 8 bytes; the 26 digits of the second text are 13
    // bytes, which is no multiple of 8.
    const QString sections[] = {
        "0123456789ABCDEF",           // one block only
        "0123456789ABCDEF0123456789", // not whole blocks
        "",
        otherKey.value(),
    };
    for (const QString &section : sections) {
        // The document around the section is well formed and has to load; a bad section shows only
        // when the settings are asked for.
        ASSERT_TRUE(xml.initFromData(("<parvel><internal>" + section + "</internal></parvel>").toUtf8()));
        EXPECT_EQ(xml.getSupportedFW(), "N/A") << section.toStdString();
        EXPECT_EQ(xml.getStopTimeOverride(), QString()) << section.toStdString();
        EXPECT_FALSE(xml.decryptSettingsSection()) << section.toStdString();
    }
}

TEST_F(CatalogueReader, AMissingOrTamperedEncipheredSectionIsTraced)
{
    // The recorder below holds this list by reference, so the list is declared first and outlives
    // the guard.
    QStringList traced;
    const common::SeamGuard recording =
        common::trace::testing::traceRecorderSeam().install([&](const QVariantList &items) {
            QStringList texts;
            for (const QVariant &item : items)
                texts << item.toString();
            // One trace call becomes one entry with its items joined by "|", so the size of the
            // list counts calls.
            traced << texts.join('|');
        });
    const common::Result<QString> good =
        settingscipher::encryptString("<settings><fw>6.1</fw></settings>", QString());
    // This text deciphers well but yields no document, so it fails one step later than damaged
    // cipher text does.
    const common::Result<QString> notSettings = settingscipher::encryptString("not a document <", QString());
    ASSERT_TRUE(good && notSettings);
    struct Case {
        const char *name;
        QString catalogue;
        bool traced;
    } const cases[] = {
        {"missing", "<parvel/>", true},
        {"one block only", "<parvel><internal>0123456789ABCDEF</internal></parvel>", true},
        {"not a document", "<parvel><internal>" + notSettings.value() + "</internal></parvel>", true},
        {"sound", "<parvel><internal>" + good.value() + "</internal></parvel>", false},
        {"plain section", "<parvel><settings/></parvel>", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the load, so that an entry traced by the load itself would count as well
        // and break the expected number.
        traced.clear();
        ASSERT_TRUE(xml.initFromData(c.catalogue.toUtf8()));
        const QString fw = xml.getSupportedFW();
        // The plain section without "fw" also answers "N/A", but by itself that is no reason for a
        // trace entry, so the two checks are kept apart.
        EXPECT_EQ(fw, QString(c.name) == QLatin1String("sound") ? "6.1" : "N/A");
        EXPECT_EQ(traced.size(), c.traced ? 1 : 0) << traced.join('\n').toStdString();
        // A failed EXPECT does not end the test, so the list is checked again before its first
        // entry is read.
        if (c.traced && !traced.isEmpty()) {
            EXPECT_TRUE(traced[0].startsWith("clsXML|")) << traced[0].toStdString();
            EXPECT_TRUE(traced[0].endsWith("the built-in settings are used.")) << traced[0].toStdString();
        }
    }
}

TEST_F(CatalogueReader, TheSettingsKeyValueReplacesTheBuiltInKey)
{
    const QString key = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF01TESTKY";
    const common::Result<QString> section =
        settingscipher::encryptString("<settings><fw>7.01</fw></settings>", key);
    ASSERT_TRUE(section);
    ASSERT_TRUE(xml.initFromData(("<parvel><internal>" + section.value() + "</internal></parvel>").toUtf8()));
    // Before the key is stored the section cannot be read, which shows that the later answer comes
    // from the stored value.
    EXPECT_EQ(xml.getSupportedFW(), "N/A");

    QSettings settings("Skarvenor", "Parvel R3");
    settings.setValue(common::SettingsCipher::kKeySettingName, key);
    // Writes the value out now instead of at some later turn of the event loop, which this test
    // does not run.
    settings.sync();
    // The document was not loaded again in between, so the key is looked up when the settings are
    // asked for and not when the catalogue is loaded.
    EXPECT_EQ(xml.getSupportedFW(), "7.01");
    // The value would outlast this test, and the tests that read an enciphered section with the
    // usual key would then fail.
    settings.remove(common::SettingsCipher::kKeySettingName);
    settings.sync();
    EXPECT_EQ(xml.getSupportedFW(), "N/A");
}

TEST_F(CatalogueReader, ACatalogueThatIsNotLoadedAnswersFallbacks)
{
    common::ComboEntryList combo;
    combo.addItem("stale");
    common::SignalMap list;
    // With a key in the map and an entry in the list, the zero counts below show that both are
    // cleared even though there is nothing to read.
    ASSERT_TRUE(list.addJDataHex("0000000001", 0));
    xml.fillJCombo(combo, list, "analog");
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(list.count(), 0);
    xml.fillFuelConsumptionCombo(combo);
    EXPECT_EQ(combo.count(), 0);
    // Maker 0, the signal key and fuel type 0 all have an answer in catalogue_plain.xml, so the
    // fallbacks here come from the missing document and not from odd arguments.
    EXPECT_EQ(xml.getManufacturerFromID(0), "Unknown");
    EXPECT_EQ(xml.getJFieldsFromID(double(0x18FEEE0001LL)), QString());
    EXPECT_EQ(xml.getFuelConsumptionDescriptionFromType(0), QString());
    EXPECT_EQ(xml.getFuelConsumptionDescriptionNew(), QString());
    EXPECT_EQ(xml.getSupportedFW(), "N/A");
    EXPECT_EQ(xml.getStopTimeOverride(), QString());
    EXPECT_FALSE(xml.decryptSettingsSection());
}

TEST_F(CatalogueReader, DeeplyNestedMarkupDoesNotExhaustTheStack)
{
    // Deep enough that a walk calling itself once per level would run out of an ordinary thread
    // stack.
    const int depth = 200000;
    QByteArray deep;
    for (int i = 0; i < depth; ++i)
        deep += "<a>";
    deep += "x";
    for (int i = 0; i < depth; ++i)
        deep += "</a>";
    // The nested markup stands both in a maker's description and in a signal's units, so reading a
    // node's text and cutting out a fragment each have to cope with it.
    const QByteArray catalogue =
        "<parvel><manufacturers><manufacturer id=\"1\"><description>" + deep +
        "</description></manufacturer></manufacturers><j1939s>"
        "<j1939 type=\"analog\" id=\"18FEEE00\" position=\"1\"><description>d</description>"
        "<units>" +
        deep + "</units></j1939></j1939s></parvel>";
    ASSERT_TRUE(xml.initFromData(catalogue));
    // The text of a node includes that of the elements within it, so the single "x" at the bottom
    // is the whole description.
    EXPECT_EQ(xml.getManufacturerFromID(1), "x");
    common::ComboEntryList combo;
    common::SignalMap list;
    xml.fillJCombo(combo, list, "analog");
    // Row 0 is used next, so a list without it ends the test here.
    ASSERT_EQ(combo.count(), 1);
    const QString fragment = xml.getJFieldsFromID(list.getJData(0));
    // The fragment is read as a document of its own, so the deep nesting is gone through once
    // more.
    EXPECT_EQ(common::Catalogue::getNodeValue(fragment, "j1939/units"), "x");
    // Loading a small document releases the deep one while the test is still running, so giving it
    // up is covered too.
    ASSERT_TRUE(xml.initFromData("<parvel/>"));
}
