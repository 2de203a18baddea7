/*
 * Builds the engine pages on one fake host and brings them to the state of a freshly made setup
 * before each test. The pages share the host's program state, which holds both the catalogue and
 * the setup. The order matters: texts, locale and version reader come first, then the catalogue,
 * the pages and their lists, and only then the setup that selects from those lists. Setting
 * defaults and showing run inside a FillingScope, so the pages can tell filling from a user's
 * edit.
 */
#include "EnginePagesFixture.h"

#include "common/Catalogue.h"
#include "common/Messages.h"
#include "pagekit/Notifications.h"
#include "settings/SpeedSensorRunSignals.h"
#include "settings/UnitVersionReader.h"

void EnginePagesFixture::SetUp()
{
    ASSERT_TRUE(loadMessageTexts());
    // Numbers read as the test expects them, whatever the machine's locale.
    QLocale::setDefault(QLocale::c());
    // Replaces the reading of a real unit: counts the calls and answers with unitAnswer as it is
    // at that moment.
    versionReader = settings::unitVersionReaderSeam().install([this](bool) {
        ++versionReads;
        return unitAnswer;
    });
    auto catalogue = std::make_unique<common::Catalogue>();
    ASSERT_TRUE(catalogue->init(QStringLiteral(PARVEL_SOURCE_DIR "/data/Parvelr3.xml")));
    host.programState.setCatalogue(std::move(catalogue));
    standby = std::make_unique<settings::ui::StandbyPage>(host);
    prelube = std::make_unique<settings::ui::PrelubePage>(host);
    speed = std::make_unique<settings::ui::SpeedSensorPage>(host);
    battery = std::make_unique<settings::ui::BatteryPage>(host);
    fuel = std::make_unique<settings::ui::FuelConsumptionPage>(host);
    for (pagekit::Page *page : pages())
        page->fillCatalogueLists(*host.state().catalogue());
    startNewSetup();
    // Refreshing the pages may read the version, so the count starts anew for the test itself.
    versionReads = 0;
}

void EnginePagesFixture::TearDown()
{
    // savedLocale was built with the fixture, before SetUp changed the default, so it holds the
    // locale to go back to.
    QLocale::setDefault(savedLocale);
}

QList<pagekit::Page *> EnginePagesFixture::pages() const
{
    return {standby.get(), prelube.get(), speed.get(), battery.get(), fuel.get()};
}

void EnginePagesFixture::startNewSetup()
{
    host.state().startNewSetup();
    {
        pagekit::FillingScope filling(host.state());
        for (pagekit::Page *page : pages())
            ASSERT_TRUE(page->setDefaults(project()));
        // Sent before showProject, so the engine-bus entries are in the lists when a stored source
        // has to be selected.
        emit host.notes.canReadOptionsRequested();
    }
    showProject();
}

void EnginePagesFixture::showProject()
{
    pagekit::FillingScope filling(host.state());
    for (pagekit::Page *page : pages()) {
        ASSERT_TRUE(page->showSetup(project()));
        ASSERT_TRUE(page->refresh(project()));
    }
}

QString EnginePagesFixture::lastMessage() const
{
    if (host.messages.isEmpty())
        return QString();
    const FakePageHost::Shown &shown = host.messages.last();
    return QStringLiteral("%1: %2").arg(shown.id).arg(shown.args.join(QStringLiteral(", ")));
}
