// The lists the running program fills from the catalogue and the message
// library: the engine makers and fuel measuring types once at start-up, in
// catalogue order; the engine-bus entries of the battery and pickup-source
// lists once, however many new setups follow.
#include "PageWindow.h"
#include "app/ProgramSubsystems.h"
#include "common/Catalogue.h"
#include "common/ComboSink.h"
#include "pagekit/Containers.h"
#include "pagekit/Page.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// The page's lists that hold an entry with this text.
QList<QComboBox *> listsHolding(mainwindow::MainWindow &window, int container, const QString &text)
{
    QList<QComboBox *> lists;
    for (QComboBox *combo : window.pageAt(container)->widget()->findChildren<QComboBox *>()) {
        // findText matches the whole text, case included, and gives -1 when nothing fits, so a
        // match at index 0 counts too.
        if (combo->findText(text) >= 0)
            lists << combo;
    }
    return lists;
}

// Counts every match, since findText stops at the first one and would not show an entry that was
// added twice.
int entriesWithText(const QComboBox *combo, const QString &text)
{
    int count = 0;
    for (int i = 0; i < combo->count(); ++i)
        count += combo->itemText(i) == text ? 1 : 0;
    return count;
}

// fill chooses which list is read, so the expected entries come from the data file and not from a
// copy kept in the test.
common::ComboEntryList catalogueEntries(void (common::Catalogue::*fill)(common::ComboSink &) const)
{
    common::Catalogue catalogue;
    // ASSERT needs a function that returns void, so a failed load is only recorded here; the
    // callers' isEmpty checks keep first() from being taken on an empty list.
    EXPECT_TRUE(catalogue.init(QStringLiteral(PARVEL_SOURCE_DIR "/data/Parvelr3.xml")));
    common::ComboEntryList entries;
    (catalogue.*fill)(entries);
    return entries;
}

void expectEntries(const QComboBox *combo, const common::ComboEntryList &expected)
{
    // Unequal lengths end this helper, because the loop uses the combo's positions to index
    // expected; the calling test itself goes on.
    ASSERT_EQ(combo->count(), expected.entries().size());
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i), expected.entries()[i].text) << i;
        EXPECT_EQ(combo->itemData(i), expected.entries()[i].data) << i;
    }
}

TEST(CatalogueListsInTheWindow, EngineBusEntriesStayOnceThroughNewSetups)
{
    testenv::PageWindow program(app::programSubsystems());
    ASSERT_TRUE(program.started());
    // If each new setup added the bus entries again, entriesWithText would find more than one of
    // them below.
    for (int i = 0; i < 3; ++i)
        program.window().runCommand(QStringLiteral("FileNew"));

    for (const QString &text : {QStringLiteral("Read From J1939"), QStringLiteral("Read From J1587")}) {
        const QList<QComboBox *> battery = listsHolding(program.window(), pagekit::Battery, text);
        ASSERT_EQ(battery.size(), 1) << text.toStdString();
        EXPECT_EQ(entriesWithText(battery[0], text), 1);
        // In the battery list the stored number tells the buses apart: 1 for J1939, 2 for J1587.
        EXPECT_EQ(battery[0]->itemData(battery[0]->findText(text)).toInt(),
                  text.endsWith(QLatin1String("J1939")) ? 1 : 2);

        const QList<QComboBox *> pickups = listsHolding(program.window(), pagekit::SpeedSensor, text);
        ASSERT_EQ(pickups.size(), 2) << "both pickup-source lists";
        for (const QComboBox *pickup : pickups) {
            EXPECT_EQ(entriesWithText(pickup, text), 1);
            // Here both buses store the same number, 99, so only the text distinguishes them.
            EXPECT_EQ(pickup->itemData(pickup->findText(text)).toInt(), 99);
        }
    }
}

TEST(CatalogueListsInTheWindow, MakersAndFuelTypesInCatalogueOrder)
{
    testenv::PageWindow program(app::programSubsystems());
    ASSERT_TRUE(program.started());
    program.window().runCommand(QStringLiteral("FileNew"));

    const common::ComboEntryList makers = catalogueEntries(&common::Catalogue::fillEngineManufacturerCombo);
    const common::ComboEntryList fuelTypes = catalogueEntries(&common::Catalogue::fillFuelConsumptionCombo);
    ASSERT_FALSE(makers.entries().isEmpty());
    ASSERT_FALSE(fuelTypes.entries().isEmpty());
    // The list is found by its first expected entry, which needs no widget name; a size of 1 also
    // shows that no other list on the page holds that text.
    const QList<QComboBox *> makerLists =
        listsHolding(program.window(), pagekit::Main, makers.entries().first().text);
    ASSERT_EQ(makerLists.size(), 1);
    expectEntries(makerLists[0], makers);
    const QList<QComboBox *> fuelLists =
        listsHolding(program.window(), pagekit::Fuel, fuelTypes.entries().first().text);
    ASSERT_EQ(fuelLists.size(), 1);
    expectEntries(fuelLists[0], fuelTypes);
}

} // namespace
