// The bathroom as a whole: its set-up, its buttons, and the way from each touch to its task.

#include "activities/bathroom/bath_scene.h"

#include "activities/common/buttons.h"
#include "ads/vintaro.h"
#include "app/banner.h"

namespace sudsholm::bathroom {
namespace {

// Builds the room and turns touches into calls on the tasks. Each touch handler stores the
// finger's place in touch_point, which the tasks read instead of taking a parameter. A touch is
// offered to one task after another, and each decides by marks, popup scale or tool_stage whether
// it is meant. A thing goes from waiting to taken in take(), and the drag and release methods act
// only on what is taken.
void preload_sounds() {
    audio().preload({"amezing.mp3",           "awesome.mp3",      "wateradd.mp3",          "brush_brushing_hair.mp3",
                     "Button_Drop_Sound.mp3", "cheer.mp3",        "coloring_selected.mp3", "dog_happy.mp3",
                     "dropliqvid.mp3",        "fantastic.mp3",    "fill_up_bar.mp3",       "great.mp3",
                     "item_drop.mp3",         "Mop_clean.mp3",    "P010_dog.mp3",          "panel_come.mp3",
                     "perfect.mp3",           "pop_up_close.mp3", "pop_up_open.mp3",       "put_on_tray_metal.mp3",
                     "shower_water.mp3",      "soap_rubbing.mp3", "spa_shower.mp3",        "tool_back_to_place.mp3",
                     "tool_fly_back.mp3",     "touchbegin.mp3",   "touchend.mp3",          "touchobject.mp3",
                     "towel_face_clean.mp3",  "well_done.mp3",    "wonderful.mp3"});
}

}  // namespace

// The order of the calls is also the order of layers, so what is added later lies in front. The
// first hint comes last because show_hint() uses the hand sprites that add_hands() creates.
BathScene::BathScene() {
    preload_sounds();
    game_loop().assets().release_unused();
    show_top_banner(*this);

    add_sprite("bg.png", screen_centre);
    tub = add_sprite("bathroom_clean_up_bg_tub.png", {684.2, 323});
    basin = add_sprite("bg_wash_basin.png", {89.2, 258});
    add_sprite("bg_table.png", {712.1, 228});
    add_floor_dust();
    add_floor_items();
    add_dogs();
    add_floor_panel();
    // One page serves both popups. It is added before them so that it lies behind whichever is
    // open, and over the room.
    popup_back_page = add_sprite("basin_popup_back_page.png", screen_centre, {.visible = false});
    add_basin_popup();
    add_tub_popup();
    add_hands();
    add_buttons();
    place_icon_ad(*this, {.point = {949, 616}});

    handponinter(Step::hint_items);
}

void BathScene::add_buttons() {
    level_button = add_sprite("level_butoon.png", {-197, 48});
    more_games_button = add_sprite("more_games_butoon.png", {-70, 48});
    // Waits at x = 1200 until celebrate() slides it in to x = 963.
    next_button = add_sprite("next_butoon.png", {1200, 48});
    level_button->after(300ms, move_to({197, 48}, 500ms, Ease::back_in));
    more_games_button->after(600ms, move_to({70, 48}, 500ms, Ease::back_in));
    // A separate action, so the pulse runs beside the slide that starts after 600 ms.
    more_games_button->run(pulse(0.9, 300ms));
}

void BathScene::press_buttons() {
    if (level_button->holds(touch_point)) ask_to_leave_with_music(*this);
    if (more_games_button->holds(touch_point)) {
        click_alone();
        Vintaro::showMoreApps();
    }
    if (next_button->holds(touch_point)) {
        click_alone();
        go_on_from(Activity::bathroom);
    }
}

void BathScene::key_released() {
    ask_to_leave(*this);
}

// touch_point is set first, since everything below reads it. The touch that opens a popup cannot
// also take its plug: take_plug() wants the sheet at full scale, and it has only begun to grow.
void BathScene::touch_down(Point point) {
    touch_point = point;
    press_buttons();
    touch_tap();
    take_tool();
    take_plug(tub_popup);
    touch_basin();
    touch_tub();
    take_plug(basin_popup);
    take_items();
}

void BathScene::touch_move(Point point) {
    touch_point = point;
    if (is_tool_in_hand()) use_tool();
    drag_plug(tub_popup);
    drag_plug(basin_popup);
    drag_items();
}

void BathScene::touch_up(Point) {
    if (is_tool_in_hand()) release_tool();
    release_plug(tub_popup);
    release_plug(basin_popup);
    release_items();
}

// Called for each move while a tool is held, so one stroke of work is one move event. The mop and
// the tub-side brush share Stage::floor and are told apart by the address in tool. Stages without
// a case, such as basin_done, make further moves do nothing.
void BathScene::use_tool() {
    switch (tool_stage) {
        case Stage::floor: return tool == &mop ? mop_floor() : brush_tub_side();
        case Stage::basin_bottle: return squirt_soap(basin_popup);
        case Stage::basin_brush: return scrub(basin_popup);
        case Stage::basin_shower: return rinse(basin_popup);
        case Stage::tub_bottle: return squirt_soap(tub_popup);
        case Stage::tub_brush: return scrub(tub_popup);
        case Stage::tub_shower: return rinse(tub_popup);
        default: return;
    }
}

// A thing flying home is marked arriving, so it cannot be caught until it lands and waits again.
bool BathScene::can_take(const Sprite& thing) const {
    return thing.is(Mark::waiting) && thing.holds(touch_point);
}

void BathScene::take(Sprite& thing) {
    handponinter(Step::hide_hint);
    thing.mark(Mark::taken);
}

}  // namespace sudsholm::bathroom
