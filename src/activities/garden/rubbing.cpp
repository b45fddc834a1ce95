// A bar swings in and a thumb pops up in its well. Taken, the thumb becomes a tool, and the bar fills as that rubs.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// Carries a rubbing task from the bar's arrival to its departure, for whichever thumb, tool and
// dirt bring_bar() was given. It stores them in rubbing, and the later steps read them from there.
// Those steps move with next_stage() and previous_stage() and name no stage, so the stages of each
// task must follow one another in the same order. Raking joins in but replaces rub_dirt() with
// rake_pile().
constexpr Point working_end{69, -121};
constexpr float reach = 0.8F;
constexpr int fade_per_move = 2;
// Dirt that starts at opacity 255 is clean after 120 moves, (255 - 15) / 2, while the bar reaches
// 100 percent at move 112.
constexpr double percent_per_move = 0.9;
constexpr int clean_opacity = 15;

// Both parts last 500ms, so the full turn ends together with the change of size.
Action spin_to(Scale size, Ease ease = Ease::linear) {
    return scale_to(size, 500ms, ease).with(rotate_by(360, 500ms));
}

// The tool flies to the well and turns back into its thumb, which then goes on with `then`.
void change_back(Sprite& tool, Point well, Sprite& thumb, Seconds wait, const Action& then) {
    tool.after(wait, move_to(well, 500ms).then(spin_to(0)));
    thumb.after(wait + 600ms, spin_to(1).then(then));
}

}  // namespace

void Garden_Clean_View::add_rubbing_tools() {
    bar_frame = add_sprite("progress_bar_back.png", left_side.offstage);
    // A child of the frame, so it travels and swings with it.
    bar = bar_frame->add<ProgressBar>({57.69, 268.8}, {}, "progress_bar_up.png", Fills::upwards);
    rake_thumb = add_sprite("garden_mop_thumb.png", left_side.thumb_place, {.scale = 0});
    broom_thumb = add_sprite("garden_send_tool_thumb.png", left_side.thumb_place, {.scale = 0});
    towel_thumb = add_sprite("garden_slider_tool_towel_thumb.png", right_side.thumb_place, {.scale = 0});
    rake = add_sprite("garden_mop.png", left_side.thumb_place, {.scale = 0});
    broom = add_sprite("garden_send_tool.png", left_side.thumb_place, {.scale = 0});
    towel = add_sprite("garden_slider_tool_towel.png", right_side.thumb_place, {.scale = 0});
}

void Garden_Clean_View::bring_bar(const Rubbing& next) {
    // A copy, because callers pass a temporary that is gone when the later steps run.
    rubbing = next;
    next_stage();
    bar->percentage = 0;
    // One frame serves both sides of the screen, so it may still be waiting at the other one.
    bar_frame->position = rubbing.side.offstage;
    const Action swing = tilt_to({0, 30}, 300ms).then(tilt_to({0, -30}, 300ms)).then(tilt_to({}, 300ms));
    bar_frame->run(move_to(rubbing.side.place, 300ms, Ease::back_out).then(swing).then(go_on()));
}

void Garden_Clean_View::offer_thumb() {
    next_stage();
    rubbing.thumb->position = rubbing.side.thumb_place;
    rubbing.thumb->run(spin_to(0.9, Ease::back_out).then(scale_to(1, 500ms)).then(remind()).then(hint()));
}

void Garden_Clean_View::take_rubbing_tool() {
    // Growing takes 1s in offer_thumb(), and a tap before the thumb has reached full size is
    // ignored.
    const bool has_popped_up = rubbing.thumb->scale == Scale{1};
    if (!has_popped_up || !take(*rubbing.thumb, rubbing.take_sound)) return;
    audio().stop(tool_sound);
    // Starts paused: rubbing resumes it on contact, and letting go pauses it.
    tool_sound = audio().loop_paused(rubbing.rub_sound);
    dismiss(*hint_hand);
    rubbing.thumb->run(scale_to(0, 200ms));
    steady(*rubbing.tool);
    rubbing.tool->position = rubbing.grows_at;
    // hint_paths has no row for raking, so the rake gets no hand.
    const bool has_path_to_show = rubbing.tool != rake;
    rubbing.tool->run(scale_to(1, 200ms).then(has_path_to_show ? hint() : Action{}));
}

void Garden_Clean_View::rub_dirt() {
    Sprite& dirt = *rubbing.dirt;
    hold(*rubbing.tool, working_end, reach);
    if (!contact_box->meets(dirt)) return;
    dismiss(*hint_hand);
    audio().resume(tool_sound);
    dirt.opacity -= fade_per_move;
    bar->raise(percent_per_move);
    // The bar does not decide when the work is done; the opacity does.
    if (dirt.opacity > clean_opacity) return;

    dirt.mark(Mark::gone);
    audio().stop_effects();
    praise_after(rubbing.praise_wait);
    next_stage();
    tool_completed();
}

void Garden_Clean_View::release_rubbing_tool() {
    // Back to the stage in which the thumb is offered, so that remind() finds it. The dirt's
    // opacity and the bar stay as they are, and the work goes on from there.
    previous_stage();
    audio().pause(tool_sound);
    audio().play("pop_up_close.mp3");
    change_back(*rubbing.tool, rubbing.shrinks_at, *rubbing.thumb, 0s, remind());
}

void Garden_Clean_View::reward_rubbing() {
    scatter_stars(rubbing.stars);
    return_rubbing_tool();
}

void Garden_Clean_View::return_rubbing_tool() {
    next_stage();
    change_back(*rubbing.tool, rubbing.shrinks_at, *rubbing.thumb, 500ms, go_on());
}

void Garden_Clean_View::send_bar_off() {
    next_stage();
    rubbing.thumb->run(spin_to(0));
    // Waits while the thumb shrinks, so the next step begins after 1s.
    bar_frame->after(500ms, move_to(rubbing.side.offstage, 500ms, Ease::back_in).then(go_on()));
}

}  // namespace sudsholm
