/*
 * Gets the player through the scenes around the activities: from the loading screen to the hub
 * with two taps on the play button, and past the interstitial until the change of scene is over.
 */
#include "screens/hub.h"
#include "screens/interstitial.h"
#include "screens/loading_screen.h"
#include "support/chapters.h"

namespace sudsholm {

Solution shell_solution() {
    return {
        watch("filling", 5s, seen("play_button.png")),
        tap("loaded", 1s, "play_button.png", std::not_fn(&Player::is_in<Loading_Screen>)),
        tap("title", 2s, "play_button.png", &Player::is_in<Level_Screen>),
    };
}

Solution interstitial_solution() {
    return {
        watch("interstitial", 9s, std::not_fn(&Player::is_in<Loading_AD>)),
        watch("tiles", 400ms, [](const Player&) { return !game_loop().is_changing_scene(); }),
    };
}

}  // namespace sudsholm
