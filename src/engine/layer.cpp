/*
 * Keeps the timers of a layer and sorts its touches into handlers. Waits are counted in engine
 * steps, and a stopped timer is only flagged, so the list stays whole while a pass runs over it.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() {
    content_size = Engine::current().window_size();
    placed_by_corner = true;
}

void Layer::start_timer(Member member, Seconds interval, const Repeat& repeat) {
    // The old entry lives on, flagged, until the end of the next pass.
    stop_timer(member);
    timers.push_back({.member = member,
                      .interval = steps_in(interval),
                      .steps_left = steps_in(repeat.first_after.value_or(interval)),
                      .repeats_left = repeat.repeats,
                      .started_in_step = Engine::current().step_number()});
}

void Layer::stop_timer(Member member) {
    for (Timer& timer : timers) {
        if (timer.member == member) timer.over = true;
    }
}

void Layer::run_timers() {
    // By index, because a member may add timers.
    for (std::size_t i = 0; i < timers.size() && !removed; ++i) {
        Timer& timer = timers[i];
        if (timer.over || timer.started_in_step == Engine::current().step_number() || --timer.steps_left > 0) continue;
        // All bookkeeping precedes the call, since a member that adds a timer may move the vector
        // and leave `timer` dangling.
        timer.steps_left = timer.interval;
        // With 2 repeats the count goes 2, 1, 0, and the third call is the last.
        timer.over = timer.repeats_left && (*timer.repeats_left)-- == 0;
        (this->*timer.member)();
    }
    std::erase_if(timers, [](const Timer& timer) { return timer.over; });
}

void Layer::touched(TouchPhase phase, Point point) {
    switch (phase) {
        case TouchPhase::began: return touch_down(point);
        case TouchPhase::moved: return touch_move(point);
        case TouchPhase::ended: return touch_up(point);
    }
}

}  // namespace engine
