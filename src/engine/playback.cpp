/*
 * Plays an action's tracks on one node, counting time in whole steps. Each track begins when its
 * start is reached, is applied with its share of progress, and ends with exactly 1. Looped actions
 * rewind to their first looped track.
 */
#include "engine/playback.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

Playback::Playback(Node& target, Action what)
    : serial(Engine::current().next_serial()),
      node(target),
      action(std::move(what)),
      states(action.tracks.size()),
      started_in_step(Engine::current().step_number()) {
    // What follows a step of no time must see that step's effect, so it takes its start values later.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const Action::Track& track = action.tracks[i];
        if (track.end == 0) break;
        if (track.start == 0) states[i].apply = track.begin(node);
    }
}

void Playback::advance() {
    if (over || started_in_step == Engine::current().step_number()) return;
    ++elapsed;
    play_tracks();
    if (elapsed < action.length) return;
    if (!action.first_looped_track) return stop();

    const std::size_t first = *action.first_looped_track;
    // Fresh states make the looped tracks begin again, from the node as it is now.
    std::fill(states.begin() + static_cast<std::ptrdiff_t>(first), states.end(), TrackState{});
    elapsed = action.tracks[first].start;
    play_tracks();
}

void Playback::play_tracks() {
    // Checked for each track, as an effect may stop this very playback.
    for (std::size_t i = 0; i < states.size() && !over; ++i) {
        const Action::Track& track = action.tracks[i];
        TrackState& state = states[i];
        if (state.ended || elapsed < track.start) continue;
        if (!state.apply) state.apply = track.begin(node);
        state.ended = elapsed >= track.end;
        if (state.ended) {
            state.apply(1);
        } else if (elapsed > track.start) {
            // A track from 10 to 20 is at 0.5 when 15 steps have elapsed.
            state.apply(static_cast<float>(elapsed - track.start) / static_cast<float>(track.end - track.start));
        }
    }
}

}  // namespace engine
