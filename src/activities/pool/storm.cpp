// A tornado goes once round the pool, and leaves the mess that the child will clear up.

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

// The ticks at which something happens, by where the tornado then is.
enum class Tick { at_dustbin = 1, at_chairs = 2, over_pool = 3, at_slide = 4, leaving = 8, gone = 9 };

constexpr auto floating_balls = std::to_array<Point>({{334, 307}, {426, 353}, {520, 362}, {633, 352}, {870, 303}});

// The tornado and its dust take the same way, but for the corner by the chairs.
Action sweep(Point corner) {
    const Action touch_ground = zoom_to(1, {250, 428}, 1s);
    return touch_ground.then(
        move_through({corner, {490, 300}, {730, 405}, {966, 320}, {980, 166}, {742, 90}, {280, 85}, {-200, 92}}, 1s));
}

}  // namespace

void Pool_Cleaning::add_storm() {
    tornado = add_sprite("tornado_1.png", {360, 510}, {.scale = {1, 0}, .anchor = Point{0.5, 0}});
    dust_cloud = add_particles("Tornado_Dust.plist", far_away, {.scale = {1, 0}});
    white_flash = add_sprite("white_bg.png", screen_centre, {.visible = false});
}

void Pool_Cleaning::Tornado_Strike() {
    storm_sound = audio().loop("Tornado_small.mp3");
    tornado->run(flip_through({"tornado_1.png", "tornado_2.png", "tornado_3.png"}, 100ms).forever());
    tornado->run(sweep({120, 250}));
    dust_cloud->run(sweep({197, 266}));
    white_flash->after(2s, appear().then(blink(20, 7s)).then(vanish()));
    schedule(&Pool_Cleaning::After_Effect, 1s, {.repeats = 8});
}

void Pool_Cleaning::After_Effect() {
    switch (static_cast<Tick>(++storm_ticks)) {
        case Tick::at_dustbin: return knock_dustbin_over();
        case Tick::at_chairs:
            repair_of(Stage::umbrella).thing->set_picture("umbrella_2.png");
            repair_of(Stage::first_chair).thing->set_picture("durty_chare_1_bg.png");
            repair_of(Stage::second_chair).thing->set_picture("durty_chare_2_bg.png");
            return dirty_toys({1, 2});
        case Tick::over_pool: pool_dirt->show(); return dirty_toys({3, 4});
        case Tick::at_slide:
            repair_of(Stage::slide).thing->set_picture("durty_slayder_bg.png");
            return dirty_toys({5, 6});
        case Tick::leaving: return scatter_the_rest();
        case Tick::gone: return end_storm();
    }
}

void Pool_Cleaning::knock_dustbin_over() {
    dustbin->run(rotate_by(90, 200ms));
    run_on(rubbish, delay(200ms).then(appear()));
}

void Pool_Cleaning::dirty_toys(std::initializer_list<int> numbers) {
    for (const int number : numbers) toys[number - 1]->set_picture(formatted("durty_toy_%d.png", number));
}

// Half of the balls land in the water, and the others are blown away for good.
void Pool_Cleaning::scatter_the_rest() {
    for (Sprite* puddle : puddles) puddle->show();
    cracked_tile->show();
    for (std::size_t i = 0; i < ground_balls.size(); ++i) {
        ground_balls[i]->position = i < floating_balls.size() ? floating_balls[i] : far_away;
    }
}

void Pool_Cleaning::end_storm() {
    audio().stop(storm_sound);
    dust_cloud->position = far_away;
    stage = Stage::dustbin;
    hint_hand->position = dustbin->position;
    hint_hand->run(pulse(0.9, 300ms));
}

}  // namespace sudsholm
