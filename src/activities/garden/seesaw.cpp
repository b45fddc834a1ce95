// The broken seesaw is repaired in a popup: it is wiped, the break is glued, and the lost seat is fitted.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// The popup waits here at scale 0, and close_seesaw() passes the same point to close_popup(), so
// both uses must keep to one value.
constexpr Point popup_origin{250, -250.6};
constexpr Point glue_home{737.35, 196.8};
constexpr float glue_depth = -400;
constexpr Point top_of_break{539.04, 362.4};
constexpr Point foot_of_break{548.96, 321.6};
constexpr Point seat_home{713.01, 220.8};
constexpr Point seat_place{358.76, 348};

}  // namespace

void Garden_Clean_View::add_seesaw() {
    // Three sprites make up the broken seesaw on the lawn. The mended one is added hidden, and
    // show_whole_seesaw() swaps them.
    seesaw_icon = add_sprite("garden_popup_seasow_cut.png", {921.24, 126});
    loose_seat = add_sprite("_garden_seasow_cut.png", {626.48, 39.6});
    icon_dust = add_sprite("garden_popup_seasow_dust.png", {905.92, 128.4});
    garden_seesaw = add_sprite("garden_popup_seasow_full.png", {813.07, 91.2}, {.visible = false});
}

void Garden_Clean_View::add_seesaw_popup() {
    seesaw_popup = add<Sheet>(popup_origin, {.scale = 0});
    seesaw_popup->add_sprite("_garden_seasow_popup.png", screen_centre);
    broken_seesaw = seesaw_popup->add_sprite("garden_popup_seasow_cut.png", {649.01, 421.2});
    seat_slot = seesaw_popup->add_sprite("garden_popup_seasow_shadow.png", {367.77, 344.4});
    seesaw_dust = seesaw_popup->add_sprite("garden_popup_seasow_dust.png", {649.01, 418.8});
    // What waits below the popup is hidden until its turn, or it would show while the popup zooms.
    seat = seesaw_popup->add_sprite("_garden_seasow_cut.png", {seat_home.x, -500}, {.visible = false});
    whole_seesaw = seesaw_popup->add_sprite("garden_popup_seasow_full.png", {539.04, 379.2}, {.visible = false});
    glue = seesaw_popup->add_sprite("_garden_seasow_tube.png", {glue_home.x, -200}, {.visible = false});
    // The line is transparent rather than hidden, because drag_glue() brings it out with a fade.
    // It is already the mark that the tube is tested against.
    glue_line = seesaw_popup->add_sprite("_garden_seasow_tube_kine_line1.png", {474.14, 370.8}, {.opacity = 0});
}

void Garden_Clean_View::offer_seesaw() {
    stage = Stage::seesaw_offered;
    hand_hint();
}

void Garden_Clean_View::tap_seesaw() {
    if (!seesaw_icon->holds(touch_point)) return;
    audio().play("scale_up.mp3");
    open_popup(*seesaw_popup);
}

// Runs when the popup has opened. The towel and its thumb are the ones that wiped the slide, so
// their z is set anew here before the bar is brought in, this time on the left.
void Garden_Clean_View::start_wiping_seesaw() {
    bar_frame->set_z(front_z);
    towel_thumb->set_z(tool_z);
    towel->set_z(tool_z);
    hint_hand->set_z(hint_z);
    bring_bar(wiping(seesaw_dust, left_side, "star.plist"));
}

void Garden_Clean_View::offer_glue() {
    stage = Stage::glue_offered;
    cue(Cue::flies_in, 200ms);
    // The stage is already glue_offered, so the tube can be taken while it still flies up from y
    // -200 to 196.8. The reminder waits until it has landed.
    glue->run(appear().then(move_to(glue_home, 500ms, Ease::back_in)).then(remind()));
}

// Once the glue or the seat is held, the hand shows where it goes.
void Garden_Clean_View::take_repair_piece(Sprite& piece) {
    // take() moves the stage on by one, from glue_offered to glue_held or from seat_offered to
    // seat_held, so one method serves both pieces. A touch that misses changes nothing.
    if (take(piece, "item_selection_1.mp3")) hand_hint();
}

void Garden_Clean_View::drag_glue() {
    glue->position = touch_point;
    if (!glue->meets(*glue_line)) return;
    // From here on touch_move() and touch_up() have no case for the stage, so the finger can
    // neither drag the tube off its path nor send it home.
    stage = Stage::gluing;
    dismiss(*hint_hand);
    audio().loop("rubbing_lotion.mp3");
    glue_line->after(100ms, fade_in(2500ms));
    // The tube starts at the top, which is why its path begins with the foot. The next step hangs
    // on the end of this path, not on the fade of the line.
    glue->position = top_of_break;
    glue->after(
        100ms,
        move_through({foot_of_break, top_of_break, foot_of_break, top_of_break, foot_of_break}, 500ms).then(go_on()));
}

void Garden_Clean_View::release_glue() {
    put_back(*glue, move_to(glue_home, 300ms));
}

void Garden_Clean_View::finish_gluing() {
    stage = Stage::glue_leaving;
    audio().stop_effects();
    praise_after();
    cue(Cue::flies_in, 700ms);
    scatter_stars("dressblink-ipad.plist", 600ms);
    // The tube needs 300 ms to its home and 500 ms down to glue_depth; then go_on() leads to
    // offer_seat().
    send_off(*glue, glue_home, 300ms, glue_depth);
}

void Garden_Clean_View::offer_seat() {
    stage = Stage::seat_offered;
    cue(Cue::flies_in, 300ms);
    seat->run(appear().then(move_to(seat_home, 500ms)).then(remind()));
}

void Garden_Clean_View::drag_seat() {
    seat->position = touch_point;
    if (!seat->meets(*seat_slot)) return;
    stage = Stage::seat_settling;
    dismiss(*hint_hand);
    audio().play("gate_close.mp3");
    praise_after(1370ms);
    seat_slot->hide();
    glue_line->hide();
    seat->rotation = -9;
    seat->position = seat_place;
    // The seat already stands at seat_place, so the jump to the same point makes it hop on the
    // spot.
    seat->run(jump_to(seat_place, 1s, {.height = 20, .count = 2}).then(go_on()));
}

void Garden_Clean_View::release_seat() {
    put_back(*seat, move_to(seat_home, 300ms));
}

void Garden_Clean_View::show_whole_seesaw() {
    stage = Stage::seesaw_hopping;
    // The pieces on the lawn are swapped together with those in the popup, so the mended seesaw is
    // there once the popup closes. The slot and the glue line were hidden by drag_seat().
    for (Sprite* piece : {seat, broken_seesaw, seesaw_icon, loose_seat, icon_dust}) piece->hide();
    whole_seesaw->show();
    garden_seesaw->show();
    scatter_stars("star.plist", 600ms);
    cue(Cue::repaired, 600ms);
    whole_seesaw->run(jump_to(whole_seesaw->position, 1s, {.height = 10, .count = 2}).then(go_on()));
}

void Garden_Clean_View::close_seesaw() {
    close_popup(*seesaw_popup, popup_origin);
}

}  // namespace sudsholm
