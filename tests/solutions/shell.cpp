#include "screens/hub.h"
#include "screens/interstitial.h"
#include "screens/loading_screen.h"
#include "support/chapters.h"

namespace sudsholm {

Solution shell_solution() {
    const auto press_play = [](Player& player) { player.tap(player.spot_on("play_button.png")); };
    return {
        {"filling", 5s, [](Player&) {}, [](const Player& player) { return player.sees("play_button.png"); }},
        {"loaded", 1s, press_play, [](const Player& player) { return !player.is_in<Loading_Screen>(); }},
        {"title", 2s, press_play, [](const Player& player) { return player.is_in<Level_Screen>(); }},
    };
}

Solution interstitial_solution() {
    const auto sit_still = [](Player&) {};
    return {
        {"interstitial", 9s, sit_still, [](const Player& player) { return !player.is_in<Loading_AD>(); }},
        {"tiles", 400ms, sit_still, [](const Player&) { return !game_loop().is_changing_scene(); }},
    };
}

}  // namespace sudsholm
