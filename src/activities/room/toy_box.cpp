// The full bin slides out and comes back as a toy box, and four toys are dragged into it.

#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

// Turns the bin into a toy box and then lets the toys be carried to it. offer_toy_box sets the
// scene and holds touch back until the hint shows; after that, picking and dragging work on the
// same bundle from box_clutter, and the task ends when the last toy is in.
constexpr auto homes = std::to_array<Point>({{705.8, 163.2}, {565.18, 200.4}, {408.34, 193.2}, {523.72, 64.8}});
constexpr Point inside_box{168, 160};

// The picture changes first, while the sprite is still where slide_out left it, so the bin leaves
// and the box arrives.
Action return_as(const char* picture, Point place) {
    return change_picture(picture).then(move_to(place, 1s, Ease::back_out));
}

}  // namespace

void Room_Cleaning::add_box_toys() {
    box_toys = add_sprites(*this, "toy_box_toy_%d.png", homes);
}

Room_Cleaning::Clutter Room_Cleaning::box_clutter() const {
    return {box_toys, homes, "item_pick_up_2.mp3", 1.1F};
}

void Room_Cleaning::offer_toy_box() {
    enter(Stage::toy_box);
    run_on(litter, slide_out());
    bin_back->run(slide_out().then(return_as("toy_box_back.png", {155.9, 46.8})));
    bin_front->run(slide_out().then(return_as("toy_box_up.png", {155, 46})));
    after(1200ms, sound("tools_move_sound.mp3"));
    run_on(box_toys, delay(2s).then(pulse(box_clutter().pulse_scale, 1s)));

    trace(*hint_hand, {620, 171}, {{225, 135}}, 1s);
    // The hint appears at 2 s, as the toys begin to pulse, and touch follows at 2.1 s.
    hint_hand->after(2s, appear());
    schedule_once(&Room_Cleaning::get_touch, 2100ms);
}

void Room_Cleaning::pick_box_toy() {
    pick(box_clutter());
}

void Room_Cleaning::drag_box_toy() {
    Sprite& toy = carry(box_clutter());
    // One drop zone serves all the toys, and each of them hops to the same point inside the box.
    if (!toy.meets(*drop_zone)) return;
    put_away(toy, "gas_mask_put_on_face_2.mp3", inside_box, {.height = 150});
    if (all_marked(box_toys, Mark::done)) finish_task("hair_pa.plist");
}

}  // namespace sudsholm
