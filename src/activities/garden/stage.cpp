// Which task gets a touch, and what follows each animation.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {

// The point is stored before anything else, because the handlers take no argument and read
// touch_point. The buttons are served whatever the stage; after them at most one task gets the
// touch.
void Garden_Clean_View::touch_down(Point point) {
    touch_point = point;
    press_buttons();
    switch (stage) {
        case Stage::rubbish_offered: return pick_rubbish();
        case Stage::tree_offered: return tap_tree();
        case Stage::rake_offered:
        case Stage::broom_offered:
        case Stage::slide_towel_offered:
        case Stage::seesaw_towel_offered: return take_rubbing_tool();
        case Stage::sweep_offered: return tap_rake();
        case Stage::dustpan_offered: return tap_dustpan();
        case Stage::spade_offered: return take_spade();
        case Stage::seesaw_offered: return tap_seesaw();
        case Stage::glue_offered: return take_repair_piece(*glue);
        case Stage::seat_offered: return take_repair_piece(*seat);
        case Stage::bed_offered: return tap_bed();
        case Stage::bed_rubbish_offered: return pick_bed_rubbish();
        case Stage::trowel_offered: return take_trowel();
        // A sealed packet has to be torn before it can be taken, so the same sprite goes through
        // two touch stages.
        case Stage::packet_sealed: return tear_packet();
        case Stage::packet_offered: return take_packet();
        case Stage::can_offered: return take_can();
        // Stages that last as long as an animation, or in which something is already held, end up
        // here, so a further touch does not disturb them.
        default: return;
    }
}

void Garden_Clean_View::touch_move(Point point) {
    touch_point = point;
    switch (stage) {
        case Stage::rubbish_held: return drag_rubbish();
        case Stage::raking: return rake_pile();
        // Raking has its own handler for moves, while the other three rubbing tasks share
        // rub_dirt(). On release all four are treated alike.
        case Stage::sweeping_sand:
        case Stage::wiping_slide:
        case Stage::wiping_seesaw: return rub_dirt();
        case Stage::spade_held: return drag_spade();
        case Stage::glue_held: return drag_glue();
        case Stage::seat_held: return drag_seat();
        case Stage::bed_rubbish_held: return drag_bed_rubbish();
        case Stage::trowel_held: return drag_trowel();
        case Stage::packet_held: return drag_packet();
        case Stage::can_held: return drag_can();
        default: return;
    }
}

// The point of the lift is not used, so touch_point keeps the last place of a press or move. A
// tool is put back only if its held stage still lasts: once drag_glue() has entered gluing, for
// example, lifting the finger does nothing.
void Garden_Clean_View::touch_up(Point) {
    switch (stage) {
        case Stage::rubbish_held: return release_rubbish();
        case Stage::raking:
        case Stage::sweeping_sand:
        case Stage::wiping_slide:
        case Stage::wiping_seesaw: return release_rubbing_tool();
        case Stage::spade_held: return release_spade();
        case Stage::glue_held: return release_glue();
        case Stage::seat_held: return release_seat();
        case Stage::bed_rubbish_held: return release_bed_rubbish();
        case Stage::trowel_held: return release_trowel();
        case Stage::packet_held: return release_packet();
        case Stage::can_held: return release_can();
        default: return;
    }
}

// Reached through go_on() when an animation ends; the stage at that moment picks what follows. A
// handler must therefore enter its stage before the animation can end, and only one animation per
// stage may carry go_on(), or the step would be taken twice. For example, gluing calls
// finish_gluing(), which enters glue_leaving, and the end of that calls offer_seat().
void Garden_Clean_View::tool_completed() {
    switch (stage) {
        // The steps that all four rubbing tasks have.
        case Stage::rake_bar_coming:
        case Stage::broom_bar_coming:
        case Stage::slide_bar_coming:
        case Stage::seesaw_bar_coming: return offer_thumb();
        // The rake has no such stage: its pile goes through sweep_offered, rake_sweeping and
        // pile_sliding instead.
        case Stage::sand_gone:
        case Stage::slide_clean:
        case Stage::seesaw_clean: return reward_rubbing();
        case Stage::broom_returning:
        case Stage::slide_towel_returning:
        // The sound belongs to the broom and the two towel tasks. The rake enters one case lower
        // and so sends the bar off without it.
        case Stage::seesaw_towel_returning: audio().play("correctObject.mp3"); [[fallthrough]];
        case Stage::rake_returning: return send_bar_off();

        // The others, in playing order.
        case Stage::rubbish_dropping: return count_rubbish();
        case Stage::tree_shaking: return drop_leaves();
        case Stage::leaves_falling: return settle_leaves();
        case Stage::rake_sweeping: return slide_pile();
        case Stage::pile_sliding: return fill_dustpan();
        case Stage::rake_leaving: return offer_dustpan();
        case Stage::dustpan_emptying: return send_dustpan_off();
        case Stage::dustpan_leaving: return finish_leaves();
        case Stage::bin_leaving: return start_sweeping_sand();
        case Stage::broom_leaving: return bring_barrow();
        case Stage::barrow_coming: return offer_spade();
        // Counting steps may lead back instead of on: count_watered_spot(), for one, returns to
        // can_offered as long as a spot is still dry.
        case Stage::filling_hole: return count_filled_hole();
        case Stage::spade_leaving: return send_barrow_off();
        case Stage::barrow_leaving: return start_wiping_slide();
        case Stage::slide_towel_leaving: return offer_seesaw();
        case Stage::seesaw_opening: return start_wiping_seesaw();
        case Stage::seesaw_towel_leaving: return offer_glue();
        case Stage::gluing: return finish_gluing();
        case Stage::glue_leaving: return offer_seat();
        case Stage::seat_settling: return show_whole_seesaw();
        case Stage::seesaw_hopping: return close_seesaw();
        case Stage::seesaw_closing: return offer_bed();
        case Stage::bed_opening: return offer_bed_rubbish();
        case Stage::bed_rubbish_dropping: return count_bed_rubbish();
        case Stage::bed_bin_leaving: return offer_trowel();
        case Stage::digging: return count_dug_hole();
        case Stage::packet_coming: return offer_packet();
        case Stage::sowing_tulips:
        case Stage::sowing_daisies: return finish_sowing();
        case Stage::sowing_sunflower: return finish_last_sowing();
        case Stage::last_packet_leaving: return offer_can();
        case Stage::watering: return count_watered_spot();
        case Stage::can_leaving: return bring_clock();
        case Stage::clock_coming: return grow_flowers();
        case Stage::growing: return send_clock_off();
        case Stage::clock_leaving: return close_bed();
        case Stage::bed_closing: return celebrate();
        default: return;
    }
}

// The stage is read when the action runs, not when it is built, so the same action fits every
// task. It holds a bare pointer to the view and must not run after the view is gone.
Action Garden_Clean_View::go_on() {
    return [this] { tool_completed(); };
}

// For code that several tasks share. The others name the stage that they enter.
void Garden_Clean_View::next_stage() {
    // Relies on the stage numbers having no gaps, and on the caller being in a stage whose
    // successor is the right one. When take() picks up the glue, 44 (glue_offered) becomes 45
    // (glue_held).
    stage = static_cast<Stage>(static_cast<int>(stage) + 1);
}

// Undoes next_stage() for put_back(): a can let go at 72 (can_held) is on offer again at 71
// (can_offered). This needs each held stage to stand directly after its offered one.
void Garden_Clean_View::previous_stage() {
    stage = static_cast<Stage>(static_cast<int>(stage) - 1);
}

}  // namespace sudsholm
