#pragma once

#include "app/globals.h"

namespace sudsholm {

// Between two activities: a sponge rides along a bar, and then the activity after `Check_level` opens.
class Loading_AD : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Loading_AD>(); }
    Loading_AD();

private:
    void touch_down(Point point) override;

    void progressbar_fill_start();
    // One step of the bar.
    void progress_done();
    void open_next_activity();

    ProgressBar* bar;
    Sprite* sponge;
    Sprite* more_games_button;
    Sprite* rate_us_button;
    Label* percent_label;
};

}  // namespace sudsholm
