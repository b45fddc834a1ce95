/*
 * Builds the moves that play the garden, from the rubbish on the lawn to the growing flowers.
 * Targets and things() find what is left to do by picture, layer and opacity; an action deals with
 * one of these at a time, and the move's check asks how many remain. The actions of rub() and
 * bring() can be run again at any moment, as they do nothing while their tool is not at hand.
 * Later moves rely on what earlier ones bring up, so the order counts.
 */
#include "support/chapters.h"

namespace sudsholm {
namespace {

// At or below this opacity a thing counts as dealt with: 255 is still to do, 254 is not.
constexpr int binned = 254;
constexpr float tool_row_top = 200;
constexpr Point bin_mouth{150, 200};
// From the rose of the watering can back to the finger.
constexpr Point behind_rose{-99, 11};

// Several pictures are both in the garden and in a popup, which is a layer of its own.
std::vector<const Node*> things(const Player& player, const std::string& pattern, bool in_popup) {
    std::vector<const Node*> found;
    const int numbers = pattern.find("%d") == std::string::npos ? 1 : 7;
    for (int number = 1; number <= numbers; ++number) {
        for (const Node* node : player.all(formatted(pattern.c_str(), number))) {
            if ((node->parent() != &player.layer()) == in_popup) found.push_back(node);
        }
    }
    return found;
}

// Things that are dealt with one by one, each of which stays opaque until then.
struct Targets {
    const char* pattern;
    bool in_popup;

    std::vector<const Node*> left(const Player& player) const {
        auto nodes = things(player, pattern, in_popup);
        std::erase_if(nodes, [](const Node* node) { return node->opacity <= binned; });
        return nodes;
    }
    // The first thing left may be out of sight, so this takes the first one the player sees, and
    // throws when there is none.
    const Node& next(const Player& player) const {
        for (const Node* node : left(player)) {
            if (player.sees(*node)) return *node;
        }
        throw OutOfReach(std::string("no ") + pattern + " is shown");
    }
    Check at_most(std::size_t count) const {
        // Copies the whole struct, because the Targets may be a temporary that is gone when the
        // check runs.
        return [*this, count](const Player& player) { return left(player).size() <= count; };
    }
};

Check has_faded(const char* picture, int nth = 0) {
    return is_marked(picture, 0, nth);
}

Move bin_all(const char* name, Seconds lead_in, Targets rubbish) {
    const auto act = [rubbish](Player& player) { player.drag(player.free_spot_on(rubbish.next(player)), bin_mouth); };
    return {name, lead_in, act, rubbish.at_most(0)};
}

// The spots are where the finger is while the tool's working end is on the dirt.
Move rub(const char* name, Seconds lead_in, const char* thumb, const std::vector<Point>& spots, const Check& clean) {
    const auto act = [=](Player& player) {
        if (!player.sees(thumb)) return;
        player.press(player.free_spot_on(thumb));
        player.wait(400ms);
        player.rub(spots, 60, [&] { return clean(player); });
    };
    return {name, lead_in, act, clean};
}

// Takes a tool that waits at the foot of the screen, lets its marks show, and brings it to the next of them.
std::function<void(Player&)> bring(const std::string& tool, Targets targets, Point offset = {}) {
    return [=](Player& player) {
        // y grows upwards, so a tool above 200 has left its row at the foot and must not be
        // pressed again yet.
        if (player.spot_on(tool).y > tool_row_top) return;
        player.press(player.free_spot_on(tool));
        player.wait(600ms);
        // The next mark is looked up after the wait, as it may not show before. The offset is
        // added for the finger: with behind_rose, a mark at (500, 300) sends it to (401, 311).
        player.glide(player.spot_on(targets.next(player)) + offset);
    };
}

Move fill_lawn_holes(Seconds lead_in) {
    const Targets marks{"garden_send_dig_marck.png", false};
    const auto act = [marks](Player& player) {
        // The tool has another picture while it is loaded, so the picture that is present tells
        // which one to take.
        const bool loaded = player.has("garden_send_dig_tool_2.png");
        bring(loaded ? "garden_send_dig_tool_2.png" : "garden_send_dig_tool_1.png", marks)(player);
    };
    return {"lawn-holes", lead_in, act, marks.at_most(0)};
}

Move repair(const char* name, Seconds lead_in, const char* piece, Point place, Check done) {
    const auto act = [=](Player& player) {
        // Takes the piece that is in the popup, and at(0) throws if there is none.
        player.press(player.free_spot_on(*things(player, piece, true).at(0)));
        player.wait(300ms);
        player.glide(place);
    };
    return {name, lead_in, act, std::move(done)};
}

Move tear(const char* name, Seconds lead_in, int packet) {
    // Packets count from 1 and nodes from 0, so packet 3 is open when node 2 is hidden.
    return tap(name, lead_in, formatted("garden_big_bg_seed_packet_%d.png", packet),
               is_hidden("garden_big_bg_seed_packet_cut.png", packet - 1));
}

// spots_left is what remains of the markers for all packets together: tulips stop at 3, daisies at
// 1 and the sunflower at 0, so the sowing moves have to keep that order.
Move sow(const char* name, int packet, std::size_t spots_left) {
    const Targets marks{"garden_big_bg_seed_marcker.png", false};
    return {name, 100ms, bring(formatted("garden_big_bg_seed_packet_%d.png", packet), marks),
            marks.at_most(spots_left)};
}

}  // namespace

Solution garden_solution() {
    constexpr const char* towel = "garden_slider_tool_towel_thumb.png";
    // The lawn's holes use the same picture, and in_popup is what tells the two apart.
    const Targets hole_marks{"garden_send_dig_marck.png", true};
    const Targets dry_spots{"garden_big_bg_flower_shadow.png", true};
    const auto is_emptied = [](const Player& player) { return player.node("garden_supadi.png").position.x < 0; };
    const auto is_seesaw_open = [](const Player& player) {
        return player.sees("_garden_seasow_popup.png") || !player.node("garden_popup_seasow_cut.png").visible;
    };
    const auto is_glued = [](const Player& player) {
        return player.node("_garden_seasow_tube_kine_line1.png").opacity > 0;
    };
    return {
        bin_all("rubbish", 2s, {"garden_dustbin_dust_%d.png", false}),
        tap("tree", 2s, "_garden_tayer.png", made("final_pa_leaf_big.plist")),
        rub("rake", 7s, "garden_mop_thumb.png", {{782, 318}}, made("star_blink_star.plist")),
        tap("sweep", 1s, "garden_mop.png", is_hidden("LIEF_BG.png")),
        tap("dustpan", 3700ms, "garden_supadi_with_lief.png", is_emptied),
        rub("sand", 3500ms, "garden_send_tool_thumb.png", {{560, 317}, {720, 317}}, has_faded("garden_send.png")),
        fill_lawn_holes(4700ms),
        rub("slide", 5300ms, towel, {{90, 520}, {200, 430}}, has_faded("garden_slider_dust.png")),
        tap("seesaw", 2700ms, "garden_popup_seasow_cut.png", is_seesaw_open),
        rub("seesaw-dust", 2800ms, towel, {{500, 500}, {660, 540}}, has_faded("garden_popup_seasow_dust.png", 1)),
        repair("glue", 3200ms, "_garden_seasow_tube.png", {540, 350}, is_glued),
        repair("seat", 3900ms, "_garden_seasow_cut.png", {368, 344}, is_hidden("garden_popup_seasow_shadow.png")),
        tap("bed", 2600ms, "_garden_big_bg_dustbin_iteam_2.png", is_hidden("_garden_big_bg_dustbin_iteam_2.png")),
        bin_all("bed-rubbish", 1100ms, {"_garden_big_bg_dustbin_iteam_%d.png", true}),
        {"planting-holes", 2700ms, bring("garden_big_bg_dig_tool.png", hole_marks), hole_marks.at_most(0)},
        tear("tulip-packet", 3s, 1),
        sow("tulips", 1, 3),
        tear("daisy-packet", 4900ms, 2),
        sow("daisies", 2, 1),
        tear("sunflower-packet", 4900ms, 3),
        sow("sunflower", 3, 0),
        {"watering", 4900ms, bring("garden_big_bg_shower.png", dry_spots, behind_rose), dry_spots.at_most(0)},
        watch("growth", 6s, made("paperparticle.plist")),
        press_next_button(3s),
    };
}

}  // namespace sudsholm
