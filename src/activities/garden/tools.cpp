// A tool flies in from below, is dragged to a mark, goes home after each piece of work, and leaves after the last.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {

// Also while it is still on its way in, or home.
bool Garden_Clean_View::take(Sprite& tool, const char* take_sound) {
    if (!tool.holds(touch_point)) return false;
    audio().play(take_sound);
    steady(tool);
    next_stage();
    return true;
}

void Garden_Clean_View::put_back(Sprite& tool, const Action& way_home) {
    audio().play("tool_back_to_place.mp3");
    previous_stage();
    tool.run(way_home.then(remind()));
}

// It is hidden down there, or it would show under a popup that shrinks.
void Garden_Clean_View::send_off(Sprite& tool, Point home, Seconds way_home, float depth) {
    tool.run(move_to(home, way_home).then(move_to({home.x, depth}, 500ms, Ease::back_in)).then(vanish()).then(go_on()));
}

// Puts the tool under the finger, and the contact box on its working end.
void Garden_Clean_View::hold(Sprite& tool, Point working_end, float reach) {
    tool.position = touch_point;
    contact_box->position = touch_point + working_end;
    contact_box->scale = reach;
}

void Garden_Clean_View::steady(Sprite& thing) {
    thing.stop_actions();
    thing.rotation = 0;
    thing.tilt = {};
}

// A mark pulses from the first time that its tool is taken.
void Garden_Clean_View::show_waiting(std::span<Sprite* const> marks, float peak, float rest) {
    for (Sprite* mark : marks) {
        if (mark->visible || !mark->is(Mark::waiting)) continue;
        mark->show();
        mark->run(pulse(peak, 500ms, rest));
    }
}

// The index of the first target that is shown, still waits, and is met by the tool.
std::optional<int> Garden_Clean_View::target_of(const Sprite& tool, std::span<Sprite* const> targets) {
    for (int i = 0; i < std::ssize(targets); ++i) {
        if (targets[i]->visible && targets[i]->is(Mark::waiting) && tool.meets(*targets[i])) return i;
    }
    return {};
}

void Garden_Clean_View::clear(Sprite& mark) {
    dismiss(mark);
    mark.mark(Mark::gone);
}

}  // namespace sudsholm
