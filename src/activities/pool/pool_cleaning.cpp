// The pool as a whole: its set-up, its buttons, its rewards, and the way from each touch to the stage's task.

#include "activities/pool/pool_cleaning.h"

#include "activities/common/buttons.h"
#include "activities/common/rewards.h"
#include "ads/vintaro.h"
#include "app/banner.h"

namespace sudsholm {
namespace {

// Builds the scene and hands each touch to the task it belongs to. A touch down is sorted by
// stage, while moves and releases are sorted by what is held or which thumb is marked in use, so a
// task has to clear its hold when it ends. Touches down and moves store touch_point before a
// handler runs, and the handlers read it instead of taking a point. The helpers for contact, sound
// and sparkles serve the tasks' own files.
constexpr std::array praise_clips{"excellent.mp3", "you_have_got_skills.mp3", "you_are_very_telented.mp3", "great.mp3",
                                  "perfect.mp3"};

void preload_sounds() {
    audio().preload({"popup_open.mp3", "mini_particles.mp3", "Tornado_small.mp3"});
    audio().preload(praise_clips);
    audio().preload({"wonderful.mp3", "amazing.mp3", "well_done.mp3", "panel_come.mp3", "general_button3.mp3",
                     "water_out.mp3", "towel.mp3", "water_pouring.mp3", "button_tap.mp3", "Dustbin_jump.mp3", "win.mp3",
                     "wow.mp3"});
}

}  // namespace

// From back to front.
Pool_Cleaning::Pool_Cleaning() {
    show_top_banner(*this);
    preload_sounds();

    add_scenery();
    add_buttons();
    add_basin();
    add_furniture();
    add_ground_balls();
    add_rubbish();
    add_tubs_and_toys();
    add_net();
    add_slot_tools();
    hint_hand = add_sprite("hand.png", parking_place, {.anchor = Point{0.1, 0.95}});
    // Hidden, as only its box is wanted: contact_at moves it about to test for overlaps.
    contact_box = add_sprite("small_ball_1.png", parking_place, {.visible = false});
    add_storm();
    for (Repair& repair : repairs) add_repair_popup(repair);
    add_tile_popup();

    // While the stage is storm, touch_down falls to its default case and only the buttons respond.
    schedule_once(&Pool_Cleaning::Tornado_Strike, 1s);
    place_icon_ad(*this, {.point = {941, 683}});
}

void Pool_Cleaning::add_scenery() {
    add_sprite("pool_view_bg.png", screen_centre);
    add_sprite("pool_view_bg_up.png", {512, 81});
    add_sprites(*this, "cloud_%d.png", std::to_array<Point>({{235, 557}, {480, 634}, {771, 580}}));
}

void Pool_Cleaning::add_buttons() {
    level_button = add_sprite("level_butoon.png", {-197, 620});
    level_button->after(300ms, move_to({197, 620}, 500ms, Ease::back_in));
    more_games_button = add_sprite("more_games_butoon.png", {-70, 620});
    more_games_button->run(pulse(0.9, 500ms));
    more_games_button->after(600ms, move_to({70, 620}, 500ms, Ease::back_in));
}

// Runs before the stage switch, so the buttons work at every stage, and a touch on one still goes
// on to the stage's own task.
void Pool_Cleaning::press_buttons() {
    if (level_button->holds(touch_point)) ask_to_leave_with_music(*this);
    if (more_games_button->holds(touch_point)) {
        click_alone();
        Vintaro::showMoreApps();
    }
}

void Pool_Cleaning::key_released() {
    ask_to_leave(*this);
}

void Pool_Cleaning::touch_down(Point point) {
    touch_point = point;
    press_buttons();
    switch (stage) {
        case Stage::dustbin: return tap_dustbin();
        case Stage::rubbish: return pick_rubbish();
        case Stage::first_tub:
        case Stage::second_tub: return pick_dirty_toy();
        case Stage::net: return pick_net();
        case Stage::drain: return pull_plug();
        case Stage::towel: return pick_slot_tool(towel);
        case Stage::plug: return put_plug_back();
        case Stage::refill: return turn_on_shower();
        case Stage::mop: return pick_slot_tool(mop);
        case Stage::umbrella:
        case Stage::first_chair:
        case Stage::second_chair:
        case Stage::slide: return touch_repair(repair_of(stage));
        case Stage::cracked_tile: return tap_cracked_tile();
        // Two jobs share this stage: the tile's popup takes the touch while it is open, and the
        // clean toys take it otherwise.
        case Stage::tile_and_toys: return is_open(*tile_popup) ? pick_tile_tool() : pick_clean_toy();
        default: return;
    }
}

void Pool_Cleaning::touch_move(Point point) {
    touch_point = point;
    if (held_clutter) return stage == Stage::rubbish ? drag_rubbish() : drag_dirty_toy();
    if (net.thumb->is(Mark::in_use)) return fish();
    if (towel.thumb->is(Mark::in_use)) return wipe_basin();
    if (mop.thumb->is(Mark::in_use)) return mop_puddles();
    if (holding_part) return drag_part(repair_of(stage));
    if (held_toy) return drag_clean_toy();
    // Any move that finds nothing held above ends up here, whatever the stage, so work_on_tile has
    // to cope with no tile tool being in use.
    work_on_tile();
}

// The net, the cutter, the gun and the new tile stay where they are let go, and come to the next finger that moves.
void Pool_Cleaning::touch_up(Point) {
    if (held_clutter) release_clutter();
    if (towel.thumb->is(Mark::in_use)) release_slot_tool(towel);
    if (mop.thumb->is(Mark::in_use)) release_slot_tool(mop);
    if (holding_part) release_part(repair_of(stage));
    if (held_toy) release_clean_toy();
    if (remover.thumb->is(Mark::in_use)) release_remover();
}

// A thing with any mark but waiting is passed over even under the finger, which keeps a tapped
// shower thumb from being started twice.
bool Pool_Cleaning::is_touching(const Sprite& thing) const {
    return thing.is(Mark::waiting) && thing.holds(touch_point);
}

// One box serves all callers and is moved at each call, so callers add their tool's offset first.
// A mop held at (600, 500) works at (600 - 25, 500 - 138) = (575, 362).
Rect Pool_Cleaning::contact_at(Point working_end) {
    contact_box->position = working_end;
    return contact_box->box();
}

void Pool_Cleaning::Sound() {
    praise(praise_clips);
}

// The delay lets the praise follow the chime that sparkle plays at once in put_toy_back.
void Pool_Cleaning::praise_soon() {
    schedule_once(&Pool_Cleaning::Sound, 200ms);
}

void Pool_Cleaning::sparkle(Point at) {
    chime();
    burst(*this, "Done_sparkle.plist", at);
}

void Pool_Cleaning::click() {
    audio().play("general_button3.mp3");
}

void Pool_Cleaning::chime() {
    audio().play("mini_particles.mp3");
}

// A hop for joy, and two turns on the way to its place.
Action Pool_Cleaning::spin_into(Point from, Point place) {
    // The hop ends at from, so from should be where the thing already is; put_toy_back passes the
    // finger's place, to which the toy has just been moved.
    return jump_to(from, 300ms, {.height = 100}).then(move_to(place, 500ms).with(rotate_by(720, 500ms)));
}

}  // namespace sudsholm
