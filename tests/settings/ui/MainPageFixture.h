#pragma once

// A Main page on a fake host with the real message texts and the shipped
// catalogue, showing a new setup as the main window makes it at start-up.

#include "FakePageHost.h"
#include "SettingsPageTesting.h"
#include "pagekit/Containers.h"
#include "settings/ui/MainPage.h"
#include "setup/Setup.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>

class MainPageFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    setup::Setup &project() { return host.state().setup(); }
    setup::MainSettings main() { return project().mainSettings(); }
    const settings::ui::MainPageForm &form() const { return page->form(); }

    // What the main window does for a new setup: defaults, show, refresh.
    void startNewSetup();
    // Shows the current setup again, as after File Open.
    void showProject();
    // The user picks the entry with that text.
    void choose(QComboBox *combo, const QString &text) { settingstest::choose(combo, text); }
    // The user types into a box, replacing what it shows.
    void typeInto(QWidget *box, const QString &text) { settingstest::typeInto(box, text); }
    static QStringList entries(const QComboBox *combo) { return settingstest::entries(combo); }

    FakePageHost host;
    std::unique_ptr<settings::ui::MainPage> page;
};
