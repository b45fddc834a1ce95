// The fixture of every test that plays the game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "support/chapters.h"

namespace engine {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine

namespace sudsholm {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

MATCHER_P(IsNear, expected, "") {
    return distance(arg, expected) < 0.1F;
}

class GameTest : public testing::Test {
protected:
    const Node& sprite(const std::string& picture, int nth = 0) const { return player.node(picture, nth); }
    // The effects started so far, those that can be heard now, and the orders sent to the advertising side.
    std::vector<std::string>& sounds() const { return player.speaker->started; }
    std::vector<std::string> sounding() const { return player.speaker->sounding(); }
    std::vector<std::string>& ads() const { return player.sdk->orders; }

    // Plays an activity to its end without a banner and with one, and then checks.
    void for_each_banner(Activity activity, const Solution& solution, const std::function<void()>& check) {
        for (const int banner : {0, 90}) {
            SCOPED_TRACE("banner " + std::to_string(banner));
            player.launch({.banner = banner});
            player.open(activity);
            play(player, solution);
            check();
        }
    }

    // SUDSHOLM_SEEDS in the environment asks for more seeds than the usual handful.
    void expect_recovery_from_random_input(Activity activity, const Solution& solution) {
        const char* asked = std::getenv("SUDSHOLM_SEEDS");
        const unsigned long seeds = asked ? std::stoul(asked) : 6;
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            player.take_step = nullptr;
            player.launch({.seed = seed, .banner = seed % 2 == 0 ? 90 : 0});
            player.open(activity);
            EXPECT_NO_THROW(play_with_interruptions(player, solution, seed)) << "seed " << seed;
        }
    }

    Player player;
};

}  // namespace sudsholm
