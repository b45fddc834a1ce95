// The laundry's solution scene by scene, for the tests that start in the middle or play it another way.
#pragma once

#include "support/solution.h"

namespace sudsholm {

enum class Birds { all_shot, one_left_alone };

Solution washing_solution();
Solution drying_solution(Birds birds);
Solution ironing_solution();
Solution laundry_solution(Birds birds);

// Pushes the stick towards the bird that has sat longest, for a second at most. Returns whether one is locked on.
bool aim_at_bird(Player& player);

// Whether any cloth on the line has been soiled.
bool sees_soiled_cloth(const Player& player);

}  // namespace sudsholm
