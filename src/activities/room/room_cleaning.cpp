// The room as a whole: its set-up, its buttons, and the way from each touch and each stage to its task.

#include "activities/room/room_cleaning.h"

#include "activities/common/buttons.h"
#include "activities/common/rewards.h"
#include "ads/vintaro.h"
#include "app/banner.h"

namespace sudsholm {
namespace {

// One list serves both preload_sounds() and rendomsound(), so a clip added here is also loaded
// ahead.
constexpr std::array praise_clips{"amezing.mp3", "awesome.mp3", "wonderful.mp3", "fantastic.mp3",
                                  "great.mp3",   "perfect.mp3", "well_done.mp3"};

// The order is the order in which the lights go dark, so a new light belongs at its place along
// the string.
constexpr auto light_places = std::to_array<Point>({{80, 579},
                                                    {89, 546},
                                                    {87, 511},
                                                    {100, 481},
                                                    {109, 458},
                                                    {117, 490},
                                                    {129, 526},
                                                    {146, 531},
                                                    {150, 500},
                                                    {171, 504},
                                                    {173, 529}});

// The dim page rests at level 1 and is raised to this one when a popup opens, over the room's
// things on lower levels.
constexpr int popup_z = 2;

void preload_sounds() {
    audio().preload(praise_clips);
    audio().preload({"tools_move_sound.mp3", "Puppy_Dog_Barking.mp3", "popup_close.mp3", "cheer.mp3", "particle.mp3",
                     "dog_smile.mp3", "panel_sound.mp3", "Button_Click_16.mp3", "tools_picked.mp3",
                     "item_pick_up_2.mp3", "popup_open.mp3", "vacuum_clean_back_to_place.mp3", "item_dust.mp3",
                     "gas_mask_put_on_face_2.mp3", "touch_4.mp3", "duster_sound.mp3", "powder.mp3",
                     "item_back_to_place_2.mp3"});
}

}  // namespace

// The sprite pointers have no starting value, so they must be set here before a touch or a
// scheduled step uses them. Touches stay locked meanwhile, and the stage stays at opening until
// start_animation() runs 400 ms later.
Room_Cleaning::Room_Cleaning() {
    show_top_banner(*this);
    preload_sounds();
    audio().stop_effects();

    add_sprite("kids_room_clean-up_bg.png", screen_centre);
    add_fairy_lights();
    add_floor_dust();
    add_shapes();
    add_pencils();
    dim_page = add_sprite("black_page.png", screen_centre, {.z = 1, .scale = 0});
    add_notice_board();
    add_shelf_toys();
    // The back is added before the toys and the litter, while the front gets level 2, so what is
    // dropped in can show between the halves.
    bin_back = add_sprite("dust_bin_back.png", {-345, 46}, {.anchor = Point{0.5, 0.1}});
    add_box_toys();
    add_litter();
    bin_front = add_sprite("dust_bin_up.png", {-344.1, 46.8}, {.z = 2, .anchor = Point{0.5, 0.1}});
    add_dogs();
    add_duster();
    add_buttons();
    hint_hand = add_sprite("hand.png", parking_place, {.z = button_z});
    // Serves only as an area to test against: drag_litter() asks whether the piece meets it.
    drop_zone = add_sprite("CloseSelected.png", {160, 180}, {.visible = false});

    schedule_once(&Room_Cleaning::start_animation, 400ms);
    place_icon_ad(*this, {.point = {944, 665}});
}

// A dark spot runs along the string.
void Room_Cleaning::add_fairy_lights() {
    constexpr Seconds wink = 100ms;
    for (int number = 1; Sprite * light : add_sprites(*this, "kids_room_clean-up_bg_light.png", light_places)) {
        const Seconds turn = number++ * wink;
        // Each round lasts 1300 ms for every light, so they keep step. Light 1 is dark from 100 to
        // 200 ms and light 11 from 1100 to 1200 ms. The last delay is 1200 ms less the turn, so
        // more than 12 lights would make it negative.
        light->run(delay(turn).then(vanish()).then(delay(wink)).then(appear()).then(delay(1200ms - turn)).forever());
    }
}

void Room_Cleaning::add_buttons() {
    level_button = add_sprite("level_butoon.png", {70, 627}, {.z = button_z});
    more_games_button = add_sprite("more_games_butoon.png", {200, 627}, {.z = button_z});
    // Stays at scale 0, and so out of use, until dust_floor() sets it pulsing at the end of the
    // last task.
    next_button = add_sprite("next_butoon.png", {330, 627}, {.z = button_z, .scale = 0});
    more_games_button->run(pulse(0.9, 300ms));
}

// Runs on each touch, before the lock is looked at, so the buttons also work while a stage is
// being set up. A hit does not end the touch, which still goes on to the stage.
void Room_Cleaning::press_buttons() {
    if (more_games_button->holds(touch_point)) {
        audio().stop_effects();
        audio().play("Button_Click_16.mp3");
        more_games_button->run(scale_to(0.9, 100ms).then(scale_to(1, 100ms)));
        Vintaro::showMoreApps();
    }
    if (level_button->holds(touch_point)) ask_to_leave_with_music(*this);
    // Even at scale 0 its box holds one point, which a mouse can hit.
    if (next_button->scale.x > 0 && next_button->holds(touch_point)) {
        audio().stop_effects();
        audio().play("Button_Click_16.mp3");
        go_on_from(Activity::room);
    }
}

void Room_Cleaning::key_released() {
    ask_to_leave(*this);
}

void Room_Cleaning::touch_down(Point point) {
    // Stored first, because the buttons, is_touching() and the drag methods read the point from
    // here and not from an argument.
    touch_point = point;
    press_buttons();
    if (touch_locked) return;
    switch (stage) {
        case Stage::litter: return pick_litter();
        case Stage::toy_box: return pick_box_toy();
        case Stage::shelf: return pick_shelf_toy();
        case Stage::notice_board: return touch_notice_board();
        case Stage::pencils: return touch_pencils();
        case Stage::pencil_box: return pick_pencil_box();
        case Stage::shapes: return touch_shapes();
        case Stage::floor_dust: return pick_duster();
        // The opening and the celebration have nothing to pick up.
        default: return;
    }
}

void Room_Cleaning::touch_move(Point point) {
    touch_point = point;
    // The lock is not asked here. A drag begins in take(), and a task that ends one midway must
    // clear dragging itself, or the next move would run its drag method again.
    if (!dragging) return;
    switch (stage) {
        case Stage::litter: return drag_litter();
        case Stage::toy_box: return drag_box_toy();
        case Stage::shelf: return drag_shelf_toy();
        case Stage::notice_board: return dust_notice_board();
        case Stage::pencils: return drag_pencil();
        case Stage::pencil_box: return drag_pencil_box();
        case Stage::shapes: return drag_shape();
        case Stage::floor_dust: return dust_floor();
        default: return;
    }
}

void Room_Cleaning::touch_up(Point) {
    // A thing that has reached its goal has already cleared dragging, so only one let go too early
    // is sent back.
    if (!dragging) return;
    switch (stage) {
        case Stage::litter: return release_litter();
        // Box and shelf toys go straight to snap_back(), whereas litter also has a rocking bin to
        // stop.
        case Stage::toy_box: return snap_back(box_clutter());
        case Stage::shelf: return snap_back(shelf_clutter());
        case Stage::notice_board: return release_duster(board_duster);
        case Stage::pencils: return release_pencil();
        case Stage::pencil_box: return release_pencil_box();
        case Stage::shapes: return release_shape();
        case Stage::floor_dust: return release_duster(floor_duster);
        default: return;
    }
}

void Room_Cleaning::Change_texture() {
    // The stage is still the finished one here, and it chooses what follows. Each task must
    // therefore schedule this before anything else changes the stage.
    switch (stage) {
        case Stage::litter: return offer_toy_box();
        case Stage::toy_box: return offer_shelf();
        case Stage::shelf: return offer_notice_board();
        case Stage::notice_board: return offer_pencils();
        // Stage::pencils has no case, because place_pencil() goes on to the box by itself once all
        // seven are in.
        case Stage::pencil_box: return offer_shapes();
        case Stage::shapes: return offer_floor_dust();
        case Stage::floor_dust: return celebrate();
        default: return;
    }
}

void Room_Cleaning::enter(Stage next) {
    stage = next;
    selected_item.reset();
    // The counter changes its meaning with the stage. A count of 3 left over from another task
    // would point past the three dust layers of the notice board.
    stage_counter = 0;
}

// The hint hand appears in the moment that touches work again.
void Room_Cleaning::invite_touch_after(Seconds wait) {
    // Locks at once, so nothing can be picked while the new stage moves into place. The wait
    // counts from this call, not from the end of those moves.
    touch_locked = true;
    hint_hand->after(wait, appear());
    schedule_once(&Room_Cleaning::get_touch, wait);
}

void Room_Cleaning::rendomsound() {
    praise(praise_clips);
}

void Room_Cleaning::sparkle(const char* particles, Point at, float particle_scale, Seconds duration) {
    // retire_duster() calls burst() directly for the star on the bar, and so does without the
    // sound played here.
    burst(*this, particles, at, {.z = particle_z, .scale = particle_scale, .duration = duration});
    audio().play("particle.mp3");
}

bool Room_Cleaning::is_touching(const Sprite& thing) const {
    // A thing marked as done no longer answers, even if it is still on the screen under the
    // finger.
    return thing.is(Mark::waiting) && thing.holds(touch_point);
}

void Room_Cleaning::take(const char* pick_sound) {
    // From here on, touch_move() and touch_up() reach the stage's own methods.
    dragging = true;
    audio().play(pick_sound);
    dismiss(*hint_hand);
}

void Room_Cleaning::let_go() {
    // The selection is left alone, so a caller that has one must clear it, as release_pencil()
    // does after reading it.
    dragging = false;
    audio().play("item_back_to_place_2.mp3");
}

// The parts grow over the dimmed room. Those that lay below the page's level are brought up over it.
void Room_Cleaning::open_popup(Sprite& spot, std::initializer_list<Node*> parts) {
    dismiss(*hint_hand);
    // close_popup() does not undo this mark, so each popup opens once.
    spot.mark(Mark::done);
    audio().play("popup_open.mp3");
    dim_page->set_z(popup_z);
    dim_page->run(scale_to(1, 1s, Ease::back_out));
    // A part at level 1, such as the back of the pencil cover, is raised to 2, while the front of
    // the cover keeps its 4.
    for (Node* part : parts) part->set_z(std::max(part->z(), popup_z));
    // The growth takes 1 s, and both the duster and the pencil tray wait that long before they
    // come in.
    run_on(parts, scale_to(1, 1s, Ease::back_out));
}

// The page and the parts shrink to nothing but keep their levels. At scale 0 they cover nothing in
// the room.
void Room_Cleaning::close_popup(std::initializer_list<Node*> parts) {
    audio().play("popup_close.mp3");
    dim_page->run(scale_to(0, 1s, Ease::back_in));
    run_on(parts, scale_to(0, 1s, Ease::back_in));
}

}  // namespace sudsholm
