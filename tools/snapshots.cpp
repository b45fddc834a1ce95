// snapshots FOLDER [CHAPTER ...]   Plays the game with the real renderer, and saves pictures of every move.

#include <algorithm>
#include <iostream>
#include <set>

#include "offscreen.h"
#include "screens/interstitial.h"
#include "support/chapters.h"

namespace {

using namespace sudsholm;

// Each move is shown as it is offered, while the finger is at it, and just after it is done.
class Photographer {
public:
    Photographer(std::filesystem::path into, std::string chapter)
        : folder(std::move(into)), prefix(std::move(chapter)) {
        std::filesystem::create_directories(folder);
        for (const auto& old : std::filesystem::directory_iterator(folder)) {
            // Clears this chapter's old pictures, so that a move since renamed leaves none behind.
            // The dash spares chapters whose names merely begin the same.
            if (old.path().filename().string().starts_with(prefix + "-")) std::filesystem::remove(old);
        }
        player.take_step = [this] { step(); };
    }

    void shoot(const std::string& name) {
        ++number;
        save(name);
    }

    void follow(const Solution& solution) {
        for (const Move& move : solution) {
            // `play` calls this after the lead-in and before the first go, which is when the move
            // has just been offered.
            play(player, move, [&] {
                current = move.name;
                longest_press = 0;
                shoot(current + "-a");
            });
            steps_to_done_picture = 45;
        }
        // Keeps stepping after the last move, whose countdown to its done picture has only just
        // begun.
        player.wait(1s);
    }

    // Declared before the player, who opens it.
    sdl::Window* window = nullptr;
    Player player{{.open_display = offscreen_window(window)}};

private:
    void save(const std::string& name) {
        // Only `shoot` raises the number, so the pictures of one move share it and sort together,
        // as in "shell-07-hub-later.png".
        window->save(game_loop().compose(), folder / formatted("%s-%02d-%s.png", prefix.c_str(), number, name.c_str()));
    }

    void step() {
        constexpr int mid_drag = 10;
        constexpr int mid_rub = 120;
        game_loop().step();
        press_length = player.is_pressing() ? press_length + 1 : 0;
        // Only a press longer than any before it in this move gets a picture. After a press of 12
        // steps, one of 130 passes step 10 unseen and is saved at 120. Both marks write the same
        // file, so the later picture replaces the earlier.
        if (press_length > longest_press) {
            longest_press = press_length;
            if (press_length == mid_drag || press_length == mid_rub) save(current + "-b");
        }
        // Without a countdown the value is already at or below zero and just sinks further, so
        // nothing is saved until `follow` sets it again.
        if (--steps_to_done_picture == 0 && !current.ends_with("next")) save(current + "-c");
    }

    std::filesystem::path folder;
    std::string prefix;
    std::string current;
    int number = 0;
    int press_length = 0;
    int longest_press = 0;
    int steps_to_done_picture = 0;
};

void shoot_shell(Photographer& camera) {
    Player& player = camera.player;
    camera.follow(shell_solution());
    for (const char* moment : {"hub-early", "hub-later", "hub-late"}) {
        // Taken on arrival, then after 3.3 and 6.6 seconds.
        camera.shoot(moment);
        player.wait(3300ms);
    }
    player.tap({400, 542});
    player.wait(400ms);
    camera.shoot("hub-chosen");
    player.wait(3s);
    player.press_key();
    camera.shoot("exit-popup");
    player.tap({900, 550});

    // Set before the scene is made, as in the benchmark of the interstitial.
    Check_level = Activity::room;
    player.open(Loading_AD::createScene());
    camera.follow(interstitial_solution());
}

}  // namespace

int main(int count, char** words) try {
    if (count < 2) throw std::invalid_argument("usage: snapshots FOLDER [CHAPTER ...]");
    // The check above keeps this range valid. An empty set stands for everything.
    const std::set<std::string> asked(words + 2, words + count);

    for (const Chapter& chapter : chapters) {
        if (!asked.empty() && !asked.contains(chapter.name)) continue;
        // A new camera for each chapter brings a new player and starts the numbers again at 01.
        Photographer camera(words[1], chapter.name);
        camera.player.open(chapter.activity);
        camera.follow(chapter.solution());
    }
    if (asked.empty() || asked.contains("shell")) {
        Photographer camera(words[1], "shell");
        shoot_shell(camera);
    }
    return 0;
} catch (const std::exception& error) {
    // A move that cannot be done ends up here with its name; pictures saved before that stay in
    // the folder.
    std::cerr << "snapshots: " << error.what() << '\n';
    return 1;
}
