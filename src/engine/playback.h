// One action as it runs on one node.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/action.h"

namespace engine {

class Playback {
public:
    Playback(Node& target, Action what);

    // One step on, unless it was started in the present step.
    void advance();
    void stop() { over = true; }
    bool is_over() const { return over; }

    // Playbacks advance in the order in which they were started.
    const std::uint64_t serial;

private:
    struct TrackState {
        Action::Apply apply;
        bool ended = false;
    };

    void play_tracks();

    Node& node;
    Action action;
    std::vector<TrackState> states;
    std::uint64_t started_in_step;
    int elapsed = 0;
    bool over = false;
};

}  // namespace engine
