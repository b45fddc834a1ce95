// The solutions, in playing order.
#pragma once

#include "support/moves.h"

namespace sudsholm {

// From the loading screen to the hub.
Solution shell_solution();
// Through the interstitial scene and its transition.
Solution interstitial_solution();

Solution room_solution();
Solution kitchen_solution();
Solution bathroom_solution();
Solution laundry_solution();
Solution garden_solution();
Solution pool_solution();

struct Chapter {
    const char* name;
    Activity activity;
    Solution (*solution)();
};

inline constexpr Chapter chapters[] = {
    {"room", Activity::room, room_solution},
    {"kitchen", Activity::kitchen, kitchen_solution},
    {"bathroom", Activity::bathroom, bathroom_solution},
    {"laundry", Activity::laundry, laundry_solution},
    {"garden", Activity::garden, garden_solution},
    {"pool", Activity::pool, pool_solution},
};

}  // namespace sudsholm
