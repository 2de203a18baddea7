// The lists filled from the catalogue and the engine-bus read entries that
// a new setup asks the battery and speed sensor lists to hold.

#include "MainPageFixture.h"

#include "common/Catalogue.h"
#include "common/Messages.h"
#include "pagekit/Notifications.h"
#include "settings/CatalogueLists.h"
#include "settings/ui/CatalogueListsCombo.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

using namespace settings::cataloguelists;
using settings::ui::cataloguelists::addMissingEntries;

// Stands in for the battery and speed sensor pages with three plain combo boxes, so the Main
// page's request for the read entries can be followed without building those pages.
class MainPageCatalogueLists : public MainPageFixture {
protected:
    void SetUp() override
    {
        // The lists as the battery and speed sensor pages hold them, and
        // their answer to the request.
        battery.addItems({"12 V", "24 V"});
        // Two entries to begin with, so the added ones are found at index 2 and 3.
        for (QComboBox *pickup : {&pickup0, &pickup1})
            pickup->addItems({"Not used", "Local"});
        // Connected before the base SetUp, so a request sent while the page starts up is answered
        // as well.
        QObject::connect(&host.notifications(), &pagekit::Notifications::canReadOptionsRequested, [this] {
            addMissingEntries(battery, batteryReadEntries());
            addMissingEntries(pickup0, pickupReadEntries());
            addMissingEntries(pickup1, pickupReadEntries());
        });
        MainPageFixture::SetUp();
    }

    QComboBox battery, pickup0, pickup1;
};

TEST_F(MainPageCatalogueLists, MakersComeInCatalogueOrderWithTheirIds)
{
    common::Catalogue catalogue;
    ASSERT_TRUE(catalogue.init(QStringLiteral(PARVEL_SOURCE_DIR "/data/Parvelr3.xml")));
    common::ComboEntryList expected;
    catalogue.fillEngineManufacturerCombo(expected);
    const QComboBox *makers = form().engineType;
    // The loop below indexes the expected entries by the box's count, so differing counts have to
    // stop the test.
    ASSERT_EQ(makers->count(), expected.count());
    for (int i = 0; i < makers->count(); ++i) {
        EXPECT_EQ(makers->itemText(i), expected.entries()[i].text);
        EXPECT_EQ(makers->itemData(i), expected.entries()[i].data);
    }
    EXPECT_EQ(makers->itemText(0), "Baudouin");
}

// The request comes again with each new setup, yet an entry already in the list must not be added
// twice.
TEST_F(MainPageCatalogueLists, EngineBusEntriesAreThereOnceAfterStartUpAndThreeNewSetups)
{
    for (int i = 0; i < 3; ++i)
        startNewSetup();
    EXPECT_EQ(entries(&battery), QStringList({"12 V", "24 V", "Read From J1939", "Read From J1587"}));
    // 1 and 2 are the values the battery settings hold for these two sources, so the entry's data
    // can be stored directly.
    EXPECT_EQ(battery.itemData(2).toInt(), 1);
    EXPECT_EQ(battery.itemData(3).toInt(), 2);
    for (const QComboBox *pickup : {&pickup0, &pickup1}) {
        EXPECT_EQ(entries(pickup), QStringList({"Not used", "Local", "Read From J1939", "Read From J1587"}));
        // Both pickup entries carry the same data, so the data alone cannot tell J1939 from J1587.
        EXPECT_EQ(pickup->itemData(2).toInt(), kPickupReadData);
        EXPECT_EQ(pickup->itemData(3).toInt(), kPickupReadData);
    }
}

TEST_F(MainPageCatalogueLists, ANewSetupAlsoRedrawsTheAnalogRowsAndTheMidCaption)
{
    ASSERT_TRUE(main().SetOwnMID(12));
    showProject();
    ASSERT_EQ(form().mid->text(), "MID 12");
    // Created after showProject, so only signals from the new setup are counted.
    QSignalSpy redraw(&host.notifications(), &pagekit::Notifications::analogRowsChanged);
    host.state().startNewSetup();
    // Called on the page itself, without showing the setup again, so the defaults step alone has
    // to bring the caption from MID 12 to MID 171.
    ASSERT_TRUE(page->setDefaults(project()));
    EXPECT_EQ(form().mid->text(), "MID 171");
    EXPECT_EQ(redraw.size(), 1);
}

// The library is shared by the whole process and stays freed after this test; a test that needs
// the texts has to load them itself, as the fixtures do in SetUp.
TEST(EngineBusReadEntries, WithoutTheLibraryThereAreNone)
{
    common::messages::freeMessageLibrary();
    EXPECT_TRUE(batteryReadEntries().isEmpty());
    EXPECT_TRUE(pickupReadEntries().isEmpty());
}

} // namespace
