#pragma once

#include "app/globals.h"
#include "engine/application.h"

namespace sudsholm {

class Game : public Application {
public:
    bool launch() override;
    void enter_background() override;
    void enter_foreground() override;
    ContextAttributes context_attributes() const override;

    // One step of the banner check: keeps the music going, and squeezes the layer below the banner once there is one.
    static void GetBannerHeight(Layer& layer);
};

}  // namespace sudsholm
