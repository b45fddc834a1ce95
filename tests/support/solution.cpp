/*
 * Runs scripted moves by going at each one until its check holds, within a limit of steps. The
 * interrupted form cuts a move off by throwing from the player's step hook, lets random input
 * loose, and hands the same move back to be finished.
 */
#include "support/solution.h"

#include "support/wild_input.h"

namespace sudsholm {
namespace {

constexpr Seconds between_goes = 100ms;
constexpr Seconds longest_move = 600s;
constexpr int interruptions_per_move = 4;

// Shares no base with OutOfReach, so it passes through the handlers in `play` and ends the whole
// move.
struct Interruption {};

bool is_done(const Player& player, const Move& move) {
    try {
        return move.done(player);
    } catch (const OutOfReach&) {
        return false;
    }
}

// Returns whether the move was done before the steps ran out.
bool play_for(int steps, Player& player, const Move& move) {
    player.take_step = [&steps] {
        game_loop().step();
        if (--steps == 0) throw Interruption{};
    };
    try {
        play(player, move);
    } catch (const Interruption&) {
    }
    // The hook refers to the local count, so it must not outlast this call.
    player.take_step = nullptr;
    return steps > 0;
}

}  // namespace

void play(Player& player, const Move& move, const std::function<void()>& when_offered) {
    if (is_done(player, move)) return;
    player.wait(move.lead_in);
    when_offered();
    std::string obstacle;
    const std::uint64_t last_step = game_loop().step_number() + steps_in(longest_move);
    while (!is_done(player, move)) {
        if (game_loop().step_number() > last_step) throw std::runtime_error("stuck at " + move.name + obstacle);
        try {
            move.act(player);
        } catch (const OutOfReach& error) {
            obstacle = std::string(": ") + error.what();
        }
        if (player.is_pressing()) player.release();
        // This wait also moves the step count on when a go fails at once, so the limit above is
        // reached in the end.
        if (!is_done(player, move)) player.wait(between_goes);
    }
}

void play(Player& player, const Solution& solution) {
    for (const Move& move : solution) play(player, move);
}

void play_up_to(Player& player, const Solution& solution, const std::string& name) {
    for (const Move& move : solution) {
        if (move.name == name) return player.wait(move.lead_in);
        play(player, move);
    }
    throw std::invalid_argument("there is no move " + name);
}

void play_with_interruptions(Player& player, const Solution& solution, std::uint32_t seed) {
    WildInput wild(player, seed);
    for (Move move : solution) {
        for (int i = 0; i < interruptions_per_move; ++i) {
            const int reach = wild.one_in(2) ? 30 : 300;
            // The cut falls between step 1 and the lead-in plus 30 or 300 steps, so it may come
            // before the move is even offered.
            if (play_for(1 + wild.below(steps_in(move.lead_in) + reach), player, move)) break;
            wild.burst();
            move.lead_in = 0s;
        }
        play(player, move);
    }
}

}  // namespace sudsholm
