// Sound effects, and one looping music track.
#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>

#include "engine/devices.h"

namespace engine {

// Names one playing of an effect. Using it after that has ended does nothing.
enum class EffectId : unsigned { none = 0 };

class Audio {
public:
    Audio(std::filesystem::path from, Speaker& device) : folder(std::move(from)), speaker(device) {}

    void preload(std::span<const char* const> effects);
    void preload(std::initializer_list<const char*> effects) { preload(std::span(effects)); }
    // When every channel is taken, the oldest paused effect gives way, or else the oldest of all.
    EffectId play(const std::string& effect) { return start(effect, false); }
    EffectId loop(const std::string& effect) { return start(effect, true); }
    // Silent until it is resumed, as a tool is until it meets dirt.
    EffectId loop_paused(const std::string& effect);
    void pause(EffectId effect) { set_paused(effect, true); }
    void resume(EffectId effect) { set_paused(effect, false); }
    void stop(EffectId effect);
    void pause_effects();
    void stop_effects();

    // From its beginning.
    void loop_music(const std::string& music);
    void pause_music() { set_music_paused(true); }
    void resume_music() { set_music_paused(false); }
    // Paused music does not count.
    bool is_music_playing() const { return has_music && !music_paused; }

private:
    struct Channel {
        EffectId effect = EffectId::none;
        bool paused = false;
    };

    EffectId start(const std::string& effect, bool looped);
    int channel_for_new_effect() const;
    std::optional<int> channel_of(EffectId effect) const;
    void set_paused(EffectId effect, bool paused);
    void set_music_paused(bool paused);

    std::filesystem::path folder;
    Speaker& speaker;
    std::array<Channel, Speaker::channel_count> channels;
    unsigned effects_started = 0;
    bool has_music = false;
    bool music_paused = false;
};

}  // namespace engine
