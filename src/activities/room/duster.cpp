// A duster waits at the foot of a bar, which fills as the duster rubs.

#include <utility>

#include "activities/common/rewards.h"
#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

constexpr Point back_place{100, 355};
constexpr Point bar_place{86.54, 254.4};
constexpr Point tool_rest{100, 188};
// The bar and its back start this far from their places and leave by the same shift, so the second
// task finds them where the first did.
constexpr Point away{-500, 0};
constexpr Point top_of_bar{106, 575};
// Steps of 0.13 on the notice board pass this mark on rub 766, at 99.58. Steps of 0.098 on the
// floor pass it on rub 1016.
constexpr float clean_above = 99.5F;

}  // namespace

void Room_Cleaning::add_duster() {
    rub_bar_back = add_sprite("progress_bar_back.png", back_place + away, {.z = 3});
    rub_bar =
        add<ProgressBar>(bar_place + away, {.z = 3, .anchor = Point{0.1, 0}}, "progress_bar_up.png", Fills::upwards);
    tool = add_sprite(board_duster.thumb, tool_rest + away, {.z = button_z});
}

void Room_Cleaning::bring_duster(const Duster& duster, Seconds wait) {
    // retire_duster() stops the sound but leaves this flag set, so it has to be cleared before the
    // next tool is used.
    rub_sound_on = false;
    tool->set_picture(duster.thumb);
    tool->after(wait, move_to(duster.slot, 1s, Ease::back_out));
    rub_bar_back->after(wait, move_to(back_place, 1s, Ease::back_out));
    rub_bar->after(wait, move_to(bar_place, 1s, Ease::back_out));
}

void Room_Cleaning::pick_duster() {
    if (is_touching(*tool)) take("item_pick_up_2.mp3");
}

void Room_Cleaning::wield(const Duster& duster) {
    tool->set_picture(duster.in_use);
    tool->position = touch_point;
}

void Room_Cleaning::rub(const Duster& duster, double bar_step) {
    // Rubbing comes here again and again, but only the first rub after the flag was cleared starts
    // the loop. release_duster() clears it, so the next stroke is heard again.
    if (!std::exchange(rub_sound_on, true)) audio().loop(duster.rub_sound);
    rub_bar->raise(bar_step);
}

bool Room_Cleaning::is_rubbed_clean() const {
    return rub_bar->percentage > clean_above;
}

void Room_Cleaning::release_duster(const Duster& duster) {
    rub_sound_on = false;
    audio().stop_effects();
    let_go();
    tool->set_picture(duster.thumb);
    tool->run(move_to(tool_rest, 100ms));
}

void Room_Cleaning::retire_duster(const Duster& duster) {
    // With dragging cleared, lifting the finger no longer reaches release_duster(). The lock keeps
    // out a new pick while the tool leaves.
    dragging = false;
    touch_locked = true;
    audio().stop_effects();
    tool->set_picture(duster.thumb);
    tool->run(move_to(duster.slot, 100ms));
    burst(*this, "progress_bar_star_pa.plist", top_of_bar,
          {.z = particle_z, .scale = duster.burst_scale, .duration = 500ms});
    rendomsound();

    const Action leave = delay(1s).then(move_by(away, 1s, Ease::back_in));
    run_on({tool, rub_bar_back}, leave);
    rub_bar->run(leave.then(fill_to(0, 0s)));
    // The reference is used 1 s after this method has returned, so the duster must live on, as the
    // static board_duster and floor_duster do.
    after(1s, [this, &duster] { sparkle("cake_cream_tool_for_pa_final_1.plist", screen_centre, duster.burst_scale); });
    // The wait and the slide of 1 s each are over by then, and the next stage may move the same
    // sprites.
    schedule_once(&Room_Cleaning::Change_texture, 2100ms);
}

}  // namespace sudsholm
