// The drawer is pulled out, filled with washing powder, and pushed in again.

#include "activities/common/rewards.h"
#include "activities/laundry/washing/washing_machine_view.h"

namespace sudsholm {
namespace {

constexpr Point powder_home{701, 289};
constexpr Point pouring_place{551, 658};
constexpr Point spout{481, 671};
constexpr Seconds pouring_time = 1s;

// The powder falls in front of its box and into the drawer.
constexpr int falling_powder_global_z = 12;
// Above the falling powder's 12, so the stream disappears behind the drawer; the hands at 14 stay
// above both.
constexpr int open_drawer_global_z = 13;
constexpr int hand_global_z = 14;

}  // namespace

void Washing_Machine_View::add_powder_box() {
    powder_box = add_sprite("washing_mastion_powder.png", powder_home);
}

void Washing_Machine_View::add_open_drawer() {
    open_drawer =
        add_sprite("washing_mastion_open_box.png", {468, 551}, {.global_z = open_drawer_global_z, .visible = false});
    powder_hint = add_mirrored_hand(parking_place, {.global_z = hand_global_z});
    drawer_hint = add_tapping_hand({344, 508}, {.global_z = hand_global_z});
}

void Washing_Machine_View::touch_powder_things(Point point) {
    // The open drawer is a sprite of the scene, the closed one a part of the machine, so each
    // needs its own hit test.
    const bool on_drawer = open_drawer->visible ? open_drawer->holds(point) : is_on_machine_part(*closed_drawer, point);
    if (drawer_hint->visible && on_drawer) slide_drawer();
    // The hint is dismissed at the pouring, not at the pick-up, so a box that was let go can be
    // picked up again, while one that has poured can't.
    if (powder_hint->visible && powder_box->holds(point)) {
        pick_up(*powder_box);
        holding = Holding::powder;
    }
}

void Washing_Machine_View::slide_drawer() {
    audio().play(click);
    drawer_hint->hide();
    // One of the two is visible at a time, beginning with the closed one, so the swap opens or
    // closes the drawer. The first slide leads on to the powder, the second to the switch.
    std::swap(open_drawer->visible, closed_drawer->visible);
    if (open_drawer->visible) {
        schedule_once(&Washing_Machine_View::Power_Use_Arrow_Show_Method, 300ms);
    } else {
        on_off_hint->after(300ms, appear());
    }
}

void Washing_Machine_View::Power_Use_Arrow_Show_Method() {
    powder_box->global_z = powder_global_z;
    show_the_way(*powder_hint, {{643, 222}, {413, 509}});
}

void Washing_Machine_View::drag_powder(Point point) {
    powder_box->position = point;
    if (powder_box->meets(*open_drawer)) pour_powder();
}

void Washing_Machine_View::pour_powder() {
    audio().play("washing_powder.mp3");
    // With nothing held, later moves no longer drag the box and lifting the finger doesn't snap it
    // back.
    holding = Holding::nothing;
    dismiss(*powder_hint);
    powder_box->position = pouring_place;
    powder_box->rotation = -45;
    burst(*this, "powernew.plist", spout, {.global_z = falling_powder_global_z})->after(pouring_time, vanish());

    // After 1 s of pouring the box slides home and turns upright together within 300 ms. At 1.3 s
    // the drawer hint comes back and the touch lock lifts, so the drawer can't be pushed in before
    // the box is home.
    powder_box->after(pouring_time, slide_to(powder_home, return_time).with(rotate_to(0, return_time)));
    schedule_once(&Washing_Machine_View::Powder_End_Particle_Method, pouring_time);
    schedule_once(&Washing_Machine_View::Sound_Play, pouring_time);
    drawer_hint->after(pouring_time + return_time, appear());
    schedule_once(&Washing_Machine_View::Touch_Manage, pouring_time + return_time);
}

void Washing_Machine_View::Powder_End_Particle_Method() {
    burst(*this, "okicon.plist", open_drawer->position, {.global_z = reward_global_z});
}

void Washing_Machine_View::release_powder() {
    // The box is tilted while pouring and not before, so there is no rotation to undo here.
    snap_back(*powder_box, powder_home);
}

}  // namespace sudsholm
