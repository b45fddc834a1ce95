// Rubbish is dragged from the lawn into the bin, which comes back later for the leaves and for the flower bed.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// Lets rubbish be picked up, dragged and dropped into the bin, and brings the bin in and out for
// other tasks too. held_piece is the index of the piece under the finger; it is empty before a
// pick and after a drop or a miss, and drag and release then do nothing. Picking moves the stage
// on, and a missed piece moves it back when it lands. Marks record which pieces are done.
constexpr auto homes = std::to_array<Point>(
    {{551.66, 216}, {411.04, 63.6}, {680.56, 150}, {530.93, 99.6}, {332.62, 164.4}, {434.48, 307.2}, {538.14, 342}});

constexpr Point bin_place{121.69, 121.2};
constexpr Point bin_offstage{-400, 121.2};
constexpr Point above_bin{169.3, 313.2};

// From above_bin at {169.3, 313.2} the piece hops to {149.3, 263.2}, sinks to {149.3, 223.2} and
// vanishes after 700ms.
Action fall_into_bin() {
    const Action hop = jump_to(above_bin + Point{-20, -50}, 500ms, {.height = 20}).with(rotate_by(360, 500ms));
    return hop.then(move_to(above_bin + Point{-20, -90}, 200ms)).then(vanish());
}

}  // namespace

void Garden_Clean_View::add_rubbish() {
    rubbish = add_sprites(*this, "garden_dustbin_dust_%d.png", homes);
    bin = add_sprite("garden_dustbin_up.png", bin_offstage);
    bin->add_sprite("garden_dustbin_back.png", {111.77, 117.6});
}

void Garden_Clean_View::bring_bin(const Action& then) {
    cue(Cue::flies_in, 500ms);
    bin->run(move_to(bin_place, 1s, Ease::back_out).then(then));
}

void Garden_Clean_View::send_bin_off(const Action& then) {
    bin->run(move_to(bin_offstage, 1s, Ease::back_in).then(then));
}

bool Garden_Clean_View::pick_from(std::span<Sprite* const> pieces) {
    // Pieces already in the bin are marked done and so cannot be picked again.
    held_piece = last_under(touch_point, pieces, Mark::waiting);
    if (!held_piece) return false;
    audio().play("lamp.mp3");
    next_stage();
    return true;
}

void Garden_Clean_View::pick_rubbish() {
    if (!pick_from(rubbish)) return;
    // It may have been caught in the middle of a hop.
    steady(*rubbish[*held_piece]);
    dismiss(*first_hint_hand);
    bin_pointer->show();
    // Otherwise the timer could go off while a piece is held. Letting go or counting starts it
    // again.
    unschedule(&Garden_Clean_View::effect_random);
}

void Garden_Clean_View::drag_rubbish() {
    if (!held_piece) return;
    Sprite& piece = *rubbish[*held_piece];
    piece.position = touch_point;
    piece.set_z(front_z);
    // The contact box stands beside the bin here and marks where a piece counts as thrown in.
    if (!piece.meets(*contact_box)) return;
    audio().play("item_dust.mp3");
    // This empties held_piece, but `piece` refers to the sprite itself and can still be used
    // below.
    drop_rubbish(piece);
    bin_pointer->hide();
    piece.position = above_bin;
    piece.run(fall_into_bin().then(go_on()));
    bin->run(wobble());
}

void Garden_Clean_View::drop_rubbish(Sprite& piece, int dust_global_z) {
    raise_dust(contact_box->position - Point{0, 20}, {.global_z = dust_global_z, .scale = 0.5, .duration = 500ms});
    piece.mark(Mark::done);
    held_piece.reset();
    next_stage();
}

void Garden_Clean_View::release_rubbish() {
    if (!held_piece) return;
    // The sprite and its home are both looked up before fly_home() empties held_piece.
    fly_home(*rubbish[*held_piece], move_to(homes[*held_piece], 500ms).with(rotate_by(360, 500ms)));
    start_rubbish_reminder();
}

// Nothing can be picked until it has landed.
void Garden_Clean_View::fly_home(Sprite& piece, const Action& flight) {
    held_piece.reset();
    audio().play("tool_back_to_place.mp3");
    bin_pointer->hide();
    // The stage steps back at the end of the flight, which makes the pieces available again.
    piece.run(flight.then([this] { previous_stage(); }));
}

void Garden_Clean_View::count_rubbish() {
    praise_after();
    if (all_marked(rubbish, Mark::done)) {
        // Set before the bin leaves, because hint() reads the stage after that 1s flight and must
        // find the tree.
        stage = Stage::tree_offered;
        finish_binning(hint());
    } else {
        stage = Stage::rubbish_offered;
        start_rubbish_reminder();
    }
}

void Garden_Clean_View::finish_binning(const Action& then) {
    send_bin_off(then);
    cue(Cue::bin_leaves, 500ms);
    scatter_stars("first_star_h.plist");
}

void Garden_Clean_View::start_rubbish_reminder() {
    schedule(&Garden_Clean_View::effect_random, 4s);
}

// Picks the first waiting piece in list order, so the same one hops until it is binned. It jumps
// to its own position and so lands where it started.
void Garden_Clean_View::hop_next_rubbish() {
    for (Sprite* piece : rubbish) {
        if (!piece->is(Mark::waiting)) continue;
        return piece->run(jump_to(piece->position, 1s, {.height = 20, .count = 2}).with(rotate_by(360, 1s)));
    }
}

}  // namespace sudsholm
