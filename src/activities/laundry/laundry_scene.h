// What the washing machine, the clothes line and the ironing board do alike.
#pragma once

#include <concepts>

#include "activities/common/hints.h"
#include "activities/common/sprites.h"
#include "app/globals.h"
#include "engine/motions.h"

namespace sudsholm {

class LaundryScene : public Layer {
protected:
    // Where a hint hand starts, and where it stops.
    struct Way {
        Point from;
        Point to;
    };

    static constexpr const char* click = "button_touch.mp3";
    static constexpr Seconds landing_time = 500ms;
    static constexpr Seconds return_time = 300ms;
    static constexpr int reward_global_z = 100;
    // The rotation of a hand that points straight down.
    static constexpr float downwards = -120;

    void add_buttons(Point level_place, Point more_games_place, Seconds pulse_time);
    void press_buttons(Point point);
    void key_released() override;
    static void hand_over_to(std::unique_ptr<Scene> next);

    // Hint hands start out hidden. A mirrored one points up and to the right.
    Sprite* add_hand(Point at, Look look = {});
    Sprite* add_mirrored_hand(Point at, const Look& look = {});
    // "Here": goes to and fro by `reach`.
    static Sprite* bobbing(Sprite* hand, Point reach);
    // "Tap this": rocks about its wrist.
    Sprite* add_tapping_hand(Point at, Look look);
    // "Drag this there": travels the way, lingers and blinks out, over and over.
    static void show_the_way(Node& hand, Way way);

    // How everything here comes, goes and returns: it draws back a little, and overshoots a little.
    static Action slide_to(Point place, Seconds duration = 1s);
    // The finger has it now, wherever it was going.
    static void grab(Node& thing, const char* pick_sound = click);
    // As `grab`, and sets the touch lock.
    void pick_up(Node& thing, const char* pick_sound = click);
    // It has reached its target, and hops into place.
    static void drop(Node& thing, Point place);
    void snap_back(Node& thing, Point home, const char* return_sound = "return_tool.mp3");

    // Lifts the touch lock, praises, and has the scene place its particles.
    template <std::derived_from<LaundryScene> View>
    void reward_after(Seconds wait, void (View::*place_particles)()) {
        schedule_once(&LaundryScene::Touch_Manage, wait);
        schedule_once(&LaundryScene::Sound_Play, wait);
        schedule_once(place_particles, wait);
    }
    // One of four kinds of particles, drawn at random.
    void sparkle_at(Point place);
    void celebrate_with(const char* particles, Point place);

    // The woosh of things sliding in.
    void Tool_Come_Sound() { audio().play("woosh.mp3"); }
    // Lifts the touch lock.
    void Touch_Manage() { touch_locked = false; }
    // Plays a line of praise.
    void Sound_Play();

    // Keeps a second pick from starting while a thing is held or landing. The buttons ignore it.
    bool touch_locked = false;

private:
    Sprite* level_button = nullptr;
    Sprite* more_games_button = nullptr;
};

}  // namespace sudsholm
