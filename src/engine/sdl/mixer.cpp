/*
 * Plays sound effects on numbered channels and one piece of music through SDL_mixer. Effects are
 * decoded on a single background thread and kept by file path until release_unused() finds that
 * nobody has asked for them. If the device cannot be opened, the caller gets a plain Speaker
 * instead.
 */
#include "engine/sdl/mixer.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>
#include <utility>

#include "engine/sdl/support.h"

namespace engine::sdl {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr int without_end = -1;

using Chunk = std::shared_ptr<Mix_Chunk>;

Chunk decode(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) throw AssetError(file, Mix_GetError());
    return {chunk, Mix_FreeChunk};
}

// Sound drivers that find no device say so at length, though that is no fault: the game then plays silently.
class HushedStderr {
public:
    HushedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    HushedStderr(const HushedStderr&) = delete;
    HushedStderr& operator=(const HushedStderr&) = delete;
    ~HushedStderr() {
        dup2(real_stderr, STDERR_FILENO);
        close(real_stderr);
    }

private:
    // Initialised before the constructor's body runs, so it copies the real stderr before that is
    // redirected.
    int real_stderr = dup(STDERR_FILENO);
};

class OpenDevice {
public:
    OpenDevice() {
        checked(Mix_OpenAudio(sample_rate, AUDIO_S16SYS, 2, buffer_samples) == 0, "there is no sound device");
        Mix_Init(MIX_INIT_MP3);
        Mix_AllocateChannels(Speaker::channel_count);
    }
    OpenDevice(const OpenDevice&) = delete;
    OpenDevice& operator=(const OpenDevice&) = delete;
    ~OpenDevice() {
        Mix_CloseAudio();
        Mix_Quit();
    }

private:
    // As a member it is up before Mix_OpenAudio runs, and it is shut down again if the constructor
    // throws.
    Subsystem subsystem{SDL_INIT_AUDIO, "there is no sound driver"};
};

class Mixer : public Speaker {
public:
    void preload(const std::filesystem::path& file) override {
        Sound& sound = sounds[file];
        sound.asked_for = true;
        // A valid future means decoding has been started already, so asking twice only renews the
        // mark.
        if (!sound.chunk.valid()) sound.chunk = decoder.start([file] { return decode(file); });
    }

    // A sound survives if it was asked for since the previous call. Marks are then cleared, so
    // preloading for what comes next has to happen before this call.
    void release_unused() override {
        std::erase_if(sounds, [](const auto& entry) { return !entry.second.asked_for; });
        for (auto& [file, sound] : sounds) sound.asked_for = false;
    }

    void start(int channel, const std::filesystem::path& file, bool looped) override {
        preload(file);
        // Waits if the sound is still being decoded, and raises here what decode() raised.
        const Chunk chunk = sounds[file].chunk.get();
        Mix_PlayChannel(channel, chunk.get(), looped ? without_end : 0);
        // This share keeps the samples alive while the channel plays, even after release_unused()
        // has erased the entry.
        playing.at(channel) = chunk;
    }

    void set_paused(int channel, bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
    void stop(int channel) override { Mix_HaltChannel(channel); }
    bool is_busy(int channel) const override { return Mix_Playing(channel) != 0; }

    void start_music(const std::filesystem::path& file) override {
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), without_end) != 0) throw AssetError(file, Mix_GetError());
        Mix_ResumeMusic();
    }

    void set_music_paused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    struct Sound {
        std::shared_future<Chunk> chunk;
        bool asked_for = false;
    };

    // Declared first so that it is destroyed last: the decoder's thread is joined, then music and
    // chunks are freed, and only then does the audio device close.
    OpenDevice device;
    std::map<std::filesystem::path, Sound> sounds;
    std::array<Chunk, channel_count> playing;
    Handle<Mix_Music, Mix_FreeMusic> music;
    Workers decoder{1};
};

}  // namespace

std::shared_ptr<Speaker> open_speaker() {
    const HushedStderr hushed;
    try {
        return std::make_shared<Mixer>();
    } catch (const std::runtime_error&) {
        return std::make_shared<Speaker>();
    }
}

}  // namespace engine::sdl
