// The tree is tapped, shakes, and drops its dry leaves on the lawn.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// add_tree() takes one place for each entry of leaves, so there must be at least as many places
// here as leaves.
constexpr auto leaf_places = std::to_array<Point>({{542.65, 634.8},
                                                   {531.83, 636},
                                                   {613.86, 652.8},
                                                   {629.18, 604.8},
                                                   {675.15, 615.6},
                                                   {591.32, 615.6},
                                                   {749.07, 662.4},
                                                   {710.31, 644.4},
                                                   {713.01, 602.4},
                                                   {761.69, 630},
                                                   {813.97, 645.6},
                                                   {846.42, 654},
                                                   {855.44, 603.6},
                                                   {892.39, 584.4},
                                                   {941.97, 574.8},
                                                   {972.62, 562.8}});
constexpr int leaf_kinds = 4;
constexpr Look hanging{.anchor = Point{0.5, 0.9}};
constexpr int shakes = 4;
constexpr Seconds each_shake = 400ms;

}  // namespace

void Garden_Clean_View::add_tree() {
    tree = add_sprite("_garden_tayer.png", {786.93, 574.8}, hanging);
    for (int i = 0; i < std::ssize(leaves); ++i) {
        // The pictures are numbered from 1 and repeat after leaf_kinds: leaf 0 gets number 1, leaf
        // 3 gets 4, and leaf 4 gets 1 again.
        leaves[i] = add_sprite(formatted("garden_lief_%d.png", i % leaf_kinds + 1), leaf_places[i], hanging);
    }
}

void Garden_Clean_View::tap_tree() {
    if (!tree->holds(touch_point)) return;
    stage = Stage::tree_shaking;
    dismiss(*bin_pointer);
    audio().loop("p6_leaf_shake1.mp3");
    // This shaking has no end of its own, so nothing may be chained after it; the tree carries
    // go_on() instead.
    run_on(leaves, tilt_to_and_fro(40, 200ms).forever());
    burst(*this, "final_pa_leaf_big.plist", {680.56, 663.6}, {.duration = 2s});
    burst(*this, "final_pa_leaf_big3.plist", {934.76, 680.4}, {.duration = 2s});
    tree->run(tilt_to_and_fro(7, each_shake).times(shakes).then(tilt_to({}, each_shake)).then(go_on()));
}

void Garden_Clean_View::drop_leaves() {
    stage = Stage::leaves_falling;
    // The fall runs beside the endless shaking, so the leaves flutter on their way down. The pile
    // appears when they have fallen for 1 s, and the next step comes 100 ms after that.
    run_on(leaves, move_by({0, -500}, 1s));
    audio().stop_effects();
    praise_after(100ms);
    leaf_pile->after(1s, appear());
    after(1100ms, go_on());
}

void Garden_Clean_View::settle_leaves() {
    // Ends the shaking that tap_tree() started, which would otherwise go on through the raking.
    for (Sprite* leaf : leaves) leaf->stop_actions();
    start_raking();
}

}  // namespace sudsholm
