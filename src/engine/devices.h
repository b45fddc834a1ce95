// What a host supplies. Each base class is itself the device that does nothing, to fall back on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/draw_list.h"

namespace engine {

// An asset is missing or corrupt. The message names the file.
struct AssetError : std::runtime_error {
    AssetError(const std::filesystem::path& file, const std::string& fault)
        : std::runtime_error(file.string() + ": " + fault) {}
};

// Bits to a pixel that the application asks of the rendering context.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

// The files of one picture. `coarse`, where there is one, has a pixel to a design unit.
struct PictureFiles {
    std::filesystem::path fine;
    std::optional<std::filesystem::path> coarse;
};

// White letters get a dark outline, so that they can be read on anything.
enum class Ink { white, black };

struct Lettering {
    std::shared_ptr<Texture> texture;
    Size size;
};

class Display {
public:
    virtual ~Display() = default;

    // The window's size in pixels.
    virtual Size frame_size() const { return {1024, 768}; }
    // May return before the file is decoded.
    virtual std::shared_ptr<Texture> load(const PictureFiles&) { return nullptr; }
    virtual Lettering write(const std::string& /*text*/, const std::filesystem::path& /*font*/, float /*height*/, Ink) {
        return {};
    }
    // Draws into a texture instead of the window.
    virtual std::shared_ptr<Texture> photograph(const DrawList&) { return nullptr; }
    virtual void show(const DrawList&) {}
};

class Speaker {
public:
    static constexpr int channel_count = 24;

    virtual ~Speaker() = default;

    virtual void preload(const std::filesystem::path&) {}
    // Lets go of the sounds that have not been asked for since the last call.
    virtual void release_unused() {}

    virtual void start(int /*channel*/, const std::filesystem::path&, bool /*looped*/) {}
    virtual void set_paused(int /*channel*/, bool) {}
    virtual void stop(int /*channel*/) {}
    // True from the start to the end of a sound, also while it is paused.
    virtual bool is_busy(int /*channel*/) const { return false; }

    // Music always loops.
    virtual void start_music(const std::filesystem::path&) {}
    virtual void set_music_paused(bool) {}
};

struct StaticMethod {
    const char* class_path;
    const char* name;
    const char* signature;
};

// Calls static Java methods that take ints, and return nothing or a string.
class StaticCalls {
public:
    virtual ~StaticCalls() = default;

    // Empty if there is no such method. No result, and a null string, come back as "".
    virtual std::optional<std::string> call(const StaticMethod&, std::span<const std::int32_t>) { return {}; }
};

struct Platform {
    using OpenDisplay = std::function<std::unique_ptr<Display>(const std::string& name, const ContextAttributes&)>;
    using Log = std::function<void(std::string_view tag, std::string_view line)>;

    std::filesystem::path assets;
    OpenDisplay open_display = [](const auto&, const auto&) { return std::make_unique<Display>(); };
    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    std::shared_ptr<StaticCalls> static_calls = std::make_shared<StaticCalls>();
    Log log_debug = [](auto, auto) {};
    // Without one, the operating system's random source gives the seed.
    std::optional<std::uint32_t> seed{};
};

}  // namespace engine
