// The trowel digs five planting holes in the flower bed, in any order.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// Where things are while a hole is being dug.
struct Digging {
    // Where the dust bursts out.
    Point earth;
    // Where the trowel is put for the digging, whatever point the touch had reached.
    Point trowel;
};

// In the order of hole_marks and planting_holes, since one index picks from all three.
constexpr auto diggings = std::to_array<Digging>({
    {{158.65, 262.8}, {202.82, 313.2}},
    {{329.01, 274.8}, {374.08, 326.4}},
    {{519.21, 262.8}, {566.99, 306}},
    {{729.24, 271.2}, {777.92, 312}},
    {{870.76, 273.6}, {922.14, 325.2}},
});

constexpr Point trowel_home{134.31, 96};
constexpr float trowel_depth = -500;

}  // namespace

void Garden_Clean_View::add_trowel() {
    hole_marks = add_sprites(*bed_popup, "garden_send_dig_marck.png", bed_spots, {.scale = 0, .visible = false});
    trowel = bed_popup->add_sprite("garden_big_bg_dig_tool.png", {trowel_home.x, -900}, {.visible = false});
}

// Unlike the spade, the trowel gets no hint(): hint_paths has no row for this stage, so the wobble
// is the whole invitation.
void Garden_Clean_View::offer_trowel() {
    stage = Stage::trowel_offered;
    cue(Cue::flies_in, 500ms);
    trowel->run(appear().then(move_to(trowel_home, 1s, Ease::back_out)).then(remind()));
}

void Garden_Clean_View::take_trowel() {
    if (take(*trowel, "sfx_heart.mp3")) show_waiting(hole_marks, 1.2F, 1.1F);
}

void Garden_Clean_View::drag_trowel() {
    trowel->position = touch_point;
    // The trowel itself is tested against the marks, without the contact box that the spade needs.
    const auto spot = target_of(*trowel, hole_marks);
    if (!spot) return;
    stage = Stage::digging;
    clear(*hole_marks[*spot]);
    // This sound loops until count_dug_hole() stops it.
    audio().loop("p6_leaf_shake1.mp3");
    burst(*this, "dust_new.plist", diggings[*spot].earth, {.z = earth_z, .duration = 1100ms});
    trowel->position = diggings[*spot].trowel;
    trowel->after(100ms, rotate_through({20, -20, 20, -20}, 300ms));
    // The hole carries go_on(). It fades in from 100ms to 1.6s, by when the 1.1s of dust is over.
    planting_holes[*spot]->after(100ms, fade_in(1500ms).then(go_on()));
}

void Garden_Clean_View::release_trowel() {
    put_back(*trowel, move_to(trowel_home, 1s, Ease::back_out));
}

void Garden_Clean_View::count_dug_hole() {
    audio().stop_effects();
    praise_after();
    // The digging motion ends at -20 degrees, so the trowel is steadied before it flies home or
    // leaves.
    steady(*trowel);
    // Four dug holes bring the trowel back for another; the fifth ends the digging.
    if (all_marked(hole_marks, Mark::gone)) {
        stage = Stage::packet_coming;
        audio().play("change_background_button.mp3");
        scatter_stars("star_blink_star.plist");
        send_off(*trowel, trowel_home, 300ms, trowel_depth);
    } else {
        stage = Stage::trowel_offered;
        trowel->run(move_to(trowel_home, 300ms, Ease::back_out).then(remind()));
    }
}

}  // namespace sudsholm
