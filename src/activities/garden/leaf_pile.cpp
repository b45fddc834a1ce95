// The leaves are raked into a small heap and swept into the dustpan, which is emptied into the bin.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// Rakes the loose leaves into a shrinking pile, then has the rake sweep it into the dustpan and
// the dustpan empty it into the bin. Raking borrows the bar, thumb and tool from rubbing.cpp but
// has its own drag method, because the pile shrinks instead of fading. From finish_pile() on, a
// tap on the rake and later one on the dustpan start the next moves, which lead on through
// go_on().
constexpr Point rake_head{-71, -151};
constexpr float reach = 0.8F;
constexpr int strokes_per_move = 4;
// At 1.59 a stroke the bar is full after 63 strokes, which take 0.63 off the scale. Bar and pile
// thus finish together if the pile starts near 0.83. With four strokes a move that is at least 16
// moves.
constexpr double percent_per_stroke = 1.59;
constexpr double shrink_per_stroke = 0.01;
constexpr double raked_scale = 0.2;

}  // namespace

void Garden_Clean_View::start_raking() {
    audio().play("change_background_button.mp3");
    // No stars or praise delay are given, because finish_pile() rewards the raking itself.
    bring_bar({.thumb = rake_thumb,
               .tool = rake,
               .dirt = leaf_pile,
               .side = left_side,
               .grows_at = {153.24, 285.6},
               .shrinks_at = left_well_top,
               .take_sound = "pop_up_open.mp3",
               .rub_sound = "shovel.mp3"});
}

void Garden_Clean_View::rake_pile() {
    hold(*rake, rake_head, reach);
    for (Sprite* leaf : leaves) leaf->hide();
    // The contact is tested again for each stroke, since the pile shrinks and can slip out from
    // under the rake within one move.
    for (int stroke = 0; stroke < strokes_per_move && contact_box->meets(*leaf_pile); ++stroke) {
        audio().resume(tool_sound);
        bar->raise(percent_per_stroke);
        leaf_pile->scale = leaf_pile->scale.x - shrink_per_stroke;
        if (leaf_pile->scale.x <= raked_scale) return finish_pile();
    }
}

void Garden_Clean_View::finish_pile() {
    stage = Stage::sweep_offered;
    audio().stop_effects();
    praise_after();
    // Kept so that tap_rake() can cut its 3s short once the sweeping starts.
    pile_dust = raise_dust({684.17, 127.2}, {.scale = 0.5, .duration = 3s});
    scatter_stars("star_blink_star.plist", 500ms);
    leaf_pile->position = {710.31, 139.2};
    // Raking stops at 0.2 or just below, so the heap is shown about twice as large for the
    // sweeping.
    leaf_pile->scale = 0.4;
    leaf_pile->set_z(front_z);
    rake->position = {789.63, 296.4};
    dustpan->run(move_to({363.27, 181.2}, 500ms, Ease::back_out).then(hint()));
}

void Garden_Clean_View::tap_rake() {
    if (!rake->holds(touch_point)) return;
    stage = Stage::rake_sweeping;
    dismiss(*hint_hand);
    pile_dust->duration = 100ms;
    audio().play("pop_up_open.mp3");
    cue(Cue::swept, 600ms);
    rake->run(rotate_through({10, -10}, 300ms).then(go_on()));
}

void Garden_Clean_View::slide_pile() {
    stage = Stage::pile_sliding;
    praise_after(100ms);
    // The heap vanishes close to the dustpan, and fill_dustpan() then changes the pan's picture so
    // that the leaves seem to lie in it.
    leaf_pile->run(move_to({384.9, 187.2}, 500ms).then(vanish()).then(go_on()));
}

void Garden_Clean_View::fill_dustpan() {
    audio().play("correctObject.mp3");
    dustpan->set_picture("garden_supadi_with_lief.png");
    rake->set_z(front_z);
    // rubbing still describes the rake, so this turns it back into its thumb.
    return_rubbing_tool();
}

void Garden_Clean_View::offer_dustpan() {
    stage = Stage::dustpan_offered;
    bring_bin(hint());
}

void Garden_Clean_View::tap_dustpan() {
    if (!dustpan->holds(touch_point)) return;
    stage = Stage::dustpan_emptying;
    dismiss(*hint_hand);
    audio().play("pop_up_open.mp3");
    cue(Cue::emptied, 800ms);
    dustpan->run(move_to({96.45, 277.2}, 1s).then(rotate_through({40, -20}, 500ms)).then(go_on()));
}

void Garden_Clean_View::send_dustpan_off() {
    stage = Stage::dustpan_leaving;
    audio().play("sfx_heart.mp3");
    cue(Cue::flies_in, 600ms);
    // The pan must be shown empty before it flies off, as its leaves are now in the bin.
    dustpan->set_picture("garden_supadi.png");
    dustpan->after(100ms, move_to({-200, 277.2}, 1s, Ease::back_in).then(go_on()));
}

void Garden_Clean_View::finish_leaves() {
    stage = Stage::bin_leaving;
    scatter_stars("star_blink_star.plist", 600ms);
    praise_after(100ms);
    send_bin_off(go_on());
}

}  // namespace sudsholm
