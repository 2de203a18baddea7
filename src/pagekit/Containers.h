#pragma once

// The page containers of the main window, one per page. A subsystem names
// the containers its pages fill; the main window's page table maps tab
// positions and help topics onto them.
//
// Which folder fills which container:
//   Main, Standby, Prelube, SpeedSensor, SpeedRelays, Battery, Info,
//   Service, Fuel, Spn   -> src/settings
//   Digital, Additional, Analog -> src/inputs
//   Relays               -> src/relays
namespace pagekit {

inline constexpr int kPageCount = 14;
inline constexpr int kNoPage = -1;

enum Container : int {
    Main = 0,
    Digital = 1,
    Additional = 2,
    Analog = 3,
    Standby = 4,
    Prelube = 5,
    SpeedSensor = 6,
    SpeedRelays = 7,
    Battery = 8,
    Info = 9,
    Relays = 10,
    Service = 11,
    Fuel = 12,
    Spn = 13,
};

} // namespace pagekit
