/*
 * Starts the game and fits its layers under the banner. launch measures the window before it makes
 * the first scene, because GetBannerHeight divides by that height.
 */
#include "app/application.h"

#include "ads/vintaro.h"
#include "screens/loading_screen.h"

namespace sudsholm {

int open_check = 0;
Activity Check_level = Activity::none;
Size ResolutionSize;
float Device_Resosultion_Height = 0;
float StoreiconadX = 0;
float StoreiconadY = 0;

bool Game::launch() {
    Engine& loop = game_loop();
    if (!loop.has_view()) loop.open_view("Sudsholm");
    loop.set_frame_interval(1s / 60.0);
    audio().loop_music(background_music);
    ResolutionSize = loop.window_size();
    Device_Resosultion_Height = ResolutionSize.height;
    loop.set_design_size(design_size);
    loop.replace_scene(Loading_Screen::createScene());
    return true;
}

void Game::enter_background() {
    game_loop().stop_animation();
}

void Game::enter_foreground() {
    game_loop().start_animation();
}

ContextAttributes Game::context_attributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

void Game::GetBannerHeight(Layer& layer) {
    if (!audio().is_music_playing()) audio().loop_music(background_music);
    // A layer is squeezed once. With no banner the scale stays 1, so the next check tries again. A
    // banner of 100 in a window of 1000 gives 0.9, and the anchor keeps the bottom edge in place.
    if (layer.scale.y != 1) return;
    layer.anchor = {0.5, 0};
    layer.scale.y = 1 - static_cast<float>(Vintaro::getBannerHeight()) / Device_Resosultion_Height;
}

}  // namespace sudsholm
