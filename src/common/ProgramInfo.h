#pragma once

#include <QString>

// Fixed facts about the program that many subsystems show or use.
namespace common::program {

// Caption of every message box and the main window.
inline constexpr const char *kTitle = "Parvel R3";

// Organisation and application under which the per-user settings live.
inline constexpr const char *kSettingsOrganisation = "Skarvenor";
inline constexpr const char *kSettingsApplication = "Parvel R3";

// The program's own version as "major.minor.patch".
QString version();

// Folder of the running program (where its libraries, catalogue and help lie).
QString folder();

} // namespace common::program
