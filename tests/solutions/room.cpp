/*
 * Plays the room activity, from the litter to the next button, as a list of moves. Much of it is
 * dragging numbered things, so put_all_away holds the shared check and drag_all adds the drag to a
 * target that the caller works out. Rubbing and the shape panel have helpers of their own.
 */
#include <array>

#include "support/chapters.h"

namespace sudsholm {
namespace {

constexpr int put_away = 254;
constexpr Point bin_mouth{160, 180};
constexpr Point tool_slot{100, 188};
// Pencil `number` belongs at entry `number - 1`, so pencil 5 goes to x 363, furthest left. The
// order of the entries is part of the data.
constexpr auto pencil_places =
    std::to_array<Point>({{649, 202}, {504, 202}, {722, 202}, {575, 202}, {363, 202}, {795, 202}, {434, 202}});
constexpr auto shape_places =
    std::to_array<Point>({{435, 400}, {612, 394}, {814, 404}, {445, 210}, {616, 222}, {802, 222}});

bool is_put_away(const Player& player, const std::string& picture) {
    // The picture is looked for first, since a `placed` one may not exist yet and node would raise
    // OutOfReach.
    return player.has(picture) && player.node(picture).opacity == put_away;
}

// Things change their picture once they are moved, from `lying` to `placed`.
struct Things {
    const char* lying;
    const char* placed;
    int count;
};

Move put_all_away(const char* name, Seconds lead_in, Things things, const std::function<void(Player&, int)>& put) {
    return one_by_one(name, lead_in, 1, things.count, put, [things](const Player& player, int number) {
        return is_put_away(player, formatted(things.placed, number));
    });
}

Move drag_all(const char* name, Seconds lead_in, Things things,
              const std::function<Point(const Player&, int)>& target) {
    // The target is asked for anew at each go, so it can depend on what the scene shows by then.
    return put_all_away(name, lead_in, things, [=](Player& player, int number) {
        player.drag(player.free_spot_on(formatted(things.lying, number)), target(player, number));
    });
}

Move rub_away(const char* name, Seconds lead_in, const std::vector<Point>& spots, Check clean) {
    const auto act = [=](Player& player) {
        player.press(tool_slot);
        // Up to 270 scrubs at each spot, cut short as soon as `clean` holds.
        player.rub(spots, 270, [&] { return clean(player); });
    };
    // The act has its own copy of `clean`, so the original can be moved from here.
    return {name, lead_in, act, std::move(clean)};
}

// What the panel shows decides, not the number asked for. If shape 3 is offered first, it goes to
// (814, 404), while one_by_one goes on asking for 1 until that one is away too. With no shape in
// sight the go does nothing.
void place_offered_shape(Player& player, int /*next by number*/) {
    for (int number = 1; number <= std::ssize(shape_places); ++number) {
        if (player.sees(formatted("shape_panel_item_%d.png", number))) {
            return player.drag({125, 323}, shape_places.at(number - 1));
        }
    }
}

}  // namespace

// Where `lying` and `placed` are the same name, as with the litter, the opacity alone tells that a
// thing has been moved.
Solution room_solution() {
    const auto into_bin = [](const Player&, int) { return bin_mouth; };
    return {
        drag_all("litter", 1500ms, {"dust_bin_dust_iteam_%d.png", "dust_bin_dust_iteam_%d.png", 8}, into_bin),
        drag_all("toy-box", 3200ms, {"toy_box_toy_%d.png", "toy_box_toy_%d.png", 4}, into_bin),
        drag_all(
            "shelf", 7300ms, {"toy_%d.png", "toy_%d.png", 3},
            [](const Player& player, int number) { return player.spot_on(formatted("shadow_toy_%d.png", number)); }),
        tap("notice-board", 7300ms, "notice_board_dust_bg.png", is_touched("notice_board_dust_bg.png")),
        rub_away("dusting", 2300ms, {{420, 480}, {510, 540}, {600, 440}}, is_hidden("notice_board_dust_bg.png")),
        tap("pencil-spot", 3700ms, "pencil_bg.png", is_touched("pencil_bg.png")),
        drag_all("pencils", 4200ms, {"thumb_pencil_%d.png", "use_pencil_%d.png", 7},
                 [](const Player&, int number) { return pencil_places.at(number - 1); }),
        drag_all("pencil-box", 2600ms, {"popup_pencil_cover_box.png", "popup_pencil_cover_box.png", 1},
                 [](const Player&, int) {
                     // The box is a single thing, and its name has no place for a number.
                     return Point{600, 342};
                 }),
        tap("shape-spot", 3600ms, "shape_bg.png", is_touched("shape_bg.png")),
        put_all_away("shapes", 3s, {"shape_panel_item_%d.png", "shape_us_item_%d.png", 6}, place_offered_shape),
        rub_away("floor", 4s, {{305, 139}, {545, 120}, {848, 77}, {673, 73}}, seen("next_butoon.png")),
        press_next_button(8s),
    };
}

}  // namespace sudsholm
