/*
 * Builds the moves that play the laundry through its three scenes: washing, the clothes line with
 * its birds, and ironing. The larger actions keep no state of their own; they read from the nodes
 * how far a cloth has come and take it one step further, so several moves share an action and
 * differ in the check that ends them. within() adds the rule that leaving the washing or drying
 * scene completes its moves. laundry_solution() joins the three lists in the order in which the
 * scenes follow one another.
 */
#include "solutions/laundry.h"

#include <algorithm>

#include "activities/laundry/drying/cloth_dry_view.h"
#include "activities/laundry/ironing/ironing_view.h"
#include "activities/laundry/washing/washing_machine_view.h"
#include "support/chapters.h"

namespace sudsholm {
namespace {

using Test = std::function<bool(const Node&)>;

constexpr int plain_clothes = 8;
constexpr int garments = 5;

// Those of the numbered pictures that pass the test, in their order.
std::vector<const Node*> those(const Player& player, const char* pattern, const Test& test, int count = garments) {
    std::vector<const Node*> found;
    for (int number = 1; number <= count; ++number) {
        const auto nodes = player.all(formatted(pattern, number));
        std::ranges::copy_if(nodes, std::back_inserter(found), [&](const Node* node) { return test(*node); });
    }
    return found;
}

// The lowest number that is seen wins, and null means that none is.
const Node* first_seen(const Player& player, const char* pattern) {
    const auto seen = those(player, pattern, [&](const Node& node) { return player.sees(node); });
    return seen.empty() ? nullptr : seen.front();
}

Check at_least(int wanted, const char* pattern, const Test& test) {
    return [=](const Player& player) {
        // Looks through five pictures or more: wanted = 1 asks for one of the five garments, while
        // wanted = 8 widens the search to 8.
        return std::ssize(those(player, pattern, test, std::max(wanted, garments))) >= wanted;
    };
}

Check either(const Check& one, const Check& other) {
    return [=](const Player& player) { return one(player) || other(player); };
}

// Once its scene has been left, every move of it is done.
template <typename View>
Solution within(Solution moves) {
    // The nodes that a check looks for go with their scene, so without this a finished move could
    // seem undone after the change. The scene is asked first, which keeps the old check from
    // running in a scene it was not written for.
    for (Move& move : moves) move.done = either([](const Player& player) { return !player.is_in<View>(); }, move.done);
    return moves;
}

bool is_shown(const Node& node) {
    return node.visible;
}

// The washing machine

constexpr Point drum{326, 377};
constexpr Point tray{533, 375};
constexpr Point wash_tub{794, 155};
constexpr int loosened = 145;

// The pile in the drum lies over a carried cloth.
bool is_loaded(const Node& cloth) {
    return cloth.z() > 2;
}

bool is_loosened(const Node& stains) {
    return stains.opacity == loosened;
}

void load_plain_cloth(Player& player) {
    const auto left = those(player, "tub_normal_cloth_%d.png", std::not_fn(is_loaded), plain_clothes);
    player.drag(player.free_spot_on(*left.at(0)), drum);
}

// Takes a delicate cloth one step further: to the tray, through the rubbing, or into the drum.
void treat_delicate(Player& player) {
    // Stains in view that are not yet loosened mean that a cloth is waiting for the bottle. This
    // has to be asked before looking at the tray, or the cloth would go into the drum unrubbed.
    if (const Node* stains = first_seen(player, "liquid_cloth_darck_%d.png"); stains && !is_loosened(*stains)) {
        player.press(player.free_spot_on("liqvit_bottel.png"));
        return player.rub({tray + Point{60, 30}}, 120, [stains] { return is_loosened(*stains); });
    }
    const auto on_tray = [](const Node& cloth) { return cloth.position == tray; };
    if (!those(player, "liquid_durty_tub_cloth_%d.png", on_tray).empty()) return player.drag(tray, drum);
    const auto left = those(player, "liquid_durty_tub_cloth_%d.png", std::not_fn(is_loaded));
    player.drag(player.free_spot_on(*left.at(0)), tray);
    player.wait(500ms);
}

void unload_cloth(Player& player) {
    // The drum is at x = 326 and the wash tub at 794, so an x below the tray's 533 means that the
    // cloth is still to be unloaded.
    const auto in_drum = [](const Node& cloth) { return cloth.position.x < tray.x; };
    auto left = those(player, "tub_normal_cloth_%d.png", in_drum, plain_clothes);
    if (left.empty()) left = those(player, "liquid_clean_tub_cloth_%d.png", in_drum);
    if (!left.empty()) player.drag(player.free_spot_on(*left.front()), wash_tub);
}

// The clothes line

constexpr Point stick_centre{100, 107};
constexpr int armed = 254;

bool is_armed(const Player& player) {
    return player.node("gun_fire_button.png").opacity == armed;
}

const Node* most_urgent_bar(const Player& player) {
    for (const Node* bar : player.all("bird_progress_bar_up.png")) {
        // The order of the nodes decides, as the first visible bar is taken.
        if (bar->visible) return bar;
    }
    return nullptr;
}

void fire(Player& player) {
    if (aim_at_bird(player)) player.tap(player.free_spot_on("gun_fire_button.png"));
}

// Returns whether there was one to hang.
bool hang_next(Player& player, const char* pattern, int nth) {
    for (int number = 1; number <= garments; ++number) {
        const Node& cloth = player.node(formatted(pattern, number), nth);
        if (!player.sees(cloth)) continue;
        // The clothes in a tub overlap, so the pegs to go to are those of whichever comes up.
        player.press(player.free_spot_on(cloth));
        player.glide(player.finger() + Point{0, 30});
        for (int held = 1; held <= garments; ++held) {
            // The cloth that came up is the one whose position follows the finger. Its number
            // gives the peg, so cloth 3 goes to pin node 2.
            if (distance(player.node(formatted(pattern, held), nth).position, player.finger()) > 0.1F) continue;
            player.glide(player.node("cloth_pin.png", held - 1).position);
            break;
        }
        return true;
    }
    return false;
}

bool is_line_empty(const Player& player) {
    return !first_seen(player, "cloth_us_%d.png") && !sees_soiled_cloth(player);
}

// Does whatever the clothes line asks for now, since a stray touch can cost or save a whole round.
void tend_line(Player& player) {
    constexpr int in_yellow_tub = 1;
    if (hang_next(player, "cloth_thumb_%d.png", 0)) return;
    if (player.sees("gun.png")) {
        fire(player);
        player.wait(700ms);
    } else if (!player.sees("green_tub_up.png") || is_line_empty(player)) {
        hang_next(player, "tub_cloth_%d.png", in_yellow_tub);
    } else if (const Node* soiled = first_seen(player, "cloth_dirty_us_%d.png")) {
        player.drag(player.free_spot_on(*soiled), player.spot_on("yellow_tub_up.png"));
    } else {
        // first_seen() cannot give null here: the line is not empty and the branch above has ruled
        // out soiled clothes, so a clean one is left.
        player.drag(player.free_spot_on(*first_seen(player, "cloth_us_%d.png")), player.spot_on("green_tub_up.png"));
    }
}

// The ironing board

constexpr Point board{228, 161};
constexpr Point cupboard{792, 392};

bool is_smooth(const Node& creases) {
    return creases.opacity == 0;
}

// The piles in the cupboard lie over a carried cloth.
bool is_stored(const Node& folded) {
    return folded.z() > 10;
}

// Takes a cloth one step further: to the board, through the ironing and the folding, or into the cupboard.
void iron_and_store(Player& player) {
    // A stored cloth may be visible too, so without the second test it would be dragged to the
    // cupboard again.
    const auto waiting = [](const Node& folded) { return folded.visible && !is_stored(folded); };
    // The cloth on the board is ironed, folded and stored before the last branch fetches another
    // from the tub, so the board holds one at a time.
    if (const Node* creases = first_seen(player, "iron_table_cloth_%d_crush.png")) {
        player.press(player.free_spot_on("iron.png"));
        player.rub({board + Point{70, 10}}, 240, [creases] { return is_smooth(*creases); });
    } else if (first_seen(player, "iron_table_cloth_%d.png")) {
        player.tap(board);
    } else if (!those(player, "iron_kabat_cloth_%d.png", waiting).empty()) {
        player.drag(board, cupboard);
    } else if (const Node* crumpled = first_seen(player, "iron_tub_cloth_%d.png")) {
        player.drag(player.free_spot_on(*crumpled), board);
        player.wait(500ms);
    }
}

}  // namespace

bool sees_soiled_cloth(const Player& player) {
    return first_seen(player, "cloth_dirty_us_%d.png") != nullptr;
}

bool aim_at_bird(Player& player) {
    constexpr float gentle_push = 36;
    constexpr Point from_bar_to_bird{0, -60};
    const Node* bar = most_urgent_bar(player);
    // Without a bar there is nothing to aim at, and an armed gun needs no more aiming, so the
    // stick is left alone in both cases.
    if (!bar || is_armed(player)) return is_armed(player);

    const Point bird = bar->position + from_bar_to_bird;
    player.press(stick_centre);
    // Gives up after 60 moves; the stick is released either way, and the result tells whether the
    // aim was good.
    for (int moves = 0; moves < 60 && !is_armed(player); ++moves) {
        const Point way = bird - player.node("bird_pointer.png").position;
        // Far from the bird the push has a length of 36, and nearer than that it shrinks with the
        // distance. A way of (90, 120) is 150 long and becomes (21.6, 28.8), while (3, 4) is used
        // as it is. The bound of 36 also keeps the divisor from being zero when the pointer is on
        // the bird.
        player.move(stick_centre + way * (gentle_push / std::max(distance({}, way), gentle_push)));
    }
    player.release();
    return is_armed(player);
}

Solution washing_solution() {
    const auto pour = [](Player& player) {
        player.drag(player.free_spot_on("washing_mastion_powder.png"), player.spot_on("washing_mastion_open_box.png"));
    };
    const auto unseen = [](const char* picture) { return std::not_fn(seen(picture)); };
    const Check poured = made("powernew.plist");
    const Check washed = made("liquid_clean_tub_cloth_1.png");
    const auto loaded = [&](int count) {
        // Clean clothes count as well, since after the wash the loaded ones may no longer be found
        // by their dirty pictures.
        return either(washed, at_least(count, "liquid_durty_tub_cloth_%d.png", is_loaded));
    };
    const Check rubbed = at_least(1, "liquid_cloth_darck_%d.png", is_loosened);
    // Some of these checks accept a second sign because a later step can undo the first: the
    // drawer is open, or the powder has already been poured.
    return within<Washing_Machine_View>({
        tap("open-door", 1700ms, "washing_mastion_close_dor.png", seen("washing_mastion_open_dor.png")),
        {"load", 1700ms, load_plain_cloth, at_least(plain_clothes, "tub_normal_cloth_%d.png", is_loaded)},
        {"spread-delicate", 2900ms, treat_delicate, either(rubbed, at_least(1, "liquid_cloth_us_%d.png", is_shown))},
        {"bottle", 900ms, treat_delicate, rubbed},
        {"load-delicate", 800ms, treat_delicate, loaded(1)},
        {"other-delicates", 900ms, treat_delicate, loaded(garments)},
        tap("close-door", 1600ms, "washing_mastion_open_dor.png", unseen("washing_mastion_open_dor.png")),
        tap("open-drawer", 800ms, "washing_mastion_close_box.png",
            either(poured, seen("washing_mastion_open_box.png"))),
        {"powder", 800ms, pour, poured},
        tap("close-drawer", 1500ms, "washing_mastion_open_box.png", unseen("washing_mastion_open_box.png")),
        tap("switch-on", 800ms, "washing_mastion_off_button.png", washed),
        tap("switch-off", 10700ms, "washing_mastion_on_button.png", seen("washing_mastion_off_button.png")),
        tap("open-door-again", 800ms, "washing_mastion_close_dor.png", seen("washing_mastion_open_dor.png")),
        {"unload", 800ms, unload_cloth, made("bubble_11 1.plist")},
        watch("to-the-line", 2s, &Player::is_in<Cloth_Dry_View>),
    });
}

Solution drying_solution(Birds birds) {
    const Check round_over = seen("green_tub_up.png");
    const Check finished = made("paperparticle.plist");
    const Check has_shot = either(round_over, made("doneParticles.plist"));

    Solution moves{
        {"hang", 4100ms, tend_line, at_least(garments, "cloth_thumb_%d.png", std::not_fn(is_shown))},
        {"aim", 4600ms, aim_at_bird, either(has_shot, is_armed)},
        {"shoot", 800ms, fire, has_shot},
    };
    // A bird left alone leaves dirt on the clothes, which costs another round: watch for the dirt,
    // play the round out, clear the line into the two tubs, and hang the clothes until the gun is
    // back. Otherwise the moves go straight on to the last round.
    if (birds == Birds::one_left_alone) {
        moves.insert(moves.end(), {watch("dirt", 6s, either(round_over, seen("cloth_durty.png"))),
                                   {"first-round", 1500ms, tend_line, round_over},
                                   {"sort", 1s, tend_line, is_line_empty},
                                   {"hang-again", 2300ms, tend_line, seen("gun.png")}});
    }
    moves.insert(moves.end(), {{"last-round", 3s, tend_line, round_over},
                               {"take-down", 1s, tend_line, finished},
                               watch("to-the-board", 2s, &Player::is_in<Ironing_View>)});
    return within<Cloth_Dry_View>(moves);
}

Solution ironing_solution() {
    const auto stored = [](int count) { return at_least(count, "iron_kabat_cloth_%d.png", is_stored); };
    // The first four moves follow one cloth through its stages, and the fifth repeats the same
    // action until all five are stored.
    return {
        {"spread", 2600ms, iron_and_store, at_least(1, "iron_table_cloth_%d_crush.png", is_shown)},
        {"iron", 1200ms, iron_and_store, at_least(1, "iron_table_cloth_%d_crush.png", is_smooth)},
        {"fold", 1500ms, iron_and_store, at_least(1, "iron_kabat_cloth_%d.png", is_shown)},
        {"store", 800ms, iron_and_store, stored(1)},
        {"other-ironing", 900ms, iron_and_store, stored(garments)},
        press_next_button(3s),
    };
}

Solution laundry_solution(Birds birds) {
    Solution moves;
    for (const Solution& scene : {washing_solution(), drying_solution(birds), ironing_solution()}) {
        moves.insert(moves.end(), scene.begin(), scene.end());
    }
    return moves;
}

// Without an argument the extra round for the soiled clothes is part of the solution.
Solution laundry_solution() {
    return laundry_solution(Birds::one_left_alone);
}

}  // namespace sudsholm
