/*
 * Turns real time into fixed steps and draws the scene between them. Each step delivers input,
 * advances either the curtain or the scene, and ends with any change of scene. Drawing goes
 * through compose, which changes no game state and also supplies the photograph for a transition.
 * The view has to be opened before input is delivered, a scene is changed or anything is drawn.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/application.h"

namespace engine {
namespace {

constexpr int most_steps_to_catch_up = 4;

Engine* only_engine = nullptr;

std::int32_t clamped_to_int(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

struct Engine::Random : std::mt19937 {
    using std::mt19937::mt19937;
};

int steps_in(Seconds time) {
    // At 60 steps a second, 0.1 s gives 6 steps, and 0.02 s, which is 1.2 steps, gives 1.
    return static_cast<int>(std::lround(time / Engine::current().frame_interval()));
}

Engine::Engine(Platform host)
    : platform(std::move(host)),
      sound(platform.assets, *platform.speaker),
      random(std::make_unique<Random>(platform.seed ? *platform.seed : std::random_device{}())) {
    // Throwing before the pointer is set leaves the first engine registered, as no destructor runs
    // for the failed one.
    if (only_engine) throw std::logic_error("there can be only one engine at a time");
    only_engine = this;
}

Engine::~Engine() {
    only_engine = nullptr;
}

Engine& Engine::current() {
    return *only_engine;
}

void Engine::open_view(const std::string& name) {
    const Application* application = Application::current();
    display = platform.open_display(name, application ? application->context_attributes() : ContextAttributes{});
    // The assets keep a reference to the display, so it must exist first.
    packaged.emplace(platform.assets, *display);
}

// y is flipped to run downwards. With 512 by 384 units on 1024 by 768 pixels, a 50 by 20 box
// centred on (100, 100) gets left 150, top 548, width 100 and height 40.
PixelBox Engine::to_pixels(Point centre, Size size) const {
    const Size frame = display->frame_size();
    const Size design = window_size();
    const double across = double{frame.width} / design.width;
    const double down = double{frame.height} / design.height;
    return {clamped_to_int((centre.x - size.width / 2.0) * across),
            clamped_to_int(frame.height - (centre.y + size.height / 2.0) * down), clamped_to_int(size.width * across),
            clamped_to_int(size.height * down)};
}

int Engine::random_below(int count) {
    return static_cast<int>((*random)() % static_cast<unsigned>(count));
}

// A second request before the change replaces the first, transition included.
void Engine::replace_scene(std::unique_ptr<Scene> next, std::optional<Transition> transition) {
    requested = std::move(next);
    requested_transition = transition;
}

Seconds Engine::catch_up(Seconds gone_by) {
    // A frame that is a hair early still takes its step, or a display of the same rate would stutter.
    const Seconds leeway = interval / 8;
    unspent = std::min(unspent + gone_by, interval * most_steps_to_catch_up);
    // An early step leaves a debt that lengthens the next wait: with a 16 ms interval, 14 ms is
    // enough for a step, leaves -2 ms and returns 18 ms.
    for (; unspent >= interval - leeway; unspent -= interval) step();
    return interval - unspent;
}

void Engine::step() {
    if (!animating || ended) return;
    deliver_input();
    ++steps_taken;
    // The curtain moves even while the loop is paused, and the scene stands still until it is
    // gone.
    if (curtain) {
        curtain->advance();
        if (curtain->is_gone()) curtain.reset();
    } else if (running && !requested && !paused) {
        running->advance(interval);
    }
    if (running) running->flush();
    // This comes last because it destroys the old scene, whose own code may have made the request.
    if (requested) change_scene();
}

void Engine::deliver_input() {
    for (const auto& [touch, share] : waiting_input.take_step()) {
        // Checked for each event, since handling one may request a new scene. The rest of the
        // step's events are then dropped, not kept for that scene.
        if (!running || is_changing_scene()) continue;
        const Size window = window_size();
        if (touch) {
            running->deliver_touch(*touch, {share.x * window.width, window.height - share.y * window.height});
        } else {
            running->deliver_key();
        }
    }
}

void Engine::change_scene() {
    // The photograph must be taken while the old scene is still the running one.
    if (requested_transition) curtain = Curtain(*requested_transition, display->photograph(compose()));
    running = std::move(requested);
    // Released only after the swap, when the old scene no longer holds its pictures.
    packaged->release_unused();
    platform.speaker->release_unused();
}

const DrawList& Engine::compose() {
    canvas.begin(window_size());
    if (running) running->render(canvas);
    if (curtain) curtain->draw(canvas, window_size());
    return canvas.finish();
}

}  // namespace engine
