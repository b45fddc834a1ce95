// Each activity's solution is written once. The playthrough, the recovery from random input, the snapshots and the
// benchmark all run it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/player.h"

namespace sudsholm {

using Check = std::function<bool(const Player&)>;

struct Move {
    // Also names its snapshots.
    std::string name;
    // How long the game takes to offer it, after the move before.
    Seconds lead_in;
    // One go at it from whatever state things are in, such as dragging the next piece. It may be cut short at any step.
    std::function<void(Player&)> act;
    // Once true, it stays true.
    Check done;
};

using Solution = std::vector<Move>;

// Waits for the move and has go after go at it. Raises an error that names it if it cannot be done.
void play(
    Player& player, const Move& move, const std::function<void()>& when_offered = [] {});
void play(Player& player, const Solution& solution);

// Plays all that comes before the named move, and waits until that is offered.
void play_up_to(Player& player, const Solution& solution, const std::string& name);

// As `play`, but at random moments a burst of wild input cuts in.
void play_with_interruptions(Player& player, const Solution& solution, std::uint32_t seed);

}  // namespace sudsholm
