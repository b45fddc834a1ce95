/*
 * Draws gestures from one seeded generator and feeds them to the player, mostly aimed at named
 * things. During a burst a flag makes new presses avoid the next button and the open popup, so a
 * press may leave no finger down, and the drags test for that before they go on.
 */
#include "support/wild_input.h"

namespace sudsholm {
namespace {

constexpr Point no_button{900, 425};

}  // namespace

void WildInput::burst() {
    staying = true;
    if (player.is_pressing()) one_in(2) ? snatch_back() : player.release();
    // Goes on past the count while the popup is up; the taps on NO use up gestures too.
    for (int gestures = 1 + below(12); gestures > 0 || open_check != 0; --gestures) {
        open_check != 0 ? player.tap(no_button) : gesture();
    }
    staying = false;
}

void WildInput::gesture() {
    switch (below(12)) {
        case 0: player.press_key(); break;
        case 1: player.wait(below(90) * game_loop().frame_interval()); break;
        case 2:
        case 3:
        case 4: press(somewhere_likely()); break;
        case 5:
        case 6:
            drag_from(somewhere_likely());
            snatch_back();
            break;
        default: drag_from(somewhere_likely());
    }
    if (player.is_pressing()) player.release();
}

Point WildInput::anywhere() {
    // Drawn in its own statement because the order in which arguments are evaluated is not fixed,
    // and a seed must give the same point with any compiler.
    const int across = below(static_cast<int>(design_size.width));
    return Point(across, below(static_cast<int>(design_size.height)));
}

Point WildInput::somewhere_likely() {
    const auto things = player.all();
    // One time in five no thing is tried. Otherwise there are up to ten picks, each lost on a
    // nameless or unreachable thing, before any point will do.
    for (int tries = one_in(5) ? 0 : 10; tries > 0; --tries) {
        const Node& thing = *things[below(static_cast<int>(things.size()))];
        try {
            if (!thing.name().empty()) return player.spot_on(thing);
        } catch (const OutOfReach&) {
        }
    }
    return anywhere();
}

void WildInput::press(Point point) {
    if (staying) {
        if (open_check != 0) return;
        for (const Node* next_button : player.all("next_butoon.png")) {
            if (next_button->holds(point)) return;
        }
    }
    player.press(point);
}

void WildInput::drag_from(Point start) {
    press(start);
    if (!player.is_pressing()) return;
    for (int legs = 1 + below(3); legs > 0; --legs) {
        const Point to = somewhere_likely();
        one_in(3) ? player.move(to) : player.rub({to}, below(20));
        if (one_in(30)) player.press_key();
    }
}

// Lets go, and grabs at whatever then flies off from under the finger.
void WildInput::snatch_back() {
    if (!player.is_pressing()) return;
    std::vector<std::pair<const Node*, Point>> before;
    for (const Node* thing : player.all()) before.emplace_back(thing, thing->position);
    const Point let_go_at = player.finger();
    player.release();
    player.wait(below(16) * game_loop().frame_interval());

    Point grab_at = let_go_at;
    // The list is fetched afresh, so a thing removed during the wait is compared by address at
    // most and not read. The last match wins; with none, the grab goes to where the finger let go.
    for (const Node* thing : player.all()) {
        for (const auto& [earlier, place] : before) {
            const bool flies = earlier == thing && thing->position != place && distance(place, let_go_at) < 80;
            if (flies && player.sees(*thing)) grab_at = player.spot_on(*thing);
        }
    }
    drag_from(grab_at);
    if (player.is_pressing()) player.release();
}

}  // namespace sudsholm
