#pragma once

// The engine pages on one fake host with the real message texts and the
// shipped catalogue, showing a new setup as the main window makes it.

#include "FakePageHost.h"
#include "SettingsPageTesting.h"
#include "common/Seam.h"
#include "settings/ui/BatteryPage.h"
#include "settings/ui/FuelConsumptionPage.h"
#include "settings/ui/PrelubePage.h"
#include "settings/ui/SpeedSensorPage.h"
#include "settings/ui/StandbyPage.h"
#include "setup/Setup.h"

#include <QComboBox>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class EnginePagesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    setup::Setup &project() { return host.state().setup(); }

    // What the main window does for a new setup: defaults, the engine-bus
    // entries, show, refresh.
    void startNewSetup();
    // Shows the current setup again, as after File Open.
    void showProject();
    // The user picks the entry with that text.
    void choose(QComboBox *combo, const QString &text) { settingstest::choose(combo, text); }
    // The user types into a box, replacing what it shows.
    void typeInto(QWidget *box, const QString &text) { settingstest::typeInto(box, text); }
    static QStringList entries(const QComboBox *combo) { return settingstest::entries(combo); }
    // The last message shown, as "id: arg, arg".
    QString lastMessage() const;

    QList<pagekit::Page *> pages() const;

    FakePageHost host;
    std::unique_ptr<settings::ui::StandbyPage> standby;
    std::unique_ptr<settings::ui::PrelubePage> prelube;
    std::unique_ptr<settings::ui::SpeedSensorPage> speed;
    std::unique_ptr<settings::ui::BatteryPage> battery;
    std::unique_ptr<settings::ui::FuelConsumptionPage> fuel;
    // How often the unit's version was read.
    int versionReads = 0;
    QString unitAnswer = QStringLiteral("N/A");
    QLocale savedLocale;
    common::SeamGuard versionReader;
};
