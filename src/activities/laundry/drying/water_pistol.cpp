// The stick steers the crosshair until it locks on a bird, and the fire button then squirts that bird away.

#include <algorithm>
#include <cmath>
#include <optional>

#include "activities/laundry/drying/cloth_dry_view.h"

namespace sudsholm {
namespace {

constexpr Point gun_place{503, -40};
constexpr Point stick_place{101, 107};
constexpr Point fire_button_place{929, 91};
constexpr Point crosshair_home{843, 219};

constexpr Point stick_centre{100, 107};
// As a share of the base's width.
constexpr double stick_reach = 0.46;
// Each move of the finger takes the crosshair a third as far as the knob is pushed.
constexpr float stick_gearing = 3;
constexpr Rect crosshair_range{{5, 5}, {1020, 760}};
constexpr float rebound = 50;
constexpr Point over_the_perch{0, 50};
// Where the crosshair drops to after a shot, or the next bird there would be caught without any aiming.
constexpr Point off_the_perch{0, -120};

struct Shot {
    float gun_angle;
    Point muzzle;
};

// At the bird on each cloth.
constexpr auto shots =
    std::to_array<Shot>({{-40, {353, 134}}, {-25, {403, 171}}, {0, {501, 190}}, {25, {597, 166}}, {40, {644, 134}}});

constexpr Point below_the_screen(Point place) {
    return {place.x, -400};
}

// What takes a crosshair that has reached an edge back from it, and nothing otherwise.
std::optional<Point> rebound_at(Point place) {
    if (place.x <= crosshair_range.low.x) return Point{rebound, 0};
    if (place.x >= crosshair_range.high.x) return Point{-rebound, 0};
    if (place.y >= crosshair_range.high.y) return Point{0, -rebound};
    if (place.y <= crosshair_range.low.y) return Point{0, rebound};
    return {};
}

// In whole units.
Point stride_for(Point push) {
    return {std::trunc(push.x / stick_gearing), std::trunc(push.y / stick_gearing)};
}

}  // namespace

void Cloth_Dry_View::add_pistol() {
    crosshair = add_sprite("bird_pointer.png", crosshair_home, {.z = 5, .visible = false});
    gun = add_sprite("gun.png", below_the_screen(gun_place), {.anchor = Point{0.5, 0}});
    stick_base = add_sprite("button_up.png", below_the_screen(stick_place));
    knob = add_sprite("round.png", below_the_screen(stick_place), {.visible = false});
    fire_button = add_sprite("gun_fire_button.png", below_the_screen(fire_button_place));
    stick_hint = bobbing(add_hand({66, 215}, {.rotation = downwards}), {0, -10});
    aim_hint = add_mirrored_hand(crosshair_home, {.z = hand_z});
}

void Cloth_Dry_View::bring_pistol() {
    gun->run(slide_to(gun_place));
    run_on({stick_base, knob}, slide_to(stick_place));
    fire_button->run(slide_to(fire_button_place));
    crosshair->position = crosshair_home;
    run_on({knob, stick_hint, crosshair}, delay(1s).then(appear()));
}

void Cloth_Dry_View::put_pistol_away() {
    disarm();
    aim = Aim::idle;
    unschedule(&Cloth_Dry_View::Pointer_Move_Arrow_Method);
    dismiss(*aim_hint);
    for (Sprite* part : {knob, stick_hint, crosshair}) part->hide();
    gun->run(slide_to(below_the_screen(gun_place)));
    run_on({stick_base, knob}, slide_to(below_the_screen(stick_place)));
    fire_button->run(slide_to(below_the_screen(fire_button_place)));
}

void Cloth_Dry_View::touch_controls(Point point) {
    if (aim == Aim::idle && knob->visible && knob->holds(point)) {
        audio().play(click);
        aim = Aim::steering;
        stick_hint->hide();
        schedule_once(&Cloth_Dry_View::Pointer_Move_Arrow_Method, 100ms);
    }
    if (fire_button->is(FireButton::armed) && fire_button->holds(point)) shoot();
}

// It is shown once, as soon as there is a bird to point at.
void Cloth_Dry_View::Pointer_Move_Arrow_Method() {
    if (!aim_hint_wanted || birds.empty() || birds.front().gone) return;
    aim_hint_wanted = false;
    show_the_way(*aim_hint, {crosshair_home, birds.front().perch});
}

void Cloth_Dry_View::steer(Point point) {
    dismiss(*aim_hint);
    if (distance(point, stick_centre) >= stick_reach * stick_base->size().width) return;
    knob->position = point;
    const std::optional<Point> back_inside = rebound_at(crosshair->position);
    crosshair->position = crosshair->position + back_inside.value_or(stride_for(point - stick_centre));
    if (back_inside) return;

    const auto sighted = std::ranges::find_if(
        birds, [this](const Bird& bird) { return bird.bar->visible && bird.body->meets(*crosshair); });
    if (sighted != birds.end()) lock_on(*sighted);
}

void Cloth_Dry_View::lock_on(Bird& bird) {
    aim = Aim::locked;
    target = &bird;
    aim_hint_wanted = false;
    crosshair->position = bird.perch + over_the_perch;
    knob->position = stick_centre;
    fire_button->mark(FireButton::armed);
    fire_button->run(pulse(1.1, 500ms));
}

void Cloth_Dry_View::release_knob() {
    aim = Aim::idle;
    knob->position = stick_centre;
}

void Cloth_Dry_View::disarm() {
    target = nullptr;
    fire_button->mark(FireButton::idle);
    fire_button->stop_actions();
    fire_button->scale = 1;
}

void Cloth_Dry_View::shoot() {
    audio().play(click);
    squirt_at(*target->cloth);
    scare_off(*target);
    disarm();
    crosshair->after(shot_time - 100ms, move_by(off_the_perch, 100ms));
    schedule_once(&Cloth_Dry_View::Gun_Sound, 200ms);
    schedule_once(&Cloth_Dry_View::Sound_After_Shooting, shot_time);
    schedule_once(&Cloth_Dry_View::Button_Variable_Reset, shot_time);
}

// The gun turns and kicks, and the water flies from its muzzle to the crosshair.
void Cloth_Dry_View::squirt_at(const Cloth& cloth) {
    constexpr Seconds flying_time = 300ms;
    const auto [gun_angle, muzzle] = shots[cloth.index];
    gun->run(rotate_to(gun_angle, 200ms).then(scale_to({1, 1.1}, 200ms)).then(scale_to(1, 200ms)));
    Particles* water = add_particles("doneParticles.plist", muzzle, {.z = 7, .visible = false});
    water->after(shot_time - flying_time, appear().then(move_to(crosshair->position, flying_time)));
}

}  // namespace sudsholm
