#pragma once

#include "app/globals.h"
#include "engine/sdl/window.h"

namespace sudsholm {

// Opens the real renderer with no display, and tells `opened` where it is.
inline Platform::OpenDisplay offscreen_window(sdl::Window*& opened) {
    return [&opened](const std::string& name, const ContextAttributes& context) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        auto window = std::make_unique<sdl::Window>(name, design_size, context);
        opened = window.get();
        return window;
    };
}

}  // namespace sudsholm
