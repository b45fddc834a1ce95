/*
 * Builds animations as flat lists of timed tracks. Each factory gives one track whose Begin reads
 * the node's start values and returns an Apply that shows the change at a given progress. Joining
 * copies the tracks and shifts their start and end, so an Action is never changed by being chained
 * and can be used again. Looping is only a mark on the first track that repeats.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/easing.hpp>
#include <stdexcept>

#include "engine/sprite.h"

namespace engine {
namespace {

// A cosine swing that grows towards the middle and dies away after it. At 0.5 the swing is 1, so
// both halves meet at 0.5. At progress 1 the result is about 1.0002 and not 1, which is why tween
// sets the end value itself.
float elastic_in_out(float progress) {
    constexpr float period = 0.3F;
    const float from_middle = 2 * progress - 1;
    const float swing = std::exp2(-10 * std::abs(from_middle)) * std::cos(from_middle * glm::two_pi<float>() / period);
    return from_middle < 0 ? swing / 2 : 1 - swing / 2;
}

float eased(Ease ease, float progress) {
    switch (ease) {
        case Ease::linear: return progress;
        // Fast at first: a quarter of the time covers half of the way.
        case Ease::out: return std::sqrt(progress);
        case Ease::back_in: return glm::backEaseIn(progress);
        case Ease::back_out: return glm::backEaseOut(progress);
        case Ease::back_in_out: return glm::backEaseInOut(progress);
        case Ease::elastic_in_out: return elastic_in_out(progress);
    }
    return progress;
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

// The fraction is dropped: halfway from 0 to 255 is 127.
int mix(int from, int to, float share) {
    return static_cast<int>(mix(static_cast<float>(from), static_cast<float>(to), share));
}

template <typename Pair>
Pair mix(Pair from, Pair to, float share) {
    return {mix(from.x, to.x, share), mix(from.y, to.y, share)};
}

// Takes one field of a node from its present value to the one that `end_of` gives for it.
template <typename Owner, typename Value, std::invocable<Value> EndOf>
Action tween(Value Owner::*field, EndOf end_of, Seconds duration, Ease ease) {
    return {duration, [=](Node& node) -> Action::Apply {
                // The cast throws std::bad_cast if the node is not an Owner, for example when a
                // fill is run on a plain sprite. The reference points into the node, so the node
                // must outlive the Apply.
                Value& value = dynamic_cast<Owner&>(node).*field;
                // The end is worked out here, when the change starts, so a relative change counts
                // from where the node is by then.
                return [&value, from = value, to = end_of(value), ease](float progress) {
                    value = progress == 1 ? to : mix(from, to, eased(ease, progress));
                };
            }};
}

template <typename Owner, typename Value>
Action tween(Value Owner::*field, Value target, Seconds duration, Ease ease = Ease::linear) {
    const auto end_of = [target](Value) { return target; };
    return tween(field, end_of, duration, ease);
}

template <typename Owner, typename Change>
Action at_once(Change change) {
    return {0s, [change](Node& node) -> Action::Apply {
                return [change, &owner = dynamic_cast<Owner&>(node)](float) { change(owner); };
            }};
}

}  // namespace

Action::Action(Seconds duration, Begin begin)
    : tracks{{0, steps_in(duration), std::move(begin)}}, length(steps_in(duration)) {}

// Appends the other's tracks, moved by offset steps. For lengths of 60 and 30, an offset of 60
// gives a chain of 90, and an offset of 0 gives 60 with both side by side.
Action Action::merged(const Action& other, int offset) const {
    if (first_looped_track) throw std::logic_error("nothing can be joined to an endless action");
    Action result = *this;
    // The mark is an index, so it moves up by the number of tracks already here: after two tracks,
    // a loop that began at 0 begins at 2, and the first two play once.
    if (other.first_looped_track) result.first_looped_track = tracks.size() + *other.first_looped_track;
    for (const Track& track : other.tracks) {
        result.tracks.push_back({track.start + offset, track.end + offset, track.begin});
    }
    result.length = std::max(length, other.length + offset);
    return result;
}

Action Action::then(const Action& next) const {
    return merged(next, length);
}

Action Action::with(const Action& other) const {
    // The other side is checked here and this side in merged, so neither of the two may be
    // endless.
    if (other.first_looped_track) throw std::logic_error("an endless action must be run by itself");
    return merged(other, 0);
}

// Each round has its own tracks and start values, so move_by repeated three times goes three times
// as far. A count of 0 or less gives an action that does nothing.
Action Action::times(int count) const {
    Action result;
    for (int round = 0; round < count; ++round) result = result.then(*this);
    return result;
}

Action Action::forever() const {
    // A loop of no length would start over without any time passing, and a second loop around an
    // endless part would never come round.
    if (length == 0 || first_looped_track) throw std::logic_error("a loop must take some time, and end");
    Action result = *this;
    result.first_looped_track = 0;
    return result;
}

Action delay(Seconds duration) {
    return {duration, [](Node&) -> Action::Apply { return [](float) {}; }};
}

Action move_to(Point target, Seconds duration, Ease ease) {
    return tween(&Node::position, target, duration, ease);
}

Action move_by(Point offset, Seconds duration, Ease ease) {
    const auto end_of = [offset](Point from) { return from + offset; };
    return tween(&Node::position, end_of, duration, ease);
}

Action jump_to(Point target, Seconds duration, Jump jump) {
    return {duration, [=](Node& node) -> Action::Apply {
                return [=, &node, from = node.position](float progress) {
                    // arc runs from 0 to 1 once per jump, and the lift is a parabola over it. With
                    // a height of 80 it is 60 at a quarter of the jump, 80 in the middle and 0 at
                    // both ends.
                    const float arc = std::fmod(progress * static_cast<float>(jump.count), 1.F);
                    const Point lift{0, 4 * jump.height * arc * (1 - arc)};
                    node.position = progress == 1 ? target : mix(from, target, progress) + lift;
                };
            }};
}

Action scale_to(Scale target, Seconds duration, Ease ease) {
    return tween(&Node::scale, target, duration, ease);
}

Action rotate_to(float degrees, Seconds duration, Ease ease) {
    return tween(&Node::rotation, degrees, duration, ease);
}

Action rotate_by(float degrees, Seconds duration, Ease ease) {
    const auto end_of = [degrees](float from) { return from + degrees; };
    return tween(&Node::rotation, end_of, duration, ease);
}

Action tilt_to(Tilt target, Seconds duration, Ease ease) {
    return tween(&Node::tilt, target, duration, ease);
}

Action fade_to(int opacity, Seconds duration) {
    return tween(&Node::opacity, opacity, duration);
}

Action fade_in(Seconds duration) {
    return fade_to(opaque, duration);
}

Action fade_out(Seconds duration) {
    return fade_to(0, duration);
}

Action appear() {
    return at_once<Node>([](Node& node) { node.show(); });
}

Action vanish() {
    return at_once<Node>([](Node& node) { node.hide(); });
}

Action blink(int count, Seconds duration) {
    return {duration, [count](Node& node) -> Action::Apply {
                return [count, &node, was_visible = node.visible](float progress) {
                    // Each blink is dark first and then lit: with a count of 2, progress 0.1 is
                    // hidden and 0.3 is visible.
                    const bool lit = std::fmod(progress * static_cast<float>(count), 1.F) > 0.5F;
                    node.visible = progress == 1 ? was_visible : lit;
                };
            }};
}

Action set_mirrored(bool mirrored) {
    return at_once<Sprite>([mirrored](Sprite& sprite) { sprite.mirrored = mirrored; });
}

Action change_picture(std::string picture) {
    return at_once<Sprite>([picture = std::move(picture)](Sprite& sprite) { sprite.set_picture(picture); });
}

// The last picture is held as long as the others, so three pictures at 0.1 s take 0.3 s and what
// follows waits for that. An empty list gives an action that does nothing.
Action flip_through(const std::vector<std::string>& pictures, Seconds each) {
    Action result;
    for (const std::string& picture : pictures) result = result.then(change_picture(picture)).then(delay(each));
    return result;
}

Action fill_to(float percentage, Seconds duration) {
    return tween(&ProgressBar::percentage, percentage, duration);
}

}  // namespace engine
