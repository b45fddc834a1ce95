// Devices that only take notes.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/devices.h"

namespace sudsholm {

// Every effect that does not loop lasts a second and a half.
class RecordingSpeaker : public engine::Speaker {
public:
    void start(int channel, const std::filesystem::path& file, bool looped) override;
    void set_paused(int channel, bool paused) override { channels.at(channel).paused = paused; }
    void stop(int channel) override { channels.at(channel) = {}; }
    bool is_busy(int channel) const override;
    void start_music(const std::filesystem::path&) override { ++music_starts; }

    // The effects that can be heard right now.
    std::vector<std::string> sounding() const;

    std::vector<std::string> started;
    int music_starts = 0;

private:
    struct Channel {
        std::string effect;
        std::uint64_t last_step = 0;
        bool paused = false;
    };

    std::array<Channel, channel_count> channels;
};

class RecordingSdk : public engine::StaticCalls {
public:
    std::optional<std::string> call(const engine::StaticMethod& method,
                                    std::span<const std::int32_t> arguments) override;

    // What the questions are answered with, by method.
    std::map<std::string, std::string> answers;
    // All other calls, such as "hideBanner" and "showRectangleBanner 1".
    std::vector<std::string> orders;
};

}  // namespace sudsholm
