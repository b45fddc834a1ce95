// The balls that the storm threw into the water are fished out with a net.

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

// Lets the finger carry a net that gathers five of the ten balls, then sends it off and hints at
// the drain plug. Picking the icon marks it in use, and while that mark holds, touch_move passes
// moves on to fish. Ground ball and net ball of the same index are a pair: a catch takes the first
// away and shows the second in the net.
constexpr auto ball_places = std::to_array<Point>({{981, 191},
                                                   {983, 307},
                                                   {383, 79},
                                                   {259, 143},
                                                   {117, 168},
                                                   {600, 83},
                                                   {474, 94},
                                                   {221, 102},
                                                   {944, 162},
                                                   {709, 100}});
constexpr Point icon_place{115, 100};
constexpr Point icon_away{-115, 100};

// From the middle of the net.
constexpr Point hoop{84, 20};
constexpr auto places_in_net = std::to_array<Point>({{46, 62}, {44, 18}, {75, -23}, {106, 19}, {135, 25}});

}  // namespace

void Pool_Cleaning::add_ground_balls() {
    ground_balls = add_sprites(*this, "small_ball_%d.png", ball_places);
}

void Pool_Cleaning::add_net() {
    net.thumb = add_sprite("pool_view_ball_net_icon.png", icon_away);
    net_balls = add_sprites(*this, "small_ball_%d.png", all_at<5>(parking_place), {.visible = false});
    net.in_use = add_sprite("pool_view_ball_net_us.png", far_away);
}

void Pool_Cleaning::offer_net() {
    stage = Stage::net;
    net.thumb->after(1500ms, move_to(icon_place, 500ms, Ease::back_in));
}

void Pool_Cleaning::pick_net() {
    if (!net.thumb->holds(touch_point)) return;
    click();
    net.thumb->mark(Mark::in_use);
    net.thumb->after(1500ms, move_to(icon_away, 500ms, Ease::back_out));
    carry_net();
}

void Pool_Cleaning::carry_net() {
    net.hold_at(touch_point);
    // Balls still hidden move along too, so that each is already in its place when fish shows it.
    for (std::size_t i = 0; i < net_balls.size(); ++i) net_balls[i]->position = touch_point + places_in_net[i];
}

void Pool_Cleaning::fish() {
    carry_net();
    // With the finger at (500, 300) the contact box goes to (584, 320).
    const Rect contact = contact_at(touch_point + hoop);
    // The bound is the net's five balls, so the ground balls at index 5 to 9 are not tested.
    for (std::size_t i = 0; i < net_balls.size(); ++i) {
        if (!contact.meets(ground_balls[i]->box())) continue;
        chime();
        // Out of reach, it cannot be met again, so balls_caught counts it once.
        ground_balls[i]->position = far_away;
        net_balls[i]->show();
        if (++balls_caught == std::ssize(net_balls)) finish_fishing();
    }
}

void Pool_Cleaning::finish_fishing() {
    stage = Stage::drain;
    // This stops touch_move from calling fish, whose carry_net would pull the net back to the
    // finger as it flies off.
    net.thumb->mark(Mark::done);
    audio().play("well_done.mp3");
    sparkle(touch_point);
    net.in_use->run(move_to({off_to_the_right, touch_point.y}, 500ms, Ease::back_in));
    run_on(net_balls, move_by({off_to_the_right, 0}, 500ms, Ease::back_in));
    hint_after(1s, tap_hint(drain_plug->position));
}

}  // namespace sudsholm
