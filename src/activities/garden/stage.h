// The garden is one long chain of stages. A stage either waits for a touch, or lasts while the finger holds
// something, or lasts as long as an animation. Code that tasks share steps through them by number, so keep the order.
#pragma once

namespace sudsholm {

enum class GardenStage {
    // rubbish.cpp
    rubbish_offered = 0,
    rubbish_held = 1,
    rubbish_dropping = 2,

    // tree.cpp
    tree_offered = 3,
    tree_shaking = 4,
    leaves_falling = 5,

    // leaf_pile.cpp
    rake_bar_coming = 6,
    rake_offered = 7,
    raking = 8,
    sweep_offered = 9,
    rake_sweeping = 10,
    pile_sliding = 11,
    rake_returning = 12,
    rake_leaving = 13,
    dustpan_offered = 14,
    dustpan_emptying = 15,
    dustpan_leaving = 16,
    bin_leaving = 17,

    // sand.cpp
    broom_bar_coming = 18,
    broom_offered = 19,
    sweeping_sand = 20,
    sand_gone = 21,
    broom_returning = 22,
    broom_leaving = 23,

    // lawn_holes.cpp
    barrow_coming = 24,
    spade_offered = 25,
    spade_held = 26,
    filling_hole = 27,
    spade_leaving = 28,
    barrow_leaving = 29,

    // slide.cpp
    slide_bar_coming = 30,
    slide_towel_offered = 31,
    wiping_slide = 32,
    slide_clean = 33,
    slide_towel_returning = 34,
    slide_towel_leaving = 35,

    // seesaw.cpp
    seesaw_offered = 36,
    seesaw_opening = 37,
    seesaw_bar_coming = 38,
    seesaw_towel_offered = 39,
    wiping_seesaw = 40,
    seesaw_clean = 41,
    seesaw_towel_returning = 42,
    seesaw_towel_leaving = 43,
    glue_offered = 44,
    glue_held = 45,
    gluing = 46,
    glue_leaving = 47,
    seat_offered = 48,
    seat_held = 49,
    seat_settling = 50,
    seesaw_hopping = 51,
    seesaw_closing = 52,

    // flower_bed.cpp
    bed_offered = 53,
    bed_opening = 54,
    bed_rubbish_offered = 55,
    bed_rubbish_held = 56,
    bed_rubbish_dropping = 57,
    bed_bin_leaving = 58,

    // planting_holes.cpp
    trowel_offered = 59,
    trowel_held = 60,
    digging = 61,

    // seeds.cpp
    packet_coming = 62,
    packet_sealed = 63,
    packet_tearing = 64,
    packet_offered = 65,
    packet_held = 66,
    sowing_tulips = 67,
    sowing_daisies = 68,
    sowing_sunflower = 69,
    last_packet_leaving = 70,

    // watering.cpp
    can_offered = 71,
    can_held = 72,
    watering = 73,
    can_leaving = 74,

    // growth.cpp
    clock_coming = 75,
    growing = 76,
    clock_leaving = 77,
    bed_closing = 78,
    finished = 79,
};

}  // namespace sudsholm
