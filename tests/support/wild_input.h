// A three-year-old: taps anything, drags it anywhere, lets go too early and grabs again at once.
#pragma once

#include <random>

#include "support/player.h"

namespace sudsholm {

class WildInput {
public:
    WildInput(Player& who, std::uint32_t seed) : player(who), random(seed) {}

    // A run of gestures that stays in the activity: it spares the next button, and answers the exit popup with NO.
    void burst();
    // Any one gesture or key, wherever that leads.
    void gesture();

    int below(int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }
    bool one_in(int count) { return below(count) == 0; }

private:
    Point anywhere();
    // Mostly on a thing, shown or not.
    Point somewhere_likely();
    void press(Point point);
    void drag_from(Point start);
    void snatch_back();

    Player& player;
    std::mt19937 random;
    bool staying = false;
};

}  // namespace sudsholm
