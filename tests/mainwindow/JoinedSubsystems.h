#pragma once

// The program's subsystems joined as the program joins them, for the life of
// a whole-window test; undone afterwards, so that no other test finds the
// join.

#include "app/ProgramSubsystems.h"

struct JoinedSubsystems {
    app::SubsystemJoins joins = app::connectSubsystems();
};
