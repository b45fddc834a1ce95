// The flower bed opens as a popup, where its weeds and rubbish go into the bin before anything is planted.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// The openers take pictures 1 to 3 and the popup's rubbish 1 to 5, so what stands on the closed
// bed is met again inside.
constexpr const char* rubbish_pictures = "_garden_big_bg_dustbin_iteam_%d.png";
constexpr auto shadow_places = std::to_array<Point>({{339.83, 369.6}, {477.75, 375.6}, {646.31, 378}});
constexpr auto opener_places = std::to_array<Point>({{323.61, 372}, {504.79, 368.4}, {662.54, 380.4}});
// The index of a piece is also the index of its home, which is how a piece let go finds its way
// back. There must be as many homes as bed_spots, since both fill arrays of the same size.
constexpr auto homes =
    std::to_array<Point>({{143.07, 260.4}, {353.1, 260.4}, {536.08, 260.4}, {709.24, 260.4}, {899.35, 260.4}});
// Anchored at its foot, a weed sways about the place where it grows.
constexpr Look rooted{.anchor = Point{0.6, 0}};
// The popup grows from here and shrinks back to here, but while open it lies at the origin.
constexpr Point popup_origin{50, 100.6};
// A dragged piece shows over the bin, which is outside the popup, and its dust over the piece.
constexpr int lifted_global_z = 1;
constexpr int dust_global_z = 20;

}  // namespace

void Garden_Clean_View::add_flower_bed() {
    bed_shadows = add_sprites(*this, "garden_flower_shadow.png", shadow_places, rooted);
    bed_openers = add_sprites(*this, rubbish_pictures, opener_places, rooted);
}

void Garden_Clean_View::add_bed_popup() {
    bed_popup = add<Sheet>(popup_origin, {.scale = 0});
    bed_popup->add_sprite("_garden_flower_big_bg.png", screen_centre);
    flower_spots = add_sprites(*bed_popup, "garden_big_bg_flower_shadow.png", bed_spots);
    planting_holes = add_sprites(*bed_popup, "garden_big_bg_flower_dig.png", bed_spots, {.opacity = 0});
    bed_rubbish = add_sprites(*bed_popup, rubbish_pictures, homes, rooted);
    add_trowel();
    add_seeds();
    add_bed_flowers();
    add_watering_can();
    add_clock();
}

// The stage is set first because hand_hint chooses its hint by the present stage.
void Garden_Clean_View::offer_bed() {
    stage = Stage::bed_offered;
    run_on(bed_openers, sway());
    hand_hint();
}

void Garden_Clean_View::tap_bed() {
    if (!first_under(touch_point, bed_openers, Mark::waiting)) return;
    audio().play("pop_up_open.mp3");
    for (Sprite* opener : bed_openers) dismiss(*opener);
    // The popup covers the whole screen, and the buttons still take touches.
    for (Sprite* button : {more_games_button, level_button}) button->set_z(front_z);
    open_popup(*bed_popup);
}

void Garden_Clean_View::offer_bed_rubbish() {
    stage = Stage::bed_rubbish_offered;
    audio().play("credit.mp3");
    bin_pointer->set_z(front_z);
    bin->set_z(front_z);
    bin->scale = 0.7;
    bin->run(move_to({121.69, 91.2}, 500ms, Ease::back_out));
    // The unseen box is moved to the mouth of the bin at its new place and size. It is there at
    // once, while the bin still needs 500 ms to arrive.
    contact_box->position = {143.32, 207.6};
    contact_box->scale = 0.8;
    run_on(bed_rubbish, sway());
    hand_hint();
}

void Garden_Clean_View::pick_bed_rubbish() {
    if (!pick_from(bed_rubbish)) return;
    dismiss(*hint_hand);
    point_at_bin({173.97, 240.4});
}

void Garden_Clean_View::drag_bed_rubbish() {
    if (!held_piece) return;
    Sprite& piece = *bed_rubbish[*held_piece];
    // The open popup lies at the origin in full size, so the touch point can serve as a place
    // inside it without conversion.
    piece.position = touch_point;
    piece.global_z = lifted_global_z;
    if (!piece.meets(*contact_box)) return;
    audio().play("close_popup.mp3");
    drop_rubbish(piece, dust_global_z);
    dismiss(*bin_pointer);
    // A motion still running would pull the piece away from the mouth of the bin while it shrinks.
    piece.stop_actions();
    piece.position = {148.73, 247.2};
    // go_on is called 600 ms after the drop, when the piece has shrunk away and a short pause has
    // passed.
    piece.run(zoom_to(0, {137.01, 140}, 500ms).then(delay(100ms)).then(go_on()));
}

void Garden_Clean_View::release_bed_rubbish() {
    if (held_piece) fly_home(*bed_rubbish[*held_piece], move_to(homes[*held_piece], 500ms));
}

// Called after each piece that lands in the bin. While some remain, the stage goes back to the
// offer, so that the next one can be picked.
void Garden_Clean_View::count_bed_rubbish() {
    praise_after();
    if (all_marked(bed_rubbish, Mark::done)) {
        // Set before the bin leaves, so that the go_on at the end of its way starts from this
        // stage.
        stage = Stage::bed_bin_leaving;
        finish_binning(go_on());
    } else {
        stage = Stage::bed_rubbish_offered;
    }
}

void Garden_Clean_View::close_bed() {
    audio().play("scale_up.mp3");
    close_popup(*bed_popup, popup_origin);
}

}  // namespace sudsholm
