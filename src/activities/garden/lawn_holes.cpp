// Four holes in the lawn are filled, in any order, each with a spadeful of earth from the wheelbarrow.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// Runs the filling of the lawn holes: the wheelbarrow slides in, the spade is offered, and each
// time it is dragged onto a marked hole a clod drops in and the hole vanishes. One index links
// places, fillings, lawn_holes and lawn_marks, so their order must agree. The marks keep the
// progress: while one is left, count_filled_hole() offers the spade again, and otherwise it sends
// the spade away.
constexpr auto places = std::to_array<Point>({{686.87, 304.8}, {924.85, 192}, {513.8, 220.8}, {588.62, 66}});

// Where things are while a hole is being filled.
struct Filling {
    Point puff;
    Point clod;
    Point spade;
};

constexpr auto fillings = std::to_array<Filling>({
    {{690.48, 306}, {714.82, 375.6}, {732.85, 390}},
    {{923.94, 205.2}, {952.79, 290.4}, {972.62, 306}},
    {{530.03, 226.8}, {542.65, 296.4}, {557.07, 308.4}},
    {{583.21, 76.8}, {621.97, 132}, {640.9, 142.8}},
});

constexpr const char* empty_spade = "garden_send_dig_tool_1.png";
constexpr const char* loaded_spade = "garden_send_dig_tool_2.png";
constexpr Point spade_home{359.66, 171.6};
// The height from which the spade rises and to which it is sent off, straight below or above its
// home.
constexpr float spade_depth = -400;
constexpr Point blade{-11, -11};
constexpr float reach = 0.2F;
constexpr float barrow_row = 124.8F;

}  // namespace

void Garden_Clean_View::add_lawn_holes() {
    lawn_holes = add_sprites(*this, "garden_send_dig_%d.png", places);
    lawn_marks = add_sprites(*this, "garden_send_dig_marck.png", places, {.visible = false});
}

void Garden_Clean_View::add_lawn_hole_tools() {
    barrow = add_sprite("garden_send_dig_tool.png", {-400, barrow_row});
    spade = add_sprite(empty_spade, {spade_home.x, spade_depth});
    clod = add_sprite("garden_send_dig_tool_cut.png", {722.93, -400});
}

void Garden_Clean_View::bring_barrow() {
    stage = Stage::barrow_coming;
    cue(Cue::flies_in, 500ms);
    barrow->run(move_to({282.14, barrow_row}, 1s, Ease::back_out).then(go_on()));
}

void Garden_Clean_View::offer_spade() {
    stage = Stage::spade_offered;
    cue(Cue::flies_in, 600ms);
    // remind() just starts the endless wobble and returns, so hint() still gets its turn after it.
    spade->run(move_to(spade_home, 1s, Ease::back_out).then(remind()).then(hint()));
}

void Garden_Clean_View::take_spade() {
    if (!take(*spade, "sfx_heart.mp3")) return;
    dismiss(*hint_hand);
    spade->set_picture(loaded_spade);
    show_waiting(lawn_marks, 1.1F, 1);
}

void Garden_Clean_View::drag_spade() {
    hold(*spade, blade, reach);
    // The result is an optional index, so hole 0 counts as a hit like the others.
    if (const auto hole = target_of(*contact_box, lawn_marks)) fill_hole(*hole);
}

// The spade tips for 500ms and is then shown empty, just as the clod appears. The clod travels for
// another 500ms, and at 1s the hole vanishes as the clod arrives.
void Garden_Clean_View::fill_hole(int hole) {
    const Filling& filling = fillings[hole];
    stage = Stage::filling_hole;
    clear(*lawn_marks[hole]);
    audio().play("fill_up_bar.mp3");
    cue(Cue::earth_lands, 700ms);
    burst(*this, "clean.plist", filling.puff, {.z = earth_z, .scale = 0.6, .duration = 500ms});
    spade->position = filling.spade;
    spade->run(rotate_to(-30, 500ms).then(change_picture(empty_spade)).then(rotate_to(0, 100ms)));
    clod->position = filling.clod;
    clod->after(500ms, appear().then(move_to(places[hole], 500ms)).then(vanish()));
    // The hole carries go_on(), so the count starts when the hole has gone and not when the spade
    // is upright again.
    lawn_holes[hole]->after(1s, vanish().then(go_on()));
}

void Garden_Clean_View::release_spade() {
    // The spade flies back loaded and is emptied at home; take_spade() loads it again.
    put_back(*spade, move_to(spade_home, 500ms).then(change_picture(empty_spade)));
}

void Garden_Clean_View::count_filled_hole() {
    praise_after(100ms);
    if (all_marked(lawn_marks, Mark::gone)) {
        stage = Stage::spade_leaving;
        scatter_stars("dressblink-ipad.plist");
        send_off(*spade, spade_home, 500ms, spade_depth);
    } else {
        stage = Stage::spade_offered;
        // No hint() here: after the first offer the wobble alone shows that the spade is wanted
        // again.
        spade->run(move_to(spade_home, 500ms, Ease::back_in).then(remind()));
    }
}

void Garden_Clean_View::send_barrow_off() {
    stage = Stage::barrow_leaving;
    cue(Cue::flies_in, 600ms);
    barrow->run(move_to({-500, barrow_row}, 1s, Ease::back_in).then(go_on()));
}

}  // namespace sudsholm
