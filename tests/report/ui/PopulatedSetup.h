#pragma once

// A setup that prints every section of the report.

#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace report::testing {

// Every section in use at least once: a Propulsion setup with inputs of
// each kind, a speed relay, relays on both cards, an information text, a
// service interval and fuel measuring.
inline setup::Setup populatedSetup()
{
    setup::Setup s = setup::Setup::newWithDefaults();
    auto main = s.mainSettings();
    EXPECT_TRUE(main.SetOperationMode(2));
    EXPECT_TRUE(main.SetLastFirmwareVersion("6.52"));
    for (int n : {1, 7})
        EXPECT_TRUE(s.switchInputs().item(n)->SetActive(true));
    EXPECT_TRUE((*s.additionalSwitchInputs().begin()).SetEnabled(true));
    for (int n : {1, 6, 12})
        EXPECT_TRUE(s.analogInputs().item(n)->SetActive(true));
    EXPECT_TRUE((*s.speedRelays().begin()).SetInUse(true));
    EXPECT_TRUE(s.relayCardRelays().item(9)->SetInUse(true));
    EXPECT_TRUE(s.relayCardRelays().item(9)->SetFunctionCode(20));
    EXPECT_TRUE(s.infoText().SetText("ENGINE ROOM\r\nCall the engineer"));
    EXPECT_TRUE(s.serviceSettings().SetEnabled(0, true));
    auto fuel = s.fuelConsumptionSettings();
    EXPECT_TRUE(fuel.SetFirmwareFormat648(true));
    EXPECT_TRUE(fuel.SetEnabled(true));
    EXPECT_TRUE(fuel.SetMeasuringType(1));
    return s;
}

} // namespace report::testing
