// Plays the real game with no window, far faster than real time, through the same input path as the host.
// Points are those of the running screen's layer, so they mean the same with and without a banner.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/globals.h"
#include "support/recorders.h"

namespace sudsholm {

// What the player wanted to touch or look at is not there, or not on the screen.
struct OutOfReach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Setting {
    std::uint32_t seed = 1;
    int banner = 0;
    bool icon_loaded = false;
    Size window = design_size;
    // Real devices, in place of those that only take notes.
    Platform::OpenDisplay open_display{};
    std::shared_ptr<Speaker> speaker{};
    std::shared_ptr<StaticCalls> static_calls{};
};

class Player {
public:
    using Condition = std::function<bool()>;

    explicit Player(const Setting& setting = {}) { launch(setting); }

    // Starts the game afresh, on the loading screen.
    void launch(const Setting& setting);
    // Goes straight to a scene, and forgets what was heard and sent before.
    void open(std::unique_ptr<Scene> scene);
    void open(Activity activity) { open(scene_of(activity)); }

    // Time

    void step();
    void wait(Seconds time);
    // Returns how long that took, and raises OutOfReach at the limit.
    Seconds wait_until(const Condition& condition, Seconds limit = 60s);

    // The finger. Pressing, moving and releasing take one step each.

    void press(Point point);
    void move(Point point);
    void release();
    // Moves in a straight line, some 25 units to a step.
    void glide(Point to);
    void tap(Point point);
    void drag(Point from, Point to);
    // Glides from spot to spot and scrubs at each for a while, until `enough` or the last spot.
    void rub(
        const std::vector<Point>& spots, int moves_at_each, const Condition& enough = [] { return false; });
    void press_key();
    bool is_pressing() const { return pressing; }
    Point finger() const { return fingertip; }

    // Looking. Things go by the name of their picture, particle file or skeleton ("NAME.json"), hidden or not.

    // In the order in which they were made. With no name, every node of the scene.
    std::vector<const Node*> all(const std::string& name = "") const;
    bool has(const std::string& name) const { return !all(name).empty(); }
    const Node& node(const std::string& name, int nth = 0) const;
    // Whether any of that name can be seen on the screen.
    bool sees(const std::string& name) const;
    bool sees(const Node& node) const;
    // The middle of the part of it that is on the screen.
    Point spot_on(const Node& node) const;
    Point spot_on(const std::string& name) const { return spot_on(node(name)); }
    // Where one who means to touch this thing presses it: as `spot_on`, or, where a button lies over that, the nearest
    // spot of it that no button covers. Raises OutOfReach while buttons cover it all.
    Point free_spot_on(const Node& node) const;
    Point free_spot_on(const std::string& name) const { return free_spot_on(node(name)); }
    float bar(const std::string& picture) const { return dynamic_cast<const ProgressBar&>(node(picture)).percentage; }
    std::string label() const { return dynamic_cast<const Label&>(node(label_font)).text(); }
    const Node& layer() const { return *loop->scene()->children().front(); }
    template <typename Screen>
    bool is_in() const {
        return dynamic_cast<const Screen*>(&layer()) != nullptr;
    }

    std::shared_ptr<RecordingSpeaker> speaker;
    std::shared_ptr<RecordingSdk> sdk;
    // Takes each step in place of `game_loop().step()`, for whoever wants to time, draw or interrupt the game.
    std::function<void()> take_step;

private:
    Point share_of_window(Point point) const;
    Rect seen_box(const Node& node) const;
    Rect seen_part(const Node& node) const;

    std::optional<Engine> loop;
    Point fingertip;
    bool pressing = false;
};

}  // namespace sudsholm
