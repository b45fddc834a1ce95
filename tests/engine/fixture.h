// An engine with an empty layer and a few assets of its own, for testing it without the game.
#pragma once

#include <unistd.h>

#include <fstream>

#include "support/game_test.h"

namespace sudsholm {

// Notes what reaches it.
class Probe : public Layer {
public:
    // Logs before it calls `on_tick`, so the entry stands whatever the callback does.
    void tick() {
        log.emplace_back("tick");
        on_tick();
    }
    void tock() { log.emplace_back("tock"); }

    std::vector<std::string> log;
    // Does nothing by default, because calling an empty `std::function` throws.
    std::function<void()> on_tick = [] {};

private:
    // Points are rounded to whole units, giving entries such as "down 512 384".
    void note(const char* phase, Point point) { log.push_back(formatted("%s %.0f %.0f", phase, point.x, point.y)); }
    void touch_down(Point point) override { note("down", point); }
    void touch_move(Point point) override { note("move", point); }
    void touch_up(Point point) override { note("up", point); }
    void key_released() override { log.emplace_back("key"); }
};

class EngineTest : public testing::Test {
protected:
    struct NamedTexture : Texture {
        explicit NamedTexture(std::string picture) : name(std::move(picture)) {}
        std::string name;
    };
    // Textures carry a name instead of pixels, which is how `drawn` can tell pictures apart.
    struct NamingDisplay : Display {
        std::shared_ptr<Texture> load(const PictureFiles& files) override {
            return std::make_shared<NamedTexture>(files.fine.filename());
        }
        std::shared_ptr<Texture> photograph(const DrawList&) override {
            return std::make_shared<NamedTexture>("still");
        }
    };

    // The pictures a, b and c are 100 by 50.
    EngineTest() {
        std::filesystem::create_directories(folder);
        write("pictures.json", R"({"a": {"size": [100, 50], "coarse": false}, "b": {"size": [100, 50], "coarse": false},
                                   "c": {"size": [100, 50], "coarse": false}})");
        // The files may be empty, as `NamingDisplay` looks at nothing but their names.
        for (const char* name : {"a", "b", "c"}) write(name, "");
        loop.open_view("test");
        layer = replace_scene();
        // `replace_scene` just requests the scene; this step makes it the running one.
        step();
    }
    ~EngineTest() override { std::filesystem::remove_all(folder); }

    void write(const std::string& name, const std::string& content) const { std::ofstream(folder / name) << content; }

    Probe* replace_scene(std::optional<Transition> transition = {}) {
        auto scene = Scene::of<Probe>();
        // Taken before the scene is moved into the engine, which then owns the probe. Callers who
        // want `layer` to follow must assign the result themselves.
        auto* probe = static_cast<Probe*>(scene->children().front().get());
        loop.replace_scene(std::move(scene), transition);
        return probe;
    }

    void step(int count = 1) {
        for (; count > 0; --count) loop.step();
    }

    Action note(const char* text) {
        // Looks up `layer` when the action runs, not when it is made. The text is kept as a
        // pointer and must live that long.
        return [this, text] { layer->log.emplace_back(text); };
    }

    // The pictures of the next frame, from back to front.
    std::vector<std::string> drawn() {
        std::vector<std::string> names;
        for (const auto& batch : loop.compose().batches)
            names.push_back(static_cast<NamedTexture*>(batch.texture)->name);
        return names;
    }

    // The process id keeps test processes that run side by side out of each other's files.
    // `folder` and `speaker` must stay declared before `loop`, whose initialiser reads them.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / formatted("sudsholm-test-%d", getpid());
    std::shared_ptr<RecordingSpeaker> speaker = std::make_shared<RecordingSpeaker>();
    Engine loop{{.assets = folder,
                 .open_display = [](auto&&...) { return std::make_unique<NamingDisplay>(); },
                 .speaker = speaker}};
    Probe* layer;
};

}  // namespace sudsholm
