// Animation as values that chain:
//
//     bin->run(delay(1s).then(move_to({155, 46}, 1s, Ease::back_out)).then([this] { open(); }));
//
// An action takes its start values when it starts, and ends exactly on its end values.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/clock.h"
#include "engine/geometry.h"

namespace engine {

class Node;

enum class Ease { linear, out, back_in, back_out, back_in_out, elastic_in_out };

class Action {
public:
    // Shows a change at some progress from 0 to exactly 1.
    using Apply = std::function<void(float progress)>;
    // Takes a change's start values from the node.
    using Begin = std::function<Apply(Node&)>;

    // Does nothing, in no time.
    Action() = default;
    Action(Seconds duration, Begin begin);
    // Anything that can be called is a step that takes no time.
    template <std::invocable Step>
    Action(Step step) : Action(0s, [step](Node&) -> Apply { return [step](float) { step(); }; }) {}

    // Goes on with `next` when this has ended. Only the last link of a chain may be endless.
    [[nodiscard]] Action then(const Action& next) const;
    // Runs `other` beside all of this, and ends with the longer of the two.
    [[nodiscard]] Action with(const Action& other) const;
    [[nodiscard]] Action times(int count) const;
    [[nodiscard]] Action forever() const;

private:
    friend class Playback;

    struct Track {
        int start;
        int end;
        Begin begin;
    };

    Action merged(const Action& other, int offset) const;

    std::vector<Track> tracks;
    int length = 0;
    std::optional<std::size_t> first_looped_track;
};

struct Jump {
    float height = 0;
    int count = 1;
};

Action delay(Seconds duration);

Action move_to(Point target, Seconds duration, Ease ease = Ease::linear);
Action move_by(Point offset, Seconds duration, Ease ease = Ease::linear);
Action jump_to(Point target, Seconds duration, Jump jump);
Action scale_to(Scale target, Seconds duration, Ease ease = Ease::linear);
// Turns through the whole difference: from 0 to 360 is a full turn.
Action rotate_to(float degrees, Seconds duration, Ease ease = Ease::linear);
Action rotate_by(float degrees, Seconds duration, Ease ease = Ease::linear);
Action tilt_to(Tilt target, Seconds duration, Ease ease = Ease::linear);

// The opacities on the way are cut to whole numbers, so a rising fade reaches its end only when it is over.
Action fade_to(int opacity, Seconds duration);
template <typename Mark>
requires std::is_enum_v<Mark> Action fade_to(Mark mark, Seconds duration) {
    return fade_to(static_cast<int>(mark), duration);
}
Action fade_in(Seconds duration);
Action fade_out(Seconds duration);

Action appear();
Action vanish();
// Leaves the node as visible as it found it.
Action blink(int count, Seconds duration);

// For sprites.
Action set_mirrored(bool mirrored);
Action change_picture(std::string picture);
// A frame animation, which stays on its last picture.
Action flip_through(const std::vector<std::string>& pictures, Seconds each);

// For progress bars.
Action fill_to(float percentage, Seconds duration);

}  // namespace engine
