// A window-sized node that holds one screen of a game, with its touch handlers and its timers.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace engine {

struct Repeat {
    // Calls after the first one. Without a count there is no end.
    std::optional<int> repeats{};
    // The wait for the first call, if that is not the interval.
    std::optional<Seconds> first_after{};
};

class Layer : public Node {
public:
    Layer();

    // A timer is keyed by its member: scheduling it again starts it over, also from within the member itself.
    // Even with no wait, it runs in a later step.
    template <std::derived_from<Layer> Screen>
    void schedule_once(void (Screen::*member)(), Seconds wait) {
        schedule(member, wait, {.repeats = 0});
    }
    template <std::derived_from<Layer> Screen>
    void schedule(void (Screen::*member)(), Seconds interval, const Repeat& repeat = {}) {
        start_timer(static_cast<Member>(member), interval, repeat);
    }
    template <std::derived_from<Layer> Screen>
    void unschedule(void (Screen::*member)()) {
        stop_timer(static_cast<Member>(member));
    }

protected:
    // The points are in the layer's own space, however it is scaled.
    virtual void touch_down(Point) {}
    virtual void touch_move(Point) {}
    virtual void touch_up(Point) {}

    // A layer takes every touch that nothing over it has taken.
    bool takes_touch(Point) const override { return true; }

private:
    using Member = void (Layer::*)();

    struct Timer {
        Member member;
        int interval;
        int steps_left;
        std::optional<int> repeats_left;
        std::uint64_t started_in_step;
        bool over = false;
    };

    void start_timer(Member member, Seconds interval, const Repeat& repeat);
    void stop_timer(Member member);
    void run_timers() final;
    void touched(TouchPhase phase, Point point) final;

    std::vector<Timer> timers;
};

// A layer that only holds things together, and leaves touches to what lies under it.
class Sheet : public Layer {
    bool takes_touch(Point) const override { return false; }
};

}  // namespace engine
