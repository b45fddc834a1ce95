/*
 * Plays effects on the speaker's numbered channels and remembers which id each channel was last
 * given. Starting an effect picks a channel and records a fresh id there. Pausing, resuming and
 * stopping look that id up again, so an id whose channel has been reused no longer reaches
 * anything. Music runs beside the channels and needs only two flags.
 */
#include "engine/audio.h"

#include <algorithm>
#include <utility>

#include "engine/assets.h"

namespace engine {

void Audio::preload(std::span<const char* const> effects) {
    for (const char* effect : effects) speaker.preload(existing(folder / effect));
}

EffectId Audio::start(const std::string& effect, bool looped) {
    const int channel = channel_for_new_effect();
    // A missing file raises its error here, before the channel's record changes.
    speaker.start(channel, existing(folder / effect), looped);
    // Counting up before use makes the first id 1, which keeps 0 for none.
    channels[channel] = {.effect = EffectId{++effects_started}};
    return channels[channel].effect;
}

EffectId Audio::loop_paused(const std::string& effect) {
    const EffectId started = loop(effect);
    pause(started);
    return started;
}

int Audio::channel_for_new_effect() const {
    for (int channel = 0; channel < Speaker::channel_count; ++channel) {
        if (!speaker.is_busy(channel)) return channel;
    }
    // False sorts before true and ids grow with time, so the smallest pair is the oldest paused
    // effect. With 3 playing and 7 paused, {false, 7} comes before {true, 3}, and 7 gives way.
    const auto claim = [](const Channel& channel) { return std::pair{!channel.paused, channel.effect}; };
    return static_cast<int>(std::ranges::min_element(channels, {}, claim) - channels.begin());
}

std::optional<int> Audio::channel_of(EffectId effect) const {
    const auto* const found = std::ranges::find(channels, effect, &Channel::effect);
    // Unused channels hold none, so a search for it would find one of them.
    if (effect == EffectId::none || found == channels.end()) return {};
    return static_cast<int>(found - channels.begin());
}

void Audio::set_paused(EffectId effect, bool paused) {
    const auto channel = channel_of(effect);
    if (channel && std::exchange(channels[*channel].paused, paused) != paused) speaker.set_paused(*channel, paused);
}

void Audio::stop(EffectId effect) {
    if (const auto channel = channel_of(effect)) {
        speaker.stop(*channel);
        channels[*channel] = {};
    }
}

void Audio::pause_effects() {
    for (const Channel& channel : channels) pause(channel.effect);
}

void Audio::stop_effects() {
    for (const Channel& channel : channels) stop(channel.effect);
}

void Audio::loop_music(const std::string& music) {
    speaker.start_music(existing(folder / music));
    has_music = true;
    music_paused = false;
}

void Audio::set_music_paused(bool paused) {
    if (std::exchange(music_paused, paused) != paused) speaker.set_music_paused(paused);
}

}  // namespace engine
