// How the garden shows what to do next: a hand goes to and fro, and the thing that waits moves.

#include <algorithm>

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

using enum GardenStage;

// Unturned, the hint hand points down and the bin pointer to the left.
struct HintPath {
    // The key by which hand_hint() looks a path up. The first match wins, so a second row for the
    // same stage would have no effect.
    GardenStage stage;
    float rotation;
    Point start;
    // Where it equals start, as for sweep_offered, the hand stands still for the first leg of its
    // first round.
    Point first;
    Point second;
    Seconds each_leg = 500ms;
    // The hand is not seen on its way back to the start.
    bool one_way = false;
};

// Turned by 90 the hand points left, and it nudges towards the thumb from 187.41 to 166.59 at a
// constant height.
constexpr HintPath at_left_thumb(GardenStage stage) {
    return {stage, 90, {187.41, 147.6}, {177.41, 147.6}, {166.59, 147.6}};
}

// Positive angles turn clockwise: at 90 the hint hand points left, at -90 right and at 180 up. The
// tree_offered row is followed by the bin pointer instead, which points up at 90.
constexpr auto hint_paths = std::to_array<HintPath>({
    {tree_offered, 90, {728.34, 264}, {728.34, 274.8}, {728.34, 255}},
    at_left_thumb(rake_offered),
    {sweep_offered, 0, {684.17, 291.6}, {684.17, 291.6}, {684.17, 271.6}},
    {dustpan_offered, 0, {385.8, 253.2}, {158.65, 278.4}, {155.94, 256.8}, 500ms, true},
    at_left_thumb(broom_offered),
    {sweeping_sand, 0, {733.75, 268.8}, {858.14, 261.6}, {574.2, 260.4}},
    {spade_offered, 0, {342.54, 229.2}, {342.54, 229.2}, {342.54, 237.6}},
    {slide_towel_offered, -90, {849.13, 154.8}, {849.13, 154.8}, {844.62, 154.8}},
    {wiping_slide, -90, {-7.63, 398.4}, {97.83, 511.2}, {219.52, 330}, 500ms, true},
    {seesaw_offered, 0, {868.06, 178.8}, {872.56, 198}, {868.06, 178.8}},
    at_left_thumb(seesaw_towel_offered),
    {wiping_seesaw, 0, {491.27, 452.4}, {814.87, 494.4}, {491.27, 452.4}},
    {glue_held, 0, {475.04, 450}, {486.76, 414}, {475.04, 450}},
    {seat_held, 0, {457.92, 432}, {457.92, 432}, {256, 357.6}},
    {bed_offered, 180, {463.32, 312}, {472.34, 290}, {472.34, 312}},
    {bed_rubbish_offered, 0, {508.39, 447.6}, {508.39, 428.4}, {508.39, 447.6}},
    {packet_sealed, 0, {276.73, 222}, {276.73, 199.2}, {276.73, 214.8}},
    {can_offered, 0, {139.72, 417.6}, {905.92, 417.6}, {139.72, 417.6}, 1s},
});

constexpr Point over_bin{173.97, 290.4};
constexpr Point over_rubbish{552.56, 306};
constexpr float pointer_down = -90;
constexpr float tool_wobble = 20;
constexpr float can_wobble = 5;

Action bob_around(Point place) {
    constexpr Point step{0, 10};
    return move_through({place - step, place + step}, 500ms).forever();
}

void follow(Sprite& hand, const HintPath& path) {
    // The previous path repeats for ever, so it has to be stopped before the hand is turned and
    // placed for the new one.
    hand.stop_actions();
    hand.rotation = path.rotation;
    hand.position = path.start;
    hand.show();
    // A two-way path needs no extra step, because the next round moves the hand from second back
    // to first.
    const Action way_back = path.one_way ? vanish().then(move_to(path.start, 100ms)).then(appear()) : Action{};
    hand.run(move_through({path.first, path.second}, path.each_leg).then(way_back).forever());
}

}  // namespace

void Garden_Clean_View::add_hands() {
    bin_pointer = add_sprite("hand_indicaitor.png", over_bin, {.rotation = pointer_down, .visible = false});
    // It bobs while still hidden, so pick_rubbish() just has to show it.
    bin_pointer->run(bob_around(over_bin));
    hint_hand = add_sprite("hand_final.png", over_bin, {.visible = false});
    // Serves for overlap tests and not as a picture. Rubbish counts as dropped when it meets the
    // box at this place beside the bin, while the spade and the rubbing tools test against it
    // after hold().
    contact_box = add_sprite("hand_indicaitor.png", {155.94, 229.2}, {.scale = 1.5, .visible = false});
    first_hint_hand = add_sprite("hand_final.png", over_rubbish);
    first_hint_hand->run(bob_around(over_rubbish));
}

void Garden_Clean_View::hand_hint() {
    // A packet that has just been torn open needs no hand: its wobble says that it can be taken.
    if (stage == packet_tearing) {
        // tear_packet() runs hint() once the torn top has vanished, and that is what makes the
        // packet ready to take. The stage must change before effect_random(), since waiting_tool()
        // gives null for packet_tearing.
        stage = packet_offered;
        return effect_random();
    }
    const auto* const path = std::ranges::find(hint_paths, stage, &HintPath::stage);
    // A stage without a row leaves both hands as they are.
    if (path != hint_paths.end()) follow(stage == tree_offered ? *bin_pointer : *hint_hand, *path);
}

void Garden_Clean_View::effect_random() {
    if (stage == rubbish_offered) return hop_next_rubbish();
    // Stages in which no tool waits give null, and then nothing moves.
    if (Sprite* tool = waiting_tool()) {
        tool->run(tilt_to_and_fro(tool == watering_can ? can_wobble : tool_wobble, 200ms).forever());
    }
}

Sprite* Garden_Clean_View::waiting_tool() const {
    switch (stage) {
        case rake_offered:
        case broom_offered:
        case slide_towel_offered:
        // One case serves four stages because bring_bar() has stored the thumb of the current tool
        // in rubbing.
        case seesaw_towel_offered: return rubbing.thumb;
        case spade_offered: return spade;
        case glue_offered: return glue;
        case seat_offered: return seat;
        case trowel_offered: return trowel;
        case packet_sealed:
        case packet_offered: return packets[packet];
        case can_offered: return watering_can;
        default: return nullptr;
    }
}

Action Garden_Clean_View::hint() {
    // The stage is read when the action gets its turn in a chain, not when the chain is built, so
    // callers may still change it in between.
    return [this] { hand_hint(); };
}

Action Garden_Clean_View::remind() {
    return [this] { effect_random(); };
}

void Garden_Clean_View::point_at_bin(Point from) {
    bin_pointer->stop_actions();
    // follow() may have turned this same sprite to 90 for the tree, so the angle is set again
    // along with the place.
    bin_pointer->rotation = pointer_down;
    bin_pointer->position = from;
    bin_pointer->show();
    bin_pointer->run(bob_around(from));
}

// One round ends at -degrees and not upright, so it is meant to be repeated.
Action Garden_Clean_View::tilt_to_and_fro(float degrees, Seconds each_way) {
    return tilt_to({degrees, 0}, each_way).then(tilt_to({-degrees, 0}, each_way));
}

Action Garden_Clean_View::sway() {
    return rotate_through({5, -5}, 1s).forever();
}

}  // namespace sudsholm
