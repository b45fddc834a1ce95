// The hub's garden and pool, always at play.

#include "engine/motions.h"
#include "engine/wave_grid.h"
#include "screens/hub.h"

namespace sudsholm {
namespace {

// Halfway across and at the top edge, so that a swing hangs from its anchor.
constexpr Point at_top{0.5, 1};
constexpr Point water_centre{880, 95};

// One ball's endless round: it waits, jumps twice at home, jumps away, and waits again.
struct Ball {
    Point home;
    Point away;
    Seconds wait_before;
    Seconds wait_after;
};

// With three one-second jumps each, the rounds last 5, 5.5 and 7.5 seconds, so the balls keep
// falling out of step with one another.
constexpr auto balls = std::to_array<Ball>({
    {{698, 72}, {655, 135}, 1s, 1s},
    {{705, 135}, {779, 31}, 2s, 500ms},
    {{749, 31}, {728, 72}, 3s, 1500ms},
});

// Seven seconds in all: two swings to and fro of 2 seconds each, 1 second to come upright and 2 at
// rest. It ends upright, so it can be looped without a jerk.
Action swinging() {
    const Action to_and_fro = tilt_to({.x = -30}, 1s).then(tilt_to({.x = 30}, 1s));
    return to_and_fro.times(2).then(tilt_to({}, 1s)).then(delay(2s));
}

}  // namespace

void Level_Screen::build_swings() {
    add_sprite("swing_1.png", {229, 232}, {.anchor = at_top})->run(swinging().forever());
    add_sprite("Swing_Up.png", {323, 176});
    // The delay is inside the loop, so this swing's round is 8 seconds against the other's 7, and
    // the two drift apart.
    add_sprite("swing_2.png", {295, 232}, {.anchor = at_top})->run(delay(1s).then(swinging()).forever());
    swing_frame = add_sprite("swing.png", {255, 173});
}

void Level_Screen::build_slide() {
    constexpr Point towel_home{83, 184};
    slide = add_sprite("slider.png", {87, 158});
    Sprite* dirt = add_sprite("slider_dust.png", {87, 158});
    Sprite* towel = add_sprite("towel.png", towel_home);

    // The fade starts at 3 seconds, together with the towel's first stroke, so the dirt seems to
    // be wiped away.
    dirt->run(delay(3s).then(fade_out(6s)).then(delay(1s)).then(fade_in(100ms)).forever());
    // The path ends at towel_home, where the next round starts.
    towel->run(delay(3s).then(move_through({{136, 100}, towel_home}, 1s).times(3)).forever());
}

void Level_Screen::build_seesaw() {
    constexpr Point pivot{287, 65};
    add_sprite("seasow_back.png", pivot);
    seesaw = add_sprite("seasow.png", pivot);
    add_sprite("seasow_up.png", pivot);
    add_sprite("stone.png", {180, 131});

    // The last angle brings the board level again, so the rounds join smoothly.
    seesaw->run(delay(1s).then(rotate_through({-5, 5, -5, 5, 0}, 1s)).forever());
}

void Level_Screen::build_pool() {
    add_sprite("chare.png", {984, 281});
    pool_area = add_sprite("pool.png", {882, 99}, {.scale = 0.45});
    // Shrinks away from 2 to 4 seconds after the start, just when the clean water begins to grow.
    // Neither is looped, so the pool turns clean once and stays so.
    add_sprite("dirty_water.png", water_centre)->after(2s, scale_to(0, 2s));

    // The water is the one child of this node. The toys and balls are added to the layer itself,
    // so they float above the ripples undistorted.
    auto* ripples = add<WaveGrid>({}, {}, Waves{.columns = 15, .rows = 10, .count = 5, .amplitude = 5});
    // The action changes the phase of the node that made it, so it is run on that same node. Five
    // whole waves in 10 seconds end where they began, and the loop shows no seam.
    ripples->run(ripples->ripple(10s).forever());
    ripples->add_sprite("water.png", water_centre, {.scale = 0})->after(4s, scale_to(0.44, 2s));

    add_pool_toys();
    add_balls();
}

void Level_Screen::add_pool_toys() {
    constexpr Point jumper_home{802, 92};
    Sprite* jumper = add_sprite("toys_1.png", jumper_home, {.scale = 0.7});
    // The wait is inside the loop, so it also comes between rounds. In the first one it lets the
    // clean water appear before the toys set off.
    jumper->run(delay(5s)
                    .then(move_through({{901, 63}, {947, 110}, {947, 80}}, 1500ms))
                    .then(jump_to(jumper_home, 1s, {.height = 60}))
                    .then(delay(1s))
                    .forever());

    Sprite* drifter = add_sprite("toys_2.png", {917, 88}, {.scale = 0.7});
    // The path does not return to the first place: from the second round on it starts at {944,
    // 97}, where the last move ends, so there is still no leap.
    drifter->run(delay(5s)
                     .then(move_through({{863, 118}, {817, 83}}, 2s))
                     .then(move_to({896, 78}, 1500ms))
                     .then(move_to({944, 97}, 2s))
                     .forever());
    // A second loop on the same sprite, which turns it while the first one moves it.
    drifter->run(delay(5s).then(rotate_through({-10, 10}, 3s)).forever());
}

void Level_Screen::add_balls() {
    // The counter is declared outside the repeated part, so it runs on from ball to ball and picks
    // ball_1.png to ball_3.png in the order of the table.
    for (int number = 1; const Ball& ball : balls) {
        Sprite* sprite = add_sprite(formatted("ball_%d.png", number++), ball.home);
        sprite->run(delay(ball.wait_before)
                        .then(jump_to(ball.home, 1s, {.height = 70}))
                        .then(jump_to(ball.home, 1s, {.height = 50}))
                        .then(jump_to(ball.away, 1s, {.height = 70}))
                        .then(delay(ball.wait_after))
                        .forever());
    }
}

}  // namespace sudsholm
