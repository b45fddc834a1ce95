// The plug is pulled, the empty basin is wiped with the towel, the plug goes back, and the shower fills it again.

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

// Takes the basin from the drain stage to the mop stage, each step setting the stage that lets
// touch_down reach the next one. The water drains on a timer, the wiping follows the finger's
// moves, and the refill runs on a timer again. Wiping and refilling both count their progress on
// the shared bar. Tool_Come brings the tool the stage calls for, so the stage has to be set before
// it fires.
constexpr Point plug_in_drain{337, 252};
constexpr Point plug_on_edge{352, 413};
constexpr Seconds draining = 5s;
constexpr Rect basin_floor = Rect::from_corner({415, 205}, {300, 100});
// Each finger move over the floor takes this off the dirt's opacity while the bar gains 1, so 50
// moves lower the opacity by 100 and raise the bar by 50.
constexpr int dirt_per_wipe = 2;

}  // namespace

void Pool_Cleaning::add_basin() {
    add_sprite("pool_bg.png", {594, 279});
    pool_dirt = add_sprite("pool_dust_bg.png", {584, 270}, {.visible = false});
    cracked_tile = add_sprite("pool_tailsh.png", {922, 230}, {.visible = false});
    add_sprite("pool_buch_back.png", {337, 243});
    add_puddles();
    drain_plug = add_sprite("pool_buch.png", plug_in_drain);
    drain_rim = add_sprite("pool_buch_up_bg.png", {341, 230});
    // Anchored at the drain, into which it shrinks.
    water = add_sprite("pool_whater_1.png", {328, 247}, {.anchor = Point{0.1, 0.4}});
}

// The plug keeps its waiting mark here, so put_plug_back can find it by the same is_touching test.
void Pool_Cleaning::pull_plug() {
    if (!is_touching(*drain_plug)) return;
    stage = Stage::towel;
    click();
    audio().play("excellent.mp3");
    audio().loop("water_out.mp3");
    cancel_hint();
    drain_rim->hide();
    drain_plug->run(move_to(plug_on_edge, 500ms, Ease::out));
    water->run(scale_to(0, draining));
    // In this order, or the towel's arrival would be silenced with the gurgling.
    schedule_once(&Pool_Cleaning::Sound_Stop, draining);
    schedule_once(&Pool_Cleaning::Tool_Come, draining);
}

void Pool_Cleaning::wipe_basin() {
    towel.in_use->position = touch_point;
    if (!towel.in_use->box().meets(basin_floor)) return audio().pause(tool_sound);
    // Tested before the bar is raised, so the move that fills the bar still wipes, and the next
    // one over the floor ends the stage.
    if (is_bar_full()) return finish_wiping();
    audio().resume(tool_sound);
    bar->raise(1);
    pool_dirt->opacity -= dirt_per_wipe;
}

void Pool_Cleaning::finish_wiping() {
    stage = Stage::plug;
    audio().play("wow.mp3");
    sparkle(pool_dirt->position);
    pool_dirt->opacity = 0;
    retire_slot_tool(towel);
    hint_after(1500ms, {drain_plug->position, drain_rim->position});
}

void Pool_Cleaning::put_plug_back() {
    if (!is_touching(*drain_plug)) return;
    stage = Stage::refill;
    click();
    audio().play("perfect.mp3");
    cancel_hint();
    drain_rim->show();
    drain_plug->run(move_to(plug_in_drain, 500ms, Ease::out));
    schedule_once(&Pool_Cleaning::Tool_Come, 1s);
}

void Pool_Cleaning::turn_on_shower() {
    if (!is_touching(*shower.thumb)) return;
    // With this mark is_touching refuses a second tap, which would start another pouring loop and
    // lose the id of the first.
    shower.thumb->mark(Mark::in_use);
    click();
    pouring_sound = audio().loop("water_pouring.mp3");
    cancel_hint();
    // The fresh water spreads from the middle.
    water->anchor = {0.5, 0.5};
    water->position = {595, 272};
    shower.in_use->position = {945, 40};
    shower_spray->position = {805, 242};
    schedule(&Pool_Cleaning::Pool_Fill, 100ms);
}

void Pool_Cleaning::Pool_Fill() {
    if (is_bar_full()) return finish_refill();
    bar->raise(1);
    // The bar drives the size: at 40 percent the water is drawn at 0.4 of its full scale.
    water->scale = bar->percentage / 100;
}

void Pool_Cleaning::finish_refill() {
    stage = Stage::mop;
    unschedule(&Pool_Cleaning::Pool_Fill);
    audio().stop(pouring_sound);
    sparkle(pool_dirt->position);
    shower_spray->position = far_away;
    retire_slot_tool(shower);
    schedule_once(&Pool_Cleaning::Tool_Come, 1s);
}

}  // namespace sudsholm
