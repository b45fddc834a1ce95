// One at a time, five stained clothes are spread on the tray, rubbed with the bottle, and carried on to the drum.

#include "activities/laundry/washing/washing_machine_view.h"

namespace sudsholm {
namespace {

constexpr Point tray{533, 375};
constexpr Point tray_mouth{510, 380};
// The drop zone keeps this size for the rest of the scene.
constexpr Scale narrow_drop_zone = 0.4;
constexpr Point bottle_home{933, 378};

// Within each spread cloth.
constexpr auto stain_places = std::to_array<Point>({{73, 113}, {45, 163}, {69, 59}, {84, 72}, {108, 145}});

// Each stroke takes one off the stains' opacity. The bottle only loosens them, and the wash does the rest.
constexpr int stubborn_opacity = 150;
// Lies below the stubborn mark and is set in one jump by `finish_rubbing`, since the strokes end
// at 149. This exact value therefore also marks a cloth as treated.
constexpr int loosened_opacity = 145;

constexpr Scale carried_scale = 0.7;

}  // namespace

void Washing_Machine_View::add_delicates() {
    constexpr std::array<Slots, delicate_count> slots{{
        {{688, 159}, {297, 413}, {297, 413}},
        {{765, 174}, {362, 336}, {362, 336}},
        {{881, 195}, {317, 310}, {317, 310}},
        {{750, 198}, {351, 436}, {351, 436}},
        {{854, 176}, {349, 396}, {349, 396}},
    }};
    for (int i = 0; i < delicate_count; ++i) {
        Cloth& cloth = delicates()[i];
        const int number = i + 1;
        cloth.slots = slots[i];
        cloth.sprite = add_sprite(formatted("liquid_durty_tub_cloth_%d.png", number), {tub_offstage.x, slots[i].tub.y});
        cloth.spread = add_sprite(formatted("liquid_cloth_us_%d.png", number), tray, {.visible = false});
        // As a child of the spread cloth, the stains show and hide with it, and their place is
        // measured within it.
        cloth.stains = cloth.spread->add_sprite(formatted("liquid_cloth_darck_%d.png", number), stain_places[i]);
    }
    bottle = add_sprite("liqvit_bottel.png", bottle_home);
}

void Washing_Machine_View::add_delicate_hints() {
    tray_pointer = bobbing(add_mirrored_hand({453, 329}, {.z = hand_z}), {-10, 0});
    bottle_hint = add_hand(parking_place, {.z = hand_z, .rotation = 30});
    rub_pointer = bobbing(add_hand({449, 451}, {.z = hand_z, .rotation = 120}), {7, -100});
    treated_cloth_hint = add_hand(parking_place, {.z = hand_z, .rotation = 120});
}

// The empty tub leaves, and comes back full.
void Washing_Machine_View::offer_delicates() {
    // The hint scheduled below reads the stage when it fires, and so leads to the tray instead of
    // the drum.
    stage = Stage::delicates;
    drop_zone->position = tray_mouth;
    drop_zone->scale = narrow_drop_zone;
    tub_pointer->hide();
    // The departure takes the default 1 s and the return starts at 1200 ms, so the two slides
    // don't overlap on the tub's sprites.
    move_tub(slide_to(tub_offstage));
    bring_in_tub(delicates(), 1200ms);
    schedule_once(&Washing_Machine_View::Cloth_Move_Arrow_Show, 1700ms);
}

void Washing_Machine_View::drag_stained_cloth(Point point) {
    if (!carry_to_drop_zone(point)) return;
    // While this is set `cloth_under` finds nothing, which keeps the other clothes in the tub
    // until this one has landed in the drum.
    on_tray = held_cloth;
    tray_pointer->hide();
    drop(*on_tray->sprite, tray);
    // The tub sprite hops to the tray and gives way to the spread one on landing. It stays there
    // hidden, ready to be carried on to the drum.
    on_tray->sprite->after(landing_time, vanish());
    on_tray->spread->after(landing_time, appear());
    schedule_once(&Washing_Machine_View::Liquid_Arrow_Method, landing_time);
    schedule_once(&Washing_Machine_View::Touch_Manage, landing_time);
    schedule_once(&Washing_Machine_View::Sound_Play, landing_time);
}

void Washing_Machine_View::Liquid_Arrow_Method() {
    show_the_way(*bottle_hint, {{945, 336}, {532, 364}});
}

// The bottle can be taken until the stains are loosened, the cloth once its hint is up. The cloth
// shows as the spread sprite before its first pick and as the small one after a release, so the
// hit test uses whichever is visible.
void Washing_Machine_View::touch_tray_things(Point point) {
    if (!on_tray) return;
    if (on_tray->stains->opacity != loosened_opacity && bottle->holds(point)) return pick_bottle();
    const Sprite& cloth = on_tray->spread->visible ? *on_tray->spread : *on_tray->sprite;
    if (treated_cloth_hint->visible && cloth.holds(point)) pick_treated_cloth();
}

void Washing_Machine_View::pick_bottle() {
    pick_up(*bottle);
    holding = Holding::bottle;
    // Started and paused at once, so that there is a sound to resume when the bottle meets the
    // cloth.
    rub_sound = audio().play("rubbing_cream.mp3");
    audio().pause(rub_sound);
    bottle->rotation = -45;
    dismiss(*bottle_hint);
    rub_pointer->show();
}

// Each move that keeps the bottle on the cloth takes off one step. At 150 the test still fails and
// the stroke leaves 149; the next such move finishes the job.
void Washing_Machine_View::rub_stains(Point point) {
    bottle->position = point;
    if (!bottle->meets(*on_tray->spread)) return;
    if (on_tray->stains->opacity < stubborn_opacity) return finish_rubbing();
    audio().resume(rub_sound);
    --on_tray->stains->opacity;
}

void Washing_Machine_View::finish_rubbing() {
    audio().stop_effects();
    // With nothing held, lifting the finger doesn't run `release_bottle`. The touch lock from the
    // pick-up stays on until the bottle is home, when the arrow method lifts it.
    holding = Holding::nothing;
    on_tray->stains->opacity = loosened_opacity;
    rub_pointer->hide();
    bottle->run(slide_to(bottle_home, return_time).with(rotate_to(0, return_time)));
    schedule_once(&Washing_Machine_View::Dirty_Cloth_In_Washing_Machine_Arrow_Method, return_time);
}

void Washing_Machine_View::release_bottle() {
    audio().stop_effects();
    rub_pointer->hide();
    // Comes after the effects are stopped, or its return sound would be cut off as well. The
    // stains keep their opacity, so rubbing goes on where it left off.
    snap_back(*bottle, bottle_home);
    bottle->run(rotate_to(0, return_time));
    schedule_once(&Washing_Machine_View::Liquid_Arrow_Method, return_time);
}

void Washing_Machine_View::Dirty_Cloth_In_Washing_Machine_Arrow_Method() {
    touch_locked = false;
    drop_zone->position = drum_mouth;
    show_the_way(*treated_cloth_hint, {{463, 335}, {241, 352}});
}

// From here on the cloth is small, even if it is let go and falls back.
void Washing_Machine_View::pick_treated_cloth() {
    // This sets no touch lock: `on_tray` still keeps other clothes from being picked, and the
    // loosened stains bar the bottle.
    grab(*on_tray->sprite);
    hold(*on_tray, Holding::treated_cloth);
    on_tray->spread->hide();
    on_tray->sprite->show();
    on_tray->sprite->scale = carried_scale;
}

void Washing_Machine_View::drag_treated_cloth(Point point) {
    if (!carry_to_drop_zone(point)) return;
    // The plain clothes lie at carried_z + 1 to carried_z + 8, in the order they were loaded, and
    // the count goes on from 9 here. Even if the last cloth of the array was loaded first, this
    // one gets carried_z + 1 + 9 and lies above them.
    held_cloth->sprite->set_z(plain_clothes().back().sprite->z() + ++load_count);
    drop(*held_cloth->sprite, held_cloth->slots.drum);
    dismiss(*treated_cloth_hint);
    drop_zone->position = tray_mouth;
    tub_pointer->after(landing_time, appear());
    // Kept until the landing, so that the next delicate cloth can't be picked while this one is in
    // the air.
    after(landing_time, [this] { on_tray = nullptr; });
    reward_after(landing_time, &Washing_Machine_View::Particle_Method);
}

void Washing_Machine_View::release_treated_cloth() {
    snap_back(*held_cloth->sprite, tray);
}

void Washing_Machine_View::finish_delicates() {
    stage = Stage::washing;
    tub_pointer->hide();
    move_tub(slide_to(tub_offstage));
    // Showing this hint is what lets `touch_machine` close the door.
    door_close_hint->after(500ms, appear());
}

}  // namespace sudsholm
