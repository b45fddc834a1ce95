// The game loop, and the services that hang on it. A host makes one, and game code finds it as `game_loop()`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/devices.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/transition.h"

namespace engine {

// In pixels, from the window's top left corner.
struct PixelBox {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
};

class Engine {
public:
    explicit Engine(Platform host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    // The view

    bool has_view() const { return display != nullptr; }
    // With the rendering context that the application asks for.
    void open_view(const std::string& name);
    // From now on this many units are stretched over the window, each axis by its own factor.
    void set_design_size(Size size) { design_size = size; }
    // The design size once there is one, and the window's pixels until then.
    Size window_size() const { return design_size.value_or(display->frame_size()); }
    // Cut towards zero, and clamped to what an int holds.
    PixelBox to_pixels(Point centre, Size size) const;

    // Scenes

    // Takes effect at the end of the step. No input is delivered from now until the new scene runs.
    void replace_scene(std::unique_ptr<Scene> next, std::optional<Transition> transition = {});
    Scene* scene() const { return running.get(); }
    bool is_changing_scene() const { return requested || curtain; }

    // Time

    void set_frame_interval(Seconds time) { interval = time; }
    Seconds frame_interval() const { return interval; }
    // A paused loop still draws and delivers input.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool is_paused() const { return paused; }
    // A loop that is not animating takes no steps at all.
    void stop_animation() { animating = false; }
    void start_animation() { animating = true; }
    bool is_animating() const { return animating; }
    void end() { ended = true; }
    bool has_ended() const { return ended; }

    // For the host

    Input& input() { return waiting_input; }
    // Takes the steps that fit into real time gone by, though only a few after a stall. Returns the wait for the next.
    Seconds catch_up(Seconds gone_by);
    // Input, actions, timers, and then the change of scene if one was asked for.
    void step();
    const DrawList& compose();
    void draw() { display->show(compose()); }

    // Services

    Assets& assets() { return *packaged; }
    Audio& audio() { return sound; }
    StaticCalls& static_calls() const { return *platform.static_calls; }
    // Uniform, from 0 to `count` - 1.
    int random_below(int count);
    std::uint64_t step_number() const { return steps_taken; }
    std::uint64_t next_serial() { return ++serials_given; }

private:
    struct Random;

    void deliver_input();
    void change_scene();

    Platform platform;
    std::unique_ptr<Display> display;
    std::optional<Assets> packaged;
    Audio sound;
    std::unique_ptr<Random> random;
    Input waiting_input;
    Canvas canvas;
    std::optional<Size> design_size;

    std::unique_ptr<Scene> running;
    std::unique_ptr<Scene> requested;
    std::optional<Transition> requested_transition;
    std::optional<Curtain> curtain;

    Seconds interval{1.0 / 60};
    Seconds unspent{};
    std::uint64_t steps_taken = 0;
    std::uint64_t serials_given = 0;
    bool paused = false;
    bool animating = true;
    bool ended = false;
};

inline Engine& game_loop() {
    return Engine::current();
}

inline Audio& audio() {
    return Engine::current().audio();
}

inline int random_below(int count) {
    return Engine::current().random_below(count);
}

}  // namespace engine
