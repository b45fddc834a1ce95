/*
 * Queues one finger's touches and the key releases until a step takes them. While a finger is down
 * further presses are ignored, and without one moves and releases are.
 */
#include "engine/input.h"

#include <utility>

namespace engine {

void Input::press(Point point) {
    if (!finger) add_touch(TouchPhase::began, point);
}

void Input::move(Point point) {
    if (!finger) return;
    if (!waiting.empty() && waiting.back().touch == TouchPhase::moved) waiting.pop_back();
    add_touch(TouchPhase::moved, point);
}

void Input::release(Point point) {
    if (!finger) return;
    add_touch(TouchPhase::ended, point);
    finger.reset();
}

void Input::cancel() {
    if (finger) release(*finger);
}

void Input::release_key() {
    waiting.push_back({});
}

void Input::add_touch(TouchPhase phase, Point point) {
    // The clamped point is kept so that cancel can end the touch there.
    finger = Rect{{0, 0}, {1, 1}}.nearest_to(point);
    waiting.push_back({phase, *finger});
}

std::vector<Input::Event> Input::take_step() {
    std::vector<Event> events;
    for (bool has_move = false; !waiting.empty(); waiting.pop_front()) {
        // Breaking skips the pop, so a second move stays first in line for the next step. Of
        // moved, ended, began, moved, the first three go now.
        if (waiting.front().touch == TouchPhase::moved && std::exchange(has_move, true)) break;
        events.push_back(waiting.front());
    }
    return events;
}

}  // namespace engine
