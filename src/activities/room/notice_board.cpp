// The dusty notice board opens large, and three layers of dust are rubbed off it.

#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

constexpr Point on_the_wall{131.61, 310.8};
constexpr double bar_step = 0.13;

}  // namespace

const Room_Cleaning::Duster Room_Cleaning::board_duster{
    .thumb = "popup_notice_board_duster_thumb.png",
    .in_use = "popup_notice_board_duster.png",
    .rub_sound = "duster_sound.mp3",
    .slot = {100, 188},
    .burst_scale = 1,
};

void Room_Cleaning::add_notice_board() {
    add_sprite("notice_board_bg.png", on_the_wall);
    notice_board_dust = add_sprite("notice_board_dust_bg.png", on_the_wall);
    board_popup = add_sprite("popup_notice_board.png", screen_centre, {.z = 1, .scale = 0});
    board_dust_layers =
        add_sprites(*this, "popup_notice_board_dust_%d.png", all_at<3>({511.1, 483.6}), {.z = 1, .scale = 0});
}

void Room_Cleaning::offer_notice_board() {
    enter(Stage::notice_board);
    for (Sprite* shadow : shelf_shadows) shadow->hide();
    walk_dog_out();
    hop_on(*hint_hand, {200, 335});
    invite_touch_after(6200ms);
}

void Room_Cleaning::touch_notice_board() {
    if (is_touching(*notice_board_dust)) return open_notice_board();
    pick_duster();
}

void Room_Cleaning::open_notice_board() {
    open_popup(*notice_board_dust, {board_popup, board_dust_layers[0], board_dust_layers[1], board_dust_layers[2]});
    bring_duster(board_duster, 1s);
    // It stays at this slant for the rest of the activity.
    hint_hand->rotation = 45;
    trace(*hint_hand, {130, 133}, {{430, 342}, {502, 560}, {600, 345}}, 1s);
    invite_touch_after(2200ms);
}

void Room_Cleaning::dust_notice_board() {
    wield(board_duster);
    if (tool->meets(*board_dust_layers[0])) {
        rub(board_duster, bar_step);
        fade_next_dust_layer();
    }
    if (!is_rubbed_clean()) return;
    notice_board_dust->hide();
    retire_duster(board_duster);
}

// The turn goes on across a lifted finger, so all three layers are gone when the bar is full.
void Room_Cleaning::fade_next_dust_layer() {
    Sprite& layer = *board_dust_layers[stage_counter];
    if (layer.opacity > 0) --layer.opacity;
    stage_counter = (stage_counter + 1) % static_cast<int>(board_dust_layers.size());
}

}  // namespace sudsholm
