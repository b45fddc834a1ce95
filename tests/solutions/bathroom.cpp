/*
 * Builds the list of moves that plays the bathroom, from the things lying about to the next
 * button. A move has a name, a pause before it, an action on the player and a check that tells
 * when it is done; the helpers fill these in for putting away, pulling a plug and working with a
 * tool. The order of the list is the order of play, and the basin and tub moves need the tap that
 * comes before them.
 */
#include <array>

#include "support/chapters.h"

namespace sudsholm {
namespace {

constexpr int finished = 253;
constexpr Point floor_thumb{115, 134};
constexpr Point popup_thumb{150, 160};

struct Item {
    const char* lying;
    const char* shadow;
};

// The duck move takes the first entry alone, so that one has to stay in front. The later move runs
// over all nine and finds the first already marked.
constexpr auto items = std::to_array<Item>({{"big_item_3.png", "item_3_shadow.png"},
                                            {"big_laft_sandal.png", "laft_sandal_shadow.png"},
                                            {"big_right_sandal.png", "right_sandal_shadow.png"},
                                            {"big_item_1.png", "item_1_shadow.png"},
                                            {"big_item_2.png", "item_2_shadow.png"},
                                            {"big_tootpaste.png", "Toothpaste_shadow.png"},
                                            {"big_brush_2.png", "brush_2_shadow.png"},
                                            {"big_brush_3.png", "brush_3_shadow.png"},
                                            {"big_brush_1.png", "brush_1_shadow.png"}});

// Puts away what is still lying of the first `count` items.
Move put_away(const char* name, Seconds lead_in, int count) {
    const auto act = [](Player& player, int item) {
        player.drag(player.free_spot_on(items[item].lying), player.spot_on(items[item].shadow));
    };
    const auto done = [](const Player& player, int item) { return is_marked(items[item].lying, finished)(player); };
    // Both bounds are included: a count of 1 gives 0 to 0, and a count of 9 gives 0 to 8.
    return one_by_one(name, lead_in, 0, count - 1, act, done);
}

// The plug's rest is a second sprite of the same picture.
Move pull_plug(const char* name, const char* plug) {
    return {name, 1100ms,
            [plug](Player& player) { player.drag(player.free_spot_on(plug), player.spot_on(player.node(plug, 1))); },
            is_marked(plug, finished)};
}

Move work_with(const char* name, Seconds lead_in, const char* tool, Point thumb, const std::vector<Point>& spots) {
    // The mark is looked for on the tool and not on the dirt. The same check stops the rubbing and
    // ends the move.
    const Check done = is_marked(tool, finished);
    // Copies the spots and the check, since the action runs after the parameters are gone.
    const auto act = [=](Player& player) {
        player.press(thumb);
        player.rub(spots, 105, [&] { return done(player); });
    };
    return {name, lead_in, act, done};
}

}  // namespace

Solution bathroom_solution() {
    // The pause between the end of one tool's work and picking up the next.
    constexpr Seconds change_of_tools = 3600ms;
    return {
        put_away("duck", 1200ms, 1),
        // The pause is long enough for the dog to come in.
        put_away("items", 9s, items.size()),
        work_with("mop", 2600ms, "bathroom_clean_up_mop.png", floor_thumb,
                  {{300, 120}, {500, 130}, {730, 120}, {880, 160}}),
        work_with("tub-side", change_of_tools, "bathroom_clean_up_bg_tub_brush.png", floor_thumb,
                  {{540, 280}, {680, 310}, {830, 280}}),
        tap("basin", 1600ms, "bg_wash_basin.png", is_touched("bg_wash_basin.png")),
        pull_plug("basin-plug", "bsin_durty_whater_buch.png"),
        work_with("basin-soap", 4100ms, "basin_liqvit_bottel.png", popup_thumb, {{640, 440}}),
        work_with("basin-brush", change_of_tools, "basin_brush.png", popup_thumb, {{500, 480}, {700, 480}, {620, 330}}),
        work_with("basin-shower", change_of_tools, "basin_showernew.png", popup_thumb, {{520, 280}, {700, 280}}),
        tap("tub", 4100ms, "bathroom_clean_up_bg_tub.png", is_touched("bathroom_clean_up_bg_tub.png")),
        pull_plug("tub-plug", "tub_durty_whater_buch.png"),
        work_with("tub-soap", 4100ms, "tub_liquit_bottel.png", popup_thumb, {{600, 440}}),
        work_with("tub-brush", change_of_tools, "tub_progress_bar_brush.png", popup_thumb,
                  {{400, 510}, {750, 510}, {750, 330}, {400, 330}}),
        work_with("tub-shower", change_of_tools, "tub_showernew.png", popup_thumb, {{450, 270}, {750, 270}}),
        tap("tap", 1600ms, "tub_nall_popup.png", is_touched("tub_nall_popup.png")),
        press_next_button(6500ms),
    };
}

}  // namespace sudsholm
