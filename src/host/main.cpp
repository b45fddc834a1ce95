// The desktop host: a window, a mouse or a finger, and a clock.

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <utility>

#include "app/start_up.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/window.h"
#include "host/events.h"

namespace {

using namespace engine;

constexpr Size first_window_size{1024, 768};

// Beside the executable in a build folder, and under share/ once installed.
std::filesystem::path find_assets() {
    // SDL hands over ownership of this string, so the handle releases it with SDL_free once the
    // path has been copied.
    const sdl::Handle<char, SDL_free> base(sdl::checked(SDL_GetBasePath(), "cannot find the executable"));
    const std::filesystem::path folder = base.get();
    const auto installed = (folder / SUDSHOLM_INSTALLED_ASSETS).lexically_normal();
    // The installed folder is chosen if it exists and there is no assets folder beside the
    // executable. When neither exists, the one beside the executable is returned all the same.
    return std::filesystem::exists(folder / "assets") || !std::filesystem::exists(installed) ? folder / "assets"
                                                                                             : installed;
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void allow_only_real_displays() {
    // SDL tries the listed drivers in order, so X11 comes first either way. The hint has to be set
    // before SDL's video starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
}

Platform desktop() {
    Platform platform{.assets = find_assets(), .speaker = sdl::open_speaker()};
    // Keeps its own copy of the path, because the local platform is gone by the time a display is
    // opened.
    platform.open_display = [assets = platform.assets](const std::string& name, const ContextAttributes& context) {
        auto window = std::make_unique<sdl::Window>(name, first_window_size, context);
        window->set_icon(assets / "app_icon.png");
        return window;
    };
    platform.log_debug = [](std::string_view tag, std::string_view line) {
        // A string_view need not end in a null character, which %s relies on, hence the copies.
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", std::string(tag).c_str(), std::string(line).c_str());
    };
    return platform;
}

// Each turn handles the waiting events, lets the engine catch up with the time that has passed,
// draws, and sleeps until the next step is due.
void run(Engine& loop, Application& application) {
    using Clock = std::chrono::steady_clock;
    host::Events events(loop, application);
    for (auto last_frame = Clock::now(); !loop.has_ended();) {
        // Blocks while nothing is animating, so an idle game uses no processor time. Given no
        // event to fill in, SDL leaves the event in the queue for the polling loop below.
        if (!loop.is_animating()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) events.handle(event);

        const auto now = Clock::now();
        // Swaps in the new time and takes the old one in a single step: with the last frame at 100
        // ms and now at 116 ms, the engine is given 16 ms.
        const Seconds until_next_step = loop.catch_up(now - std::exchange(last_frame, now));
        // Asked again, because the events just handled may have stopped the animation.
        if (loop.is_animating()) loop.draw();
        // Counted from the start of the turn, so the time spent on drawing comes off the wait.
        std::this_thread::sleep_until(now + until_next_step);
    }
}

}  // namespace

int main() {
    try {
        allow_only_real_displays();
        // By default SDL also reports a finger as a mouse, and each touch would then reach the
        // events twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        const Platform platform = desktop();
        // The order matters: the engine is built from the platform, and Application::current() is
        // dereferenced below, so an application has to be there by then. The platform is declared
        // before the loop and so outlives it.
        sudsholm_start_up(&platform);
        Engine loop(platform);
        Application& application = *Application::current();
        if (!application.launch()) return EXIT_FAILURE;
        run(loop, application);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "sudsholm: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
