/*
 * Plays the pool activity from the storm to the confetti as one list of moves. The helpers turn
 * picture names, numbers and spots into moves, each pairing an act that drives the finger with a
 * check that reads the scene. Progress is read from the pictures themselves: whether they are
 * there, how opaque they are, where they stand. The order of the list matters, since some pictures
 * serve twice: the same one is tapped for the drain and later for the plug.
 */
#include "support/chapters.h"

namespace sudsholm {
namespace {

// The opacity of a finished tool or a returned toy. It is compared exactly, unlike is_touched,
// which accepts anything short of full.
constexpr int job_done = 253;
constexpr Point bin_mouth{225, 475};
constexpr Point tub_mouth{140, 150};
constexpr Point tray{512, 70};
// Where the hoop, and below it the mop's head, lie as seen from the finger.
constexpr Point net_hoop{84, 20};
constexpr Point mop_head{-25, -138};

Check is_done_with(const char* thumb) {
    return is_marked(thumb, job_done);
}

// A broken thing takes its whole picture again.
Check is_mended(const char* broken) {
    return std::not_fn(made(broken));
}

// Being mended is tested first, because is_touched raises OutOfReach once the broken picture is
// gone.
Move open_repair(const char* name, Seconds lead_in, const char* broken) {
    return tap(name, lead_in, broken,
               [=](const Player& player) { return is_mended(broken)(player) || is_touched(broken)(player); });
}

// Each go drags one thing, the lowest number whose opacity is still full. The same name is looked
// up again after the drop, so the picture has to stay in the scene.
Move put_away(const char* name, Seconds lead_in, const char* things, int first, int last, Point mouth) {
    return one_by_one(
        name, lead_in, first, last,
        [=](Player& player, int number) { player.drag(player.free_spot_on(formatted(things, number)), mouth); },
        [=](const Player& player, int number) { return is_touched(formatted(things, number))(player); });
}

// Both chairs have the same pictures, so `nth` tells them apart.
Move assemble(const char* name, const char* parts, const char* shadows, int count, int nth = 0) {
    // Every part is taken from the same spot on the tray and carried to the shadow of its own
    // number. With `nth` 1, shadow and part are both the second of their name to be made.
    return one_by_one(
        name, 1100ms, 1, count,
        [=](Player& player, int number) { player.drag(tray, player.node(formatted(shadows, number), nth).position); },
        [=](const Player& player, int number) { return is_touched(formatted(parts, number), nth)(player); });
}

Move tighten_bolts(const char* name, const char* broken) {
    // One press serves both spots. Two scrubs leave the finger at x 265, and the 360 units from
    // there to 625 take 15 moves of at most 25.
    const auto act = [](Player& player) {
        player.press(tray);
        player.rub({{269, 372}, {625, 371}}, 2);
    };
    return {name, 1100ms, act, is_mended(broken)};
}

// Takes the tool, or goes on with it if it is out already.
Move work(const char* name, Seconds lead_in, const char* thumb, const std::vector<Point>& spots, int moves_at_each) {
    const Check done = is_done_with(thumb);
    const auto act = [=](Player& player) {
        player.press(player.free_spot_on(thumb));
        // With no moves at each spot, as for the new tile, this only glides there. The finger
        // stays down afterwards, until the next press lifts it.
        player.rub(spots, moves_at_each, [&] { return done(player); });
    };
    return {name, lead_in, act, done};
}

// Brings a tool's working end over each of the things that are still there.
void sweep_over(Player& player, const char* things, int count, Point working_end, int moves_at_each) {
    for (int number = 1; number <= count; ++number) {
        // The reference is used again during the rub, so the thing must stay in the scene, hidden
        // at most, while it is swept.
        const Node& thing = player.node(formatted(things, number));
        if (!player.sees(thing)) continue;
        // The finger goes where the working end meets the thing: with the mop, a thing at (300,
        // 200) puts the finger at (325, 338). The position is read once, before the glide.
        player.rub({thing.position - working_end}, moves_at_each, [&] { return !player.sees(thing); });
    }
}

// Once taken, the net comes to any finger.
void fish(Player& player) {
    player.press({115, 100});
    sweep_over(player, "small_ball_%d.png", 5, net_hoop, 0);
}

void mop(Player& player) {
    player.press(player.free_spot_on("pool_view_mop_thumb.png"));
    // A patch gets up to 6 scrubs, fewer if it vanishes sooner, whereas the net merely glides to
    // each ball.
    sweep_over(player, "whater_dust_%d.png", 10, mop_head, 6);
}

void put_toy_back(Player& player, int number) {
    player.drag(player.free_spot_on(formatted("toy_thumb_%d.png", number)),
                player.spot_on(formatted("toy_shadow_%d.png", number)));
}

bool is_toy_back(const Player& player, int number) {
    const std::string toy = formatted("toy_us_%d.png", number);
    // A toy whose picture has not been made yet counts as not back, instead of raising OutOfReach.
    return player.has(toy) && is_marked(toy, job_done)(player);
}

bool has_panel_left(const Player& player) {
    // The match is exact, so a panel still on its way does not count.
    return player.node("bg_toy_thumb_panel.png").position == Point{512, -60};
}

}  // namespace

// The shower takes two moves: the tap is over once the thumb's opacity is short of full, and the
// refill then waits, without a touch, for job_done. The cutter's spots are joined by a glide:
// scrubbing leaves the finger at (516, 330), some 243 units from the second spot, which makes 10
// moves.
Solution pool_solution() {
    return {
        watch("storm", 4500ms, std::not_fn(seen("small_ball_6.png"))),
        tap("dustbin", 1200ms, "pool_view_dustbin_up.png", made("Done_sparkle.plist")),
        put_away("rubbish", 2100ms, "pool_view_dust_%d.png", 1, 7, bin_mouth),
        put_away("first-tub", 1600ms, "durty_toy_%d.png", 1, 2, tub_mouth),
        put_away("second-tub", 2100ms, "durty_toy_%d.png", 3, 6, tub_mouth),
        {"net", 2100ms, fish, is_done_with("pool_view_ball_net_icon.png")},
        tap("drain", 1100ms, "pool_buch.png",
            [](const Player& player) { return player.node("pool_whater_1.png").scale.x < 1; }),
        work("towel", 5600ms, "towel_thumb.png", {{500, 260}, {640, 260}}, 60),
        tap("plug", 1600ms, "pool_buch.png", seen("pool_buch_up_bg.png")),
        tap("shower", 1600ms, "shower_thumb.png", is_touched("shower_thumb.png")),
        watch("refill", 6s, is_done_with("shower_thumb.png")),
        {"mop", 1600ms, mop, is_done_with("pool_view_mop_thumb.png")},
        open_repair("umbrella", 1600ms, "umbrella_2.png"),
        assemble("umbrella-parts", "Umbrella_object_Use_%d.png", "shadow_umbrella_%d.png", 8),
        open_repair("first-chair", 1600ms, "durty_chare_1_bg.png"),
        assemble("first-chair-parts", "chare_us_%d.png", "chare_shadow_%d.png", 7),
        tighten_bolts("first-chair-bolts", "durty_chare_1_bg.png"),
        open_repair("second-chair", 2600ms, "durty_chare_2_bg.png"),
        assemble("second-chair-parts", "chare_us_%d.png", "chare_shadow_%d.png", 7, 1),
        tighten_bolts("second-chair-bolts", "durty_chare_2_bg.png"),
        open_repair("slide", 2600ms, "durty_slayder_bg.png"),
        assemble("slide-parts", "slayder_us_%d.png", "slayder_shadow_%d.png", 4),
        tap("tile", 2100ms, "pool_tailsh.png",
            [](const Player& player) { return player.node("pool_popup.png").scale.x > 0; }),
        work("cutter", 1100ms, "cutter_machine_thumb.png", {{520, 330}, {685, 505}}, 2),
        work("remover", 1100ms, "tailsh_remover_tool_thumb.png", {{600, 380}, {700, 360}}, 70),
        work("gun", 1600ms, "gun_thumb.png", {{600, 360}}, 60),
        work("new-tile", 1600ms, "tailsh_back_thumb.png", {{677, 344}}, 0),
        one_by_one("clean-toys", 3600ms, 1, 6, put_toy_back, is_toy_back),
        watch("confetti", 4s, has_panel_left),
    };
}

}  // namespace sudsholm
