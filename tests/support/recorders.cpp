/*
 * Notes the effects and static calls of the game for the tests to read, and measures how long an
 * effect lasts in game steps.
 */
#include "support/recorders.h"

#include <limits>

#include "engine/engine.h"

namespace sudsholm {

void RecordingSpeaker::start(int channel, const std::filesystem::path& file, bool looped) {
    constexpr std::uint64_t effect_steps = 90;
    started.push_back(file.filename());
    // Replaces whatever the channel held. Begun at step 100 without a loop, an effect is busy up
    // to and including step 190.
    channels.at(channel) = {started.back(), looped ? std::numeric_limits<std::uint64_t>::max()
                                                   : engine::game_loop().step_number() + effect_steps};
}

bool RecordingSpeaker::is_busy(int channel) const {
    const auto& [effect, last_step, paused] = channels.at(channel);
    // An empty name marks a stopped channel. A paused one stays busy however many steps go by.
    return !effect.empty() && (paused || engine::game_loop().step_number() <= last_step);
}

std::vector<std::string> RecordingSpeaker::sounding() const {
    std::vector<std::string> effects;
    for (int channel = 0; channel < channel_count; ++channel) {
        if (is_busy(channel) && !channels.at(channel).paused) effects.push_back(channels.at(channel).effect);
    }
    return effects;
}

std::optional<std::string> RecordingSdk::call(const engine::StaticMethod& method,
                                              std::span<const std::int32_t> arguments) {
    // A signature that ends in ")V" returns nothing, so such a call is noted as an order. Any
    // other is a question, and one without a set answer gets an empty string.
    if (!std::string_view(method.signature).ends_with(")V")) return answers[method.name];
    orders.emplace_back(method.name);
    for (const std::int32_t argument : arguments) orders.back().append(" ").append(std::to_string(argument));
    return "";
}

}  // namespace sudsholm
