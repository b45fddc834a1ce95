// The fixture of every test that plays the game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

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

struct Seeds {
    std::uint32_t first;
    std::uint32_t count;
};

// The seeds of random input to play: the usual ones, or as SUDSHOLM_SEEDS in the environment asks, either COUNT
// seeds from the usual first one or those from FIRST to LAST.
inline std::vector<std::uint32_t> seeds_to_play(Seeds usual, const char* asked = std::getenv("SUDSHOLM_SEEDS")) {
    const std::string_view text = asked ? asked : "";
    const auto number = [text](std::string_view digits) {
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            throw std::invalid_argument("SUDSHOLM_SEEDS takes COUNT or FIRST-LAST, not " + std::string(text));
        }
        return value;
    };
    std::uint64_t first = usual.first;
    std::uint64_t end = first + usual.count;
    if (const auto dash = text.find('-'); dash != std::string_view::npos) {
        first = number(text.substr(0, dash));
        end = number(text.substr(dash + 1)) + std::uint64_t{1};
    } else if (!text.empty()) {
        end = first + number(text);
    }
    std::vector<std::uint32_t> seeds;
    for (std::uint64_t seed = first; seed < end; ++seed) seeds.push_back(static_cast<std::uint32_t>(seed));
    return seeds;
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

    void expect_recovery_from_random_input(Activity activity, const Solution& solution) {
        for (const std::uint32_t seed : seeds_to_play({.first = 1, .count = 6})) {
            player.take_step = nullptr;
            player.launch({.seed = seed, .banner = seed % 2 == 0 ? 90 : 0});
            player.open(activity);
            EXPECT_NO_THROW(play_with_interruptions(player, solution, seed)) << "seed " << seed;
        }
    }

    Player player;
};

}  // namespace sudsholm
