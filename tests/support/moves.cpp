/*
 * Builds the checks and moves that the solutions share. Each keeps its own copy of the picture's
 * name, so a name made on the spot may be passed in. Checks on a node's state raise OutOfReach
 * when there is no such node, whereas seen and made just answer no.
 */
#include "support/moves.h"

#include "screens/interstitial.h"

namespace sudsholm {

Check seen(const std::string& picture) {
    return [=](const Player& player) { return player.sees(picture); };
}

Check made(const std::string& picture) {
    return [=](const Player& player) { return player.has(picture); };
}

Check is_hidden(const std::string& picture, int nth) {
    return [=](const Player& player) { return !player.node(picture, nth).visible; };
}

Check is_marked(const std::string& picture, int opacity, int nth) {
    return [=](const Player& player) { return player.node(picture, nth).opacity == opacity; };
}

Check is_touched(const std::string& picture, int nth) {
    return std::not_fn(is_marked(picture, opaque, nth));
}

Move watch(const char* name, Seconds lead_in, Check over) {
    return {name, lead_in, [](Player&) {}, std::move(over)};
}

Move tap(const char* name, Seconds lead_in, const std::string& picture, Check done) {
    return {name, lead_in, [picture](Player& player) { player.tap(player.free_spot_on(picture)); }, std::move(done)};
}

Move one_by_one(const char* name, Seconds lead_in, int first, int last, const std::function<void(Player&, int)>& act,
                const std::function<bool(const Player&, int)>& done) {
    // Counts afresh at each call, so a thing that comes undone is taken up again. From 1 to 3 with
    // only 2 done it gives 1; with all done it gives 4, which ends the move.
    const auto next = [=](const Player& player) {
        int number = first;
        while (number <= last && done(player, number)) ++number;
        return number;
    };
    return {name, lead_in, [=](Player& player) { act(player, next(player)); },
            [=](const Player& player) { return next(player) > last; }};
}

Move press_next_button(Seconds lead_in) {
    return tap("next", lead_in, "next_butoon.png", &Player::is_in<Loading_AD>);
}

}  // namespace sudsholm
