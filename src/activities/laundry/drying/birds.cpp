// Birds settle over the clothes. One that is left in peace until its bar is empty soils the cloth below.

#include <utility>

#include "activities/laundry/drying/cloth_dry_view.h"

namespace sudsholm {
namespace {

struct Flight {
    Point perch;
    Seconds time;
};

// Indexed by Cloth::index, so the order must follow the clothes along the line.
constexpr auto flights =
    std::to_array<Flight>({{{95, 468}, 2s}, {{288, 458}, 3s}, {{483, 456}, 3s}, {{686, 457}, 3s}, {{916, 468}, 4s}});

constexpr Point comes_from{1300, 1300};
constexpr Point leaves_for{-200, 1300};
// From the perch.
constexpr Point bar_offset{0, 110};
constexpr Point dirt_offset{23, 70};

constexpr Seconds sitting_time = 10s;
constexpr Seconds between_birds = 2s;
constexpr Seconds falling_time = 1s;
constexpr Point fall{0, -100};

constexpr int bird_z = 1;
constexpr int dirt_z = 10;

}  // namespace

void Cloth_Dry_View::Bird_Generate() {
    // Lets the next empty bar drop dirt again, even if no cloth is found on this try.
    expiry_busy = false;
    Cloth& cloth = clothes[random_below(cloth_count)];
    // A cloth that has a bird or is off the line is passed over, and a new draw follows 100 ms
    // later. With no cloth fit for a bird, this goes on until send_birds_away unschedules it.
    if (cloth.has_bird || cloth.place != Place::line) return schedule_once(&Cloth_Dry_View::Bird_Generate, 100ms);
    send_bird_to(cloth);
    if (!clock_started) start_clock();
}

void Cloth_Dry_View::send_bird_to(Cloth& cloth) {
    constexpr Look until_settled{.z = bird_z, .visible = false};
    const auto [perch, flight_time] = flights[cloth.index];
    cloth.has_bird = true;
    // The bar's last action keeps a reference to this entry, and target may point to it. Adding to
    // the front of a deque leaves such references valid, but erasing single birds would not be
    // sure to.
    Bird& bird = birds.emplace_front(Bird{
        .cloth = &cloth,
        .perch = perch,
        .body = add_skeleton("bird_spin", comes_from, {.z = bird_z}),
        .bar_back = add_sprite("bird_progress_bar_down.png", perch + bar_offset, until_settled),
        .bar = add<ProgressBar>(perch + bar_offset, until_settled, "bird_progress_bar_up.png", Fills::leftwards),
        .dirt = add_sprite("cloth_durty.png", perch + dirt_offset, {.z = dirt_z, .scale = 0}),
    });
    bird.body->play("bird _normal_ani");
    bird.body->run(move_to(perch, flight_time));
    bird.bar_back->after(flight_time, appear());

    const Action run_down = appear().then(fill_to(0, sitting_time)).then(delay(100ms)).then(vanish());
    bird.bar->percentage = 100;
    // The bar merely sets a flag, which the watch picks up later. For the first cloth that is 2 s
    // of flight, 10 s of sitting and 100 ms of delay, about 12.1 s after the bird set out.
    bird.bar->after(flight_time, run_down.then([&bird] { bird.out_of_time = true; }));
}

void Cloth_Dry_View::Prtogress_Bar_Decrease() {
    for (Bird& bird : birds) {
        // Reading the flag also clears it, so one empty bar sees its bird off once.
        if (std::exchange(bird.out_of_time, false)) see_off(bird);
    }
}

// The bar of a bird that has been shot runs down too, unseen, and so brings on one more bird.
void Cloth_Dry_View::see_off(Bird& bird) {
    bird.gone = true;
    bird.bar_back->hide();
    bird.body->after(500ms, move_to(leaves_for, 1s).then(vanish()));
    // If another bar ran out shortly before, this bird just leaves: it drops no dirt and schedules
    // no successor. Bird_Generate clears the flag.
    if (std::exchange(expiry_busy, true)) return;

    if (target == &bird) {
        disarm();
        aim = Aim::idle;
    }
    if (!bird.shot) drop_dirt(bird);
    schedule_once(&Cloth_Dry_View::Bird_Generate, between_birds);
}

void Cloth_Dry_View::drop_dirt(Bird& bird) {
    bird.dirt->run(scale_to(1, falling_time).with(move_by(fall, falling_time)).then(vanish()));
    schedule_once(&Cloth_Dry_View::Fart_Sound, 200ms);
    // Due when the fall ends, so the overlap is tested with the dirt at its full size and lowest
    // point.
    schedule_once(&Cloth_Dry_View::Intersect_Method, falling_time);
}

void Cloth_Dry_View::Intersect_Method() {
    for (Bird& bird : birds) {
        Cloth& cloth = *bird.cloth;
        if (!bird.dirt->meets(*cloth.on_line)) continue;
        // Moved away so that the same dirt is not counted again when a later bird's dirt lands.
        bird.dirt->position = parking_place;
        cloth.soiled = true;
        cloth.has_bird = false;
        cloth.on_line->set_picture(cloth.picture("cloth_dirty_us_%d.png"));
    }
}

void Cloth_Dry_View::scare_off(Bird& bird) {
    bird.shot = true;
    bird.gone = true;
    // The cloth is free for another bird at once, while the shot bird and its bar stay in view
    // until the water arrives after shot_time.
    bird.cloth->has_bird = false;
    bird.body->after(shot_time, move_to(leaves_for, 2s));
    run_on({bird.bar, bird.bar_back}, delay(shot_time).then(vanish()));
    schedule_once(&Cloth_Dry_View::Bird_Generate, between_birds);
}

// Dirt that is already falling still lands.
void Cloth_Dry_View::send_birds_away() {
    // Stopped first, so that no new bird sets out and no empty bar is acted on while the birds
    // leave.
    unschedule(&Cloth_Dry_View::Bird_Generate);
    unschedule(&Cloth_Dry_View::Prtogress_Bar_Decrease);
    for (Bird& bird : birds) {
        dismiss(*bird.bar);
        dismiss(*bird.bar_back);
        // One that is still on its way must not fly on to its perch afterwards.
        bird.body->stop_actions();
        bird.body->run(move_to(leaves_for, 1s));
    }
}

void Cloth_Dry_View::forget_birds() {
    for (Bird& bird : birds) {
        // The nodes go before the entries, which hold the only pointers to them here and which the
        // bar's last action writes to.
        for (Node* part : std::initializer_list<Node*>{bird.body, bird.bar_back, bird.bar, bird.dirt}) part->remove();
    }
    birds.clear();
}

}  // namespace sudsholm
