// The numbers by which the bathroom's tasks name what comes next, what is heard and what state a thing is in.
#pragma once

namespace sudsholm::bathroom {

enum class Step {
    pulse_first_item = 1,
    end_reminder = 2,
    offer_tub_side_brush = 3,
    offer_basin_bottle = 4,
    offer_basin_brush = 5,
    offer_basin_shower = 6,
    close_basin = 7,
    offer_tub_bottle = 9,
    offer_tub_brush = 10,
    offer_tub_shower = 11,
    close_tub = 12,
    hint_items = 21,
    hint_mop = 22,
    hint_tub_side_brush = 23,
    hint_basin = 24,
    hint_basin_plug = 25,
    hint_basin_tool = 26,
    hint_tub = 27,
    hint_tub_plug = 28,
    hint_tub_tool = 29,
    hint_tap = 30,
    hide_hint = 31,
    hide_place_hands = 101,
};

enum class Sound {
    stop_all = 1,
    back_to_place = 3,
    bark = 4,
    panel_comes = 6,
    fly_back = 7,
    popup_opens = 8,
    popup_closes = 9,
    water_runs = 10,
    tub_fills = 14,
};

enum class Reward { placed = 1, celebration = 2, task_done = 3 };

enum class Stage {
    floor = 0,
    basin_bottle = 1,
    basin_brush = 2,
    basin_shower = 3,
    basin_done = 4,
    tub_plug = 6,
    tub_bottle = 7,
    tub_brush = 8,
    tub_shower = 9,
    tub_done = 10,
};

// Where the floor items belong. Each place has a hand of its own.
enum Place { bench_left, bench_right, glass, left_shelf, right_shelf, right_shelf_end, place_count };

// Marks are set and never faded to, for a fade would pass through the marks on its way.
// `arriving` is a thing that flies home, or a tool whose panel is not yet in.
enum class Mark { waiting = 255, taken = 254, done = 253, arriving = 252 };

}  // namespace sudsholm::bathroom
