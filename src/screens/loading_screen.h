// The first screen. Its bar is a timed show: nothing is being loaded.
#pragma once

#include "app/globals.h"

namespace sudsholm {

class Loading_Screen : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Loading_Screen>(); }
    Loading_Screen();

private:
    void touch_down(Point point) override;
    void key_released() override { game_loop().end(); }

    // One step of the bar.
    void progress_done();
    void offer_buttons();

    ProgressBar* bar;
    Label* counter_label;
    Sprite* play_button;
    Sprite* more_games_button;
    int counter = 0;
};

}  // namespace sudsholm
