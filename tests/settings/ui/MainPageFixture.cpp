/*
 * Brings up the Main page on the host in a fixed order (message texts, page, catalogue lists, new
 * setup) and takes it down in reverse.
 */
#include "MainPageFixture.h"

#include "common/Catalogue.h"
#include "common/Messages.h"
#include "setup/Setup.h"

void MainPageFixture::SetUp()
{
    ASSERT_TRUE(common::messages::loadMessageLibrary(PARVEL_MESSAGE_LIBRARY));
    host.programState.setDisplayLanguages(common::messages::displayLanguageNames());
    page = std::make_unique<settings::ui::MainPage>(host);
    // The catalogue ends with SetUp, so the page must have taken its entries by then.
    common::Catalogue catalogue;
    ASSERT_TRUE(catalogue.init(QStringLiteral(PARVEL_SOURCE_DIR "/data/Parvelr3.xml")));
    page->fillCatalogueLists(catalogue);
    startNewSetup();
}

void MainPageFixture::TearDown()
{
    // The page goes first, while the message texts it may use are still loaded.
    page.reset();
    common::messages::freeMessageLibrary();
}

void MainPageFixture::startNewSetup()
{
    host.state().startNewSetup();
    // Lasts until the function returns and so covers the three page calls below.
    pagekit::FillingScope filling(host.state());
    ASSERT_TRUE(page->setDefaults(project()));
    ASSERT_TRUE(page->showSetup(project()));
    ASSERT_TRUE(page->refresh(project()));
}

void MainPageFixture::showProject()
{
    pagekit::FillingScope filling(host.state());
    ASSERT_TRUE(page->showSetup(project()));
    ASSERT_TRUE(page->refresh(project()));
}
