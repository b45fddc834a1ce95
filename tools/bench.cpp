// Plays every scene with the real renderer and mixer, and prints what that costs. It asserts nothing.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "engine/sdl/mixer.h"
#include "engine/sdl/window.h"
#include "offscreen.h"
#include "screens/hub.h"
#include "screens/interstitial.h"
#include "screens/loading_screen.h"
#include "screens/title_screen.h"
#include "support/chapters.h"

namespace {

using namespace sudsholm;
using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. Of 200 samples it returns the one at
// index 198, the second largest; with no samples `at` throws.
double percentile_99(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * 99 / 100);
}

// A figure of /proc/self/status, such as "VmHWM:".
double megabytes(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    // Skips word by word to the figure's name, after which its value in kilobytes follows. If the
    // name never turns up, the result is 0.
    for (std::string word; status >> word && word != figure;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// One game for all the benchmarks, so that the peak of memory is that of the whole game.
class TimedGame {
public:
    TimedGame() {
        window->show(game_loop().compose());
        // Counts from `started`, which is set before the player is built, up to the first picture
        // shown. The hook comes after, so none of this enters the frame samples.
        launch_time = milliseconds_since(started);
        player.take_step = [this] { step(); };
    }

    // Times `playing`, which starts in the scene that `first_scene` makes.
    void measure(benchmark::State& state, const std::function<std::unique_ptr<Scene>()>& first_scene,
                 const std::function<void()>& playing) {
        // The game is shared, so samples of the benchmark before must go.
        own_work.clear();
        frames.clear();
        for ([[maybe_unused]] const auto& once : state) {
            const auto start = Clock::now();
            player.open(first_scene());
            // A plain assignment, which drops the value of the benchmark before and whatever
            // `step` noted while the scene opened. Later changes of scene can only raise it.
            slowest_opening = milliseconds_since(start);
            playing();
        }
        state.counters["own_p99_ms"] = percentile_99(own_work);
        state.counters["frame_p99_ms"] = percentile_99(frames);
        state.counters["open_ms"] = slowest_opening;
        state.counters["peak_MB"] = megabytes("VmHWM:");
    }

    // Members are built in the order they are declared: the clock must start before the player,
    // and the window pointer must exist before the player's display fills it in.
    const Clock::time_point started = Clock::now();
    sdl::Window* window = nullptr;
    Player player{{.open_display = offscreen_window(window), .speaker = sdl::open_speaker()}};
    double launch_time = 0;

private:
    void step() {
        const std::uint64_t scene_before = game_loop().scene()->serial();
        const auto start = Clock::now();
        game_loop().step();
        const DrawList& list = game_loop().compose();
        const double own_time = milliseconds_since(start);
        window->show(list);
        // Without this the frame time could leave out drawing that is still under way.
        window->finish_drawing();
        const double frame_time = milliseconds_since(start);

        // A step that changes the scene counts as an opening. Among the frames it would distort
        // the 99th percentile.
        if (game_loop().scene()->serial() != scene_before) {
            slowest_opening = std::max(slowest_opening, frame_time);
        } else {
            own_work.push_back(own_time);
            frames.push_back(frame_time);
        }
    }

    std::vector<double> own_work;
    std::vector<double> frames;
    double slowest_opening = 0;
};

void visit_every_activity(Player& player, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        for (const Chapter& chapter : chapters) {
            player.open(chapter.activity);
            player.wait(250ms);
            player.press_key();
            player.tap(player.spot_on("Exit_PopUp_YES.png"));
        }
    }
    // Neither what the decoders still hold nor what the allocator keeps spare is growth.
    player.wait(2s);
    // Gives free heap pages back to the system, as the resident figure would otherwise include
    // them.
    malloc_trim(0);
}

void measure_growth(benchmark::State& state, TimedGame& game) {
    // Large blocks that malloc maps on their own are missing from uordblks and counted in hblkhd,
    // so only the sum shows all that is in use.
    const auto heap_in_use = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20); };
    // The driver and the allocator take some rounds to settle.
    visit_every_activity(game.player, 30);
    // Both baselines are read after the warm-up rounds, so the growth is that of the 20 timed
    // rounds alone.
    const double resident_before = megabytes("VmRSS:");
    const double heap_before = heap_in_use();
    for ([[maybe_unused]] const auto& once : state) visit_every_activity(game.player, 20);
    state.counters["heap_growth_MB"] = heap_in_use() - heap_before;
    state.counters["resident_growth_MB"] = megabytes("VmRSS:") - resident_before;
    state.counters["peak_MB"] = megabytes("VmHWM:");
}

void add(const std::string& name, const std::function<void(benchmark::State&)>& body) {
    // With one iteration the loop over `state` runs once, so a solution is played through once and
    // the counters describe that run. Real time is reported, as processor time would leave out any
    // waiting.
    benchmark::RegisterBenchmark(name.c_str(), body)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
}

}  // namespace

int main(int count, char** words) {
    benchmark::Initialize(&count, words);
    // The hints must be set before the game is built, since that opens the speaker and the window.
    // With vsync off, a frame's time holds no wait for a display.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    TimedGame game;
    Player& player = game.player;

    add("launch", [&](benchmark::State& state) {
        // The launch is long over by now; this only reports the time taken then.
        for ([[maybe_unused]] const auto& once : state) state.counters["first_picture_ms"] = game.launch_time;
    });
    const auto add_idle = [&](const char* name, std::unique_ptr<Scene> (*screen)()) {
        // `screen` is captured by value because the body runs after add_idle has returned. The
        // game and the player live until the end of main, so references to them will do.
        add(name, [&, screen](benchmark::State& state) { game.measure(state, screen, [&] { player.wait(12s); }); });
    };
    add_idle("loading", Loading_Screen::createScene);
    add_idle("title", HelloWorld::createScene);
    add_idle("hub", Level_Screen::createScene);
    add("interstitial", [&](benchmark::State& state) {
        // Set when the body runs, not when it is registered, since other benchmarks play the game
        // in between.
        Check_level = Activity::room;
        game.measure(state, Loading_AD::createScene, [&] { play(player, interstitial_solution()); });
    });
    for (const Chapter& chapter : chapters) {
        add(chapter.name, [&](benchmark::State& state) {
            const auto first_scene = [&] { return scene_of(chapter.activity); };
            game.measure(state, first_scene, [&] {
                play(player, chapter.solution());
                // These seconds are sampled too, so the figures include what the scene does after
                // its last move.
                player.wait(6s);
            });
        });
    }
    add("twenty_visits", [&](benchmark::State& state) { measure_growth(state, game); });
    benchmark::RunSpecifiedBenchmarks();
}
