// How a screen makes room for advertisements.
#pragma once

#include <optional>

#include "app/globals.h"

namespace sudsholm {

// The banner check: now, and then every second for as long as the layer lives.
void keep_below_banner(Layer& layer);

// What most screens start with: the banner check, and the top banner in place of the rectangle banner.
void show_top_banner(Layer& layer);

struct IconSlot {
    Point point;
    int frame_z = 10;
    // Whether the icon waits for a banner of some height.
    bool needs_banner = true;
    // Where the exit popup puts it back, if that is not `point`.
    std::optional<Point> stored_as{};
};

// Shows the icon advertisement in a frame, if one is loaded.
void place_icon_ad(Layer& layer, const IconSlot& slot);

// Shows it again in the slot of the last screen that had one.
void restore_icon_ad();

}  // namespace sudsholm
