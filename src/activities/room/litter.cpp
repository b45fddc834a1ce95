// Litter is dragged into the dust bin, where it lands on a growing pile.

#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

// Piece i starts at homes[i]. litter_clutter() hands out the same table, so its order must stay
// that of the sprites.
constexpr auto homes = std::to_array<Point>({{477.75, 198},
                                             {524.62, 132},
                                             {387.61, 34.8},
                                             {259.61, 22.8},
                                             {660.73, 36},
                                             {278.54, 190.8},
                                             {422.76, 108},
                                             {760.79, 129.6}});

// Where the n-th piece dropped comes to rest, whichever piece it is.
constexpr auto pile =
    std::to_array<Point>({{166, 70}, {145, 74}, {164, 95}, {142, 105}, {175, 138}, {140, 130}, {178, 155}, {132, 162}});

Action tumble() {
    return tilt_to({360, 180}, 200ms).then(tilt_to({180, 360}, 200ms));
}

}  // namespace

void Room_Cleaning::add_litter() {
    litter = add_sprites(*this, "dust_bin_dust_iteam_%d.png", homes);
}

// The result only views the litter array and the table of homes, so it must not outlive the layer.
Room_Cleaning::Clutter Room_Cleaning::litter_clutter() const {
    return {litter, homes, "tools_picked.mp3", 1.15F};
}

void Room_Cleaning::start_animation() {
    enter(Stage::litter);
    after(200ms, sound("tools_move_sound.mp3"));
    // Takes the halves from x -345 and -344.1 to 155 and 155.9, next to the hidden drop_zone at x
    // 160.
    run_on({bin_back, bin_front}, move_by({500, 0}, 1s, Ease::back_out));
    run_on(litter, pulse(litter_clutter().pulse_scale, 1s));
    trace(*hint_hand, {570, 85}, {{225, 85}}, 1s);
    // The lock is on from the start and opens when the bin has finished its slide of 1 s.
    schedule_once(&Room_Cleaning::get_touch, 1s);
}

void Room_Cleaning::pick_litter() {
    if (pick(litter_clutter())) run_on({bin_back, bin_front}, rotate_through({3, 0, -3}, 500ms).forever());
}

void Room_Cleaning::drag_litter() {
    Sprite& piece = carry(litter_clutter());
    if (!piece.meets(*drop_zone)) return;
    // The rocking begun in pick_litter() has no end of its own, so a drop must stop it just as
    // release_litter() does.
    steady_bin();
    // enter() set the counter to 0, so the first piece goes to pile[0], {166, 70}, and the eighth
    // to pile[7], {132, 162}.
    put_away(piece, "item_dust.mp3", pile[stage_counter], {.height = 150});
    piece.run(tumble());
    if (all_marked(litter, Mark::done)) finish_task("cake_cream_tool_for_pa_final_1.plist");
}

void Room_Cleaning::release_litter() {
    steady_bin();
    snap_back(litter_clutter());
}

void Room_Cleaning::steady_bin() {
    for (Sprite* half : {bin_back, bin_front}) {
        half->stop_actions();
        // Rocking that is stopped midway leaves the bin tilted by up to 3 degrees.
        half->rotation = 0;
    }
}

}  // namespace sudsholm
