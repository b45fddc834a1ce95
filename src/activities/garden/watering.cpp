// The watering can is held over each sown spot, in any order, and a seedling comes up there.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// Where things are while a spot is being watered.
struct Watering {
    Point can;
    Point spray;
};

// The index is that of the spot: drag_can() uses one number for waterings, flower_spots,
// bed_flowers and seeds, so all must keep the same order.
constexpr auto waterings = std::to_array<Watering>({
    {{58.59, 505.2}, {111.77, 399.6}},
    {{251.49, 518.4}, {296.56, 406.8}},
    {{429.97, 516}, {477.75, 408}},
    {{615.66, 517.2}, {668.85, 403.2}},
    {{767.1, 523.2}, {817.58, 412.8}},
});

constexpr Point can_home{361.46, 112.8};
constexpr float can_depth = -500;
constexpr float upright = -30;
constexpr float pouring = 40;
// Offset from the can to its contact box. With the finger at {300, 400}, hold() puts the box at
// {399, 389}, and it is the box, not the can, that must meet a spot.
constexpr Point rose{99, -11};
constexpr float reach = 0.9F;

Action way_home() {
    return move_to(can_home, 300ms, Ease::back_in);
}

}  // namespace

void Garden_Clean_View::add_watering_can() {
    watering_can =
        bed_popup->add_sprite("garden_big_bg_shower.png", {173.97, can_depth}, {.rotation = upright, .visible = false});
}

void Garden_Clean_View::offer_can() {
    stage = Stage::can_offered;
    cue(Cue::flies_in, 200ms);
    watering_can->run(appear().then(move_to(can_home, 500ms, Ease::back_out)).then(hint()).then(remind()));
}

void Garden_Clean_View::take_can() {
    // The angle is set after take(), because steady() in there turns the can to 0.
    if (take(*watering_can, "lamp.mp3")) watering_can->rotation = upright;
}

void Garden_Clean_View::drag_can() {
    hold(*watering_can, rose, reach);
    const auto spot = target_of(*contact_box, flower_spots);
    if (!spot) return;
    stage = Stage::watering;
    dismiss(*hint_hand);
    audio().loop("shower.mp3");
    burst(*this, "side_shower_garden_cleaning.plist", waterings[*spot].spray, {.duration = 2500ms});
    watering_can->rotation = pouring;
    watering_can->position = waterings[*spot].can;
    bed_flowers[*spot]->run(scale_to(0.3, 1s));
    seeds[*spot]->run(scale_to(0, 1s));
    // target_of() passes over a spot that no longer waits, so a spot cannot be watered twice.
    flower_spots[*spot]->mark(Mark::done);
    // The wait of 3 s outlasts the spray of 2500 ms and both scalings of 1 s. The spot, not the
    // can, carries the next step.
    flower_spots[*spot]->after(3s, vanish().then(go_on()));
}

void Garden_Clean_View::release_can() {
    audio().stop_effects();
    put_back(*watering_can, way_home());
}

void Garden_Clean_View::count_watered_spot() {
    audio().stop_effects();
    praise_after();
    watering_can->rotation = upright;
    if (all_marked(flower_spots, Mark::done)) {
        stage = Stage::can_leaving;
        cue(Cue::flies_in, 500ms);
        scatter_stars("first_star_h.plist");
        send_off(*watering_can, can_home, 500ms, can_depth);
    } else {
        // The can is on offer before it flies home, so it can be taken again on the way.
        stage = Stage::can_offered;
        watering_can->run(way_home().then(remind()));
    }
}

}  // namespace sudsholm
