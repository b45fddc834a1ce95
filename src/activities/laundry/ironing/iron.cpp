// The steaming iron is pushed over the cloth until its creases have faded.

#include "activities/laundry/ironing/ironing_view.h"

namespace sudsholm {
namespace {

constexpr Point iron_home{568, 188};
constexpr Point on_the_board{228, 161};
constexpr Point bar_place{962, 419};
constexpr Point bar_offstage{1200, 419};
// The middle of the round well at the foot of the bar, in the bar's own space.
constexpr Point bar_well{58, 58};

// Each stroke takes one off the creases' opacity, and the bar is all but full when that falls below this.
constexpr int faintest_creases = 20;
constexpr double bar_step = 0.42;

}  // namespace

void Ironing_View::add_flat_clothes() {
    for (int number = 1; Cloth & cloth : clothes) {
        cloth.flat = add_sprite(formatted("iron_table_cloth_%d.png", number), on_the_board, {.visible = false});
        cloth.creases =
            add_sprite(formatted("iron_table_cloth_%d_crush.png", number), on_the_board, {.visible = false});
        ++number;
    }
}

void Ironing_View::add_iron() {
    bar_back = add_sprite("progress_bar_back.png", bar_offstage, {.z = 50});
    bar = bar_back->add<ProgressBar>({58, 267}, {}, "progress_bar_up.png", Fills::upwards);
    // The iron itself waits on the board, so a picture of it marks the bar as the iron's.
    bar_back->add_sprite("iron_progress_bar_thumb.png", bar_well);
    iron = add_sprite("iron.png", iron_home, {.z = iron_z});
    steam = add_particles("ironSteam.plist", parking_place, {.z = iron_z - 1, .scale = 0.8, .visible = false});
    iron_hint = bobbing(add_hand({569, 308}, {.z = iron_z, .rotation = downwards}), {0, -10});
    stroke_hint = bobbing(add_mirrored_hand({62, 79}, {.z = hand_z}), {281, 0});
}

void Ironing_View::offer_iron() {
    iron_hint->after(landing_time, appear());
    bar_back->run(slide_to(bar_place));
    bar->percentage = 0;
}

void Ironing_View::pick_iron() {
    audio().loop("ironSteam.mp3");
    holding = Holding::iron;
    touch_locked = true;
    iron_hint->hide();
    stroke_hint->show();
}

void Ironing_View::drag_iron(Point point) {
    iron->position = point;
    steam->position = point;
    steam->show();
    if (!iron->meets(*current->flat)) return;
    if (current->creases->opacity < faintest_creases) return finish_ironing();
    --current->creases->opacity;
    bar->raise(bar_step);
}

void Ironing_View::finish_ironing() {
    holding = Holding::nothing;
    stop_steaming();
    iron->run(slide_to(iron_home, return_time));
    current->creases->opacity = 0;
    bar->percentage = 100;
    bar_back->after(return_time, slide_to(bar_offstage));
    fold_hint->after(return_time, appear());
    reward_at(board_drop_zone->position, return_time);
}

// The creases and the bar stay as they are, for the next go.
void Ironing_View::release_iron() {
    stop_steaming();
    snap_back(*iron, iron_home, "iron_back_to_place.mp3");
    iron_hint->show();
}

void Ironing_View::stop_steaming() {
    audio().stop_effects();
    steam->hide();
    stroke_hint->hide();
}

}  // namespace sudsholm
