/*
 * Builds the moves that play the kitchen, from the sleeping dog to the washed basin. Things names
 * a numbered set of pictures, and the helpers turn such a set into drags to a target or strokes of
 * a tool. The positions of nodes are read when a move runs and not when the list is built, so they
 * fit the scene as it is then. The fridge and the basin are opened by taps that the moves after
 * them depend on.
 */
#include <algorithm>

#include "support/chapters.h"

namespace sudsholm {
namespace {

constexpr int in_use = 254;
constexpr int done = 253;
constexpr Point dryer_nozzle{-70, 80};

// Things that are numbered in the names of their pictures.
struct Things {
    const char* pattern;
    int count;
    // The wall dust begins at 2, so its four names carry the numbers 2, 3, 4 and 5.
    int first = 1;

    std::vector<std::string> pictures() const {
        std::vector<std::string> names(count);
        for (int i = 0; i < count; ++i) names[i] = formatted(pattern, first + i);
        return names;
    }
};

// Numbers run from 1 to things.count here, so a set passed in has to begin at 1. The target is
// asked for at each drag and may depend on the number, as with fruit that goes to the shadow of
// the same number.
Move drag_all(const char* name, Seconds lead_in, Things things,
              const std::function<Point(const Player&, int)>& target) {
    return one_by_one(
        name, lead_in, 1, things.count,
        [=](Player& player, int number) {
            player.drag(player.free_spot_on(formatted(things.pattern, number)), target(player, number));
        },
        [=](const Player& player, int number) { return is_marked(formatted(things.pattern, number), done)(player); });
}

Move throw_all(const char* name, Seconds lead_in, Things things, Point bin_mouth) {
    return drag_all(name, lead_in, things, [=](const Player&, int) { return bin_mouth; });
}

// Takes the tool from its thumb, and brings its working end to every thing of those pictures in turn.
Move rub_over(const char* name, Seconds lead_in, const char* thumb, const std::vector<std::string>& pictures,
              int moves_at_each = 84, Point working_end = {}) {
    const Check finished = is_marked(thumb, done);
    const auto act = [=](Player& player) {
        std::vector<Point> spots;
        for (const std::string& picture : pictures) {
            // One picture can belong to several nodes, as the drops do, and each becomes a spot.
            // The finger keeps its distance from the working end: ice at (400, 300) with the
            // nozzle at (-70, 80) needs the finger at (470, 220).
            for (const Node* thing : player.all(picture)) spots.push_back(thing->position - working_end);
        }
        player.press(player.free_spot_on(thumb));
        // If the press did not take the tool, the strokes would be made with an empty finger, so
        // this attempt ends here.
        if (!is_marked(thumb, in_use)(player)) return;
        player.rub(spots, moves_at_each, [&] { return finished(player); });
    };
    return {name, lead_in, act, finished};
}

const Node* first_dry_stain(const Player& player) {
    const auto wet_patches = player.all("whater_bottle_drop.png");
    // A drop has opacity 0 until it is sprayed.
    const auto dry = std::ranges::find(wet_patches, 0, &Node::opacity);
    return dry == wet_patches.end() ? nullptr : *dry;
}

Move spray_stains(Seconds lead_in) {
    const auto act = [](Player& player) {
        // The stain is not null while the move is unfinished, because its check uses the same
        // search.
        player.drag(player.free_spot_on("whater_bottle_thumb.png"), first_dry_stain(player)->position);
    };
    return {"spray", lead_in, act, [](const Player& player) { return !first_dry_stain(player); }};
}

}  // namespace

Solution kitchen_solution() {
    return {
        tap("dog", 600ms, "sleeping_dog_animation.json", is_hidden("sleeping_dog_animation.json")),
        throw_all("green-rubbish", 5100ms, {"green_dust_item_%d.png", 6}, {80, 195}),
        throw_all("blue-rubbish", 1100ms, {"blue_dust_item_%d.png", 6}, {745, 195}),
        rub_over("mop", 3s, "kitchen_mop_thumb.png", Things{"mop_whater_%d.png", 4}.pictures()),
        rub_over("towel", 3s, "kitchen_towel_thumb.png", Things{"wall_dust_%d.png", 4, 2}.pictures()),
        spray_stains(2600ms),
        rub_over("brush", 4200ms, "whater_dust_brush_thumb.png", {"whater_bottle_drop.png"}),
        tap("fridge", 2100ms, "small_fridge.png", is_marked("small_fridge.png", in_use)),
        tap("open-upper-door", 1200ms, "fridge_dore_up_close.png", is_marked("fridge_dore_up_close.png", in_use)),
        tap("open-lower-door", 800ms, "fridge_dore_down_close.png", is_marked("fridge_dore_down_close.png", in_use)),
        throw_all("dirty-fruit", 2100ms, {"durty_fruit_%d.png", 6}, {195, 252}),
        rub_over("ice", 2s, "drayer_thumb.png", Things{"ice_%d.png", 5}.pictures(), 84, dryer_nozzle),
        drag_all(
            "clean-fruit", 3s, {"clin_fruit_%d.png", 8},
            [](const Player& player, int number) { return player.spot_on(formatted("shadow_fruit_%d.png", number)); }),
        tap("close-upper-door", 1700ms, "fridge_dore_up_open.png", is_hidden("fridge_dore_up_open.png")),
        tap("close-lower-door", 800ms, "fridge_dore_down_open.png", is_hidden("fridge_dore_down_open.png")),
        tap("close-fridge", 800ms, "fridge_dore_up_close.png", is_hidden("big_fridge_black_page.png")),
        tap("basin", 2200ms, "wash_basin.png", is_marked("wash_basin.png", in_use)),
        rub_over("liquid", 2s, "wash_bottle_thumb.png", {"basin_likvit.png"}, 240),
        rub_over("foam", 3s, "wash_brush_thumb.png", {"kitchen_bubble.png"}, 20),
        tap("tap", 2700ms, "tap.png", is_marked("tap.png", in_use)),
        press_next_button(10s),
    };
}

}  // namespace sudsholm
