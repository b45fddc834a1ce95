/*
 * Plays the animations of a rig and draws its pieces. animate() only moves the clock and picks the
 * animation at the head of the playlist; poses are worked out afresh from `posed_by` and `time`
 * whenever content() or draw() asks. Bones are placed first, each on top of its parent, then the
 * slots that show a piece are placed on their bones.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/engine.h"

namespace engine {
namespace {

template <typename Value>
auto key_after(const Rig::Keys<Value>& keys, float time) {
    // Finds the first key later than `time`, so a key at exactly that time counts as reached.
    return std::ranges::upper_bound(keys, time, {}, &Rig::Key<Value>::time);
}

template <typename Value>
Value blended(const Rig::Keys<Value>& keys, float time, Value unkeyed, bool linear) {
    if (keys.empty()) return unkeyed;
    const auto next = key_after(keys, time);
    // Before the first key its value already applies, unlike in held(), which keeps the unkeyed
    // value until then.
    if (next == keys.begin()) return next->value;
    const auto last = std::prev(next);
    if (next == keys.end()) return last->value;
    // The divisor cannot be zero, as `last` is at or before `time` and `next` after it. Between 10
    // at 1 s and 20 at 3 s, the time 1.5 s gives a share of 0.25: 12.5 if linear, about 11.56 if
    // eased.
    const float share = (time - last->time) / (next->time - last->time);
    return last->value + (next->value - last->value) * (linear ? share : share * share * (3 - 2 * share));
}

template <typename Value>
Value held(const Rig::Keys<Value>& keys, float time, Value unkeyed) {
    const auto next = key_after(keys, time);
    return next == keys.begin() ? unkeyed : std::prev(next)->value;
}

Rig::Pose keyed(Rig::Pose pose, const Rig::BoneKeys& keys, float time) {
    // Scale keys multiply the setup pose, so 1 is neutral; moves and turns are added to it, so 0
    // is.
    const Point stretch = blended(keys.scale, time, {1, 1}, keys.linear);
    return {pose.at + blended(keys.move, time, {}, keys.linear),
            pose.turn + blended(keys.turn, time, 0.F, keys.linear),
            {pose.scale.x * stretch.x, pose.scale.y * stretch.y}};
}

Transform transform_of(const Rig::Pose& pose) {
    return Transform::of(pose.at, pose.turn, pose.scale);
}

}  // namespace

Skeleton::Skeleton(const std::string& name)
    : rig(Engine::current().assets().rig(name)), page(Engine::current().assets().picture(rig->page)) {
    asset_name = name + ".json";
}

void Skeleton::play(const std::string& animation) {
    clear_animations();
    queue(animation);
}

void Skeleton::queue(const std::string& animation) {
    const auto found = rig->animations.find(animation);
    if (found == rig->animations.end()) throw AssetError(asset_name, "there is no animation " + animation);
    // The first animation takes effect at once; later ones wait for animate() to reach them.
    if (playlist.empty()) {
        time = 0;
        posed_by = &found->second;
    }
    playlist.push_back(&found->second);
}

void Skeleton::animate(Seconds interval, bool) {
    if (playlist.empty()) return;
    time += static_cast<float>(interval.count()) * time_scale;
    if (const float length = playlist.front()->length; time >= length) {
        // The overshoot carries over: with a length of 2, a time of 2.2 goes on at 0.2. The last
        // animation in the playlist is not popped and so repeats.
        time = std::fmod(time, length);
        if (playlist.size() > 1) playlist.pop_front();
    }
    posed_by = playlist.front();
}

std::vector<Transform> Skeleton::posed_bones() const {
    std::vector<Transform> bones;
    bones.reserve(rig->bones.size());
    for (const Rig::Bone& bone : rig->bones) {
        // The number of bones placed so far is also the index of this one's keys.
        const Transform own =
            transform_of(posed_by ? keyed(bone.setup, posed_by->bones[bones.size()], time) : bone.setup);
        // Relies on parents coming first in the rig, so that the parent's transform is already in
        // the list.
        bones.push_back(bone.parent ? bones[*bone.parent] * own : own);
    }
    return bones;
}

std::vector<Skeleton::PosedPiece> Skeleton::posed_pieces() const {
    const std::vector<Transform> bones = posed_bones();
    const Rig::SlotKeys unkeyed;
    std::vector<PosedPiece> pieces;
    pieces.reserve(rig->slots.size());
    for (std::size_t i = 0; i < rig->slots.size(); ++i) {
        const Rig::Slot& slot = rig->slots[i];
        const Rig::SlotKeys& keys = posed_by ? posed_by->slots[i] : unkeyed;
        // A slot whose current choice is empty is left out altogether.
        if (const auto piece = held(keys.piece, time, slot.piece)) {
            pieces.push_back({&rig->pieces[*piece], bones[slot.bone] * transform_of(slot.setup),
                              blended(keys.opacity, time, slot.opacity, false)});
        }
    }
    return pieces;
}

Rect Skeleton::content() const {
    std::optional<Rect> all;
    for (const PosedPiece& posed : posed_pieces()) {
        const Rect one = posed.placement.around(posed.piece->around_joint);
        all = all ? all->joined(one) : one;
    }
    return all.value_or(Rect{});
}

void Skeleton::draw(Canvas& canvas, const Transform& to_screen) const {
    const auto [width, height] = page->size;
    for (const PosedPiece& posed : posed_pieces()) {
        const auto [top_left, bottom_right] = posed.piece->on_page;
        // The page is measured downwards and the source upwards. On a page 200 high, a piece from
        // 20 to 60 spans 0.7 to 0.9.
        const Rect source{{top_left.x / width, 1 - bottom_right.y / height},
                          {bottom_right.x / width, 1 - top_left.y / height}};
        // Clamped before the cast, because converting a float outside the range of the integer
        // type is undefined.
        const float alpha = std::clamp(posed.opacity * static_cast<float>(opacity), 0.F, 255.F);
        canvas.patch(page->texture.get(), to_screen * posed.placement, posed.piece->around_joint, source,
                     {.alpha = static_cast<std::uint8_t>(alpha)});
    }
}

}  // namespace engine
