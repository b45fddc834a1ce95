/*
 * Runs the engine step by step on devices without a window and drives it through its input. Points
 * in the layer's units become shares of the window on the way in, and the boxes of nodes are
 * brought back into the layer's units for looking. The finger's methods build on press, move and
 * release, which keep track of the finger and step the game. Looking by name starts from all,
 * which searches the whole scene.
 */
#include "support/player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/start_up.h"
#include "engine/application.h"

namespace sudsholm {
namespace {

constexpr Rect screen = Rect::from_corner({}, design_size);
constexpr float units_per_step = 25;

class BlindDisplay : public Display {
public:
    explicit BlindDisplay(Size pixels) : size(pixels) {}
    Size frame_size() const override { return size; }

private:
    Size size;
};

// An empty name matches every node, the starting one included.
void collect(const Node& node, const std::string& name, std::vector<const Node*>& found) {
    if (name.empty() || node.name() == name) found.push_back(&node);
    for (const auto& child : node.children()) collect(*child, name, found);
}

// The buttons that the activities draw as plain pictures, and test touches against themselves.
constexpr std::array activity_buttons{"level_butoon.png", "more_games_butoon.png", "next_butoon.png"};

// Neither it nor any node that holds it is hidden.
bool is_shown(const Node& node) {
    for (const Node* part = &node; part; part = part->parent()) {
        if (!part->visible) return false;
    }
    return true;
}

// Whether a touch that begins on it would press it.
bool is_live_button(const Node& node) {
    const bool is_button = dynamic_cast<const Button*>(&node) ||
                           std::ranges::find(activity_buttons, node.name()) != activity_buttons.end();
    // A flat transform leaves a button no area to press.
    return is_button && is_shown(node) && !node.to_screen().is_flat();
}

}  // namespace

void Player::launch(const Setting& setting) {
    // The old engine goes first, and the globals are set back by hand, as they outlive it.
    loop.reset();
    open_check = 0;
    Check_level = Activity::none;
    pressing = false;
    speaker = std::make_shared<RecordingSpeaker>();
    sdk = std::make_shared<RecordingSdk>();
    sdk->answers = {{"bannerHeight", std::to_string(setting.banner)},
                    {"isIconLoaded", setting.icon_loaded ? "YES" : "NO"}};

    Platform platform{.assets = SUDSHOLM_BAKED_ASSETS, .speaker = speaker, .static_calls = sdk, .seed = setting.seed};
    platform.open_display = [size = setting.window](auto&&...) { return std::make_unique<BlindDisplay>(size); };
    // A device from the setting displaces the recorder, which then gets no calls.
    if (setting.open_display) platform.open_display = setting.open_display;
    if (setting.speaker) platform.speaker = setting.speaker;
    if (setting.static_calls) platform.static_calls = setting.static_calls;

    // The platform goes through start-up before the engine is built from it, and the application
    // launches once that engine exists. A take_step set earlier stays in force, even for the step
    // at the end.
    sudsholm_start_up(&platform);
    loop.emplace(platform);
    Application::current()->launch();
    step();
}

void Player::open(std::unique_ptr<Scene> scene) {
    loop->replace_scene(std::move(scene));
    step();
    // The notes are cleared after this step, so what the scene starts during it is forgotten too.
    speaker->started.clear();
    sdk->orders.clear();
}

void Player::step() {
    // take_step has to step the loop itself if the game is to go on.
    take_step ? take_step() : loop->step();
}

void Player::wait(Seconds time) {
    for (int steps = steps_in(time); steps > 0; --steps) step();
}

Seconds Player::wait_until(const Condition& condition, Seconds limit) {
    int steps = 0;
    // The condition is tried before the first step, so one that holds already takes no time, and
    // once more after the last step allowed.
    for (; !condition(); ++steps) {
        if (steps >= steps_in(limit)) throw OutOfReach("waited in vain");
        step();
    }
    return steps * loop->frame_interval();
}

Point Player::share_of_window(Point point) const {
    const Point seen = layer().to_screen()(point);
    if (!Rect::from_corner({}, layer().size()).holds(point)) {
        throw OutOfReach(formatted("(%.0f, %.0f) is not on the screen", point.x, point.y));
    }
    // Shares of the height count from the top: a point a quarter of the way up becomes 0.75.
    return {seen.x / design_size.width, 1 - double{seen.y} / design_size.height};
}

void Player::press(Point point) {
    // Lifts a finger that was left down, as rub leaves it, at the cost of one more step.
    if (pressing) release();
    loop->input().press(share_of_window(point));
    fingertip = point;
    pressing = true;
    step();
}

void Player::move(Point point) {
    loop->input().move(share_of_window(point));
    fingertip = point;
    step();
}

void Player::release() {
    loop->input().release(share_of_window(fingertip));
    pressing = false;
    step();
}

void Player::glide(Point to) {
    // A copy, since each move changes `fingertip`.
    const Point from = fingertip;
    // 60 units make 3 moves, two on the way and the last exactly on the end. No distance at all
    // still takes one move.
    const int steps = static_cast<int>(std::ceil(distance(from, to) / units_per_step));
    for (int i = 1; i < steps; ++i) move(from + (to - from) * (1.0 * i / steps));
    move(to);
}

void Player::tap(Point point) {
    press(point);
    release();
}

void Player::drag(Point from, Point to) {
    press(from);
    glide(to);
    release();
}

// The finger must be down already, and stays down. Scrubs are held to the screen, so a spot at x 2
// is rubbed between 6 and 0. The glide is not, so the spot itself must lie on the layer.
void Player::rub(const std::vector<Point>& spots, int moves_at_each, const Condition& enough) {
    constexpr Point stroke{4, 0};
    for (const Point spot : spots) {
        // Once it is enough, the remaining spots are passed over, but a glide under way is not cut
        // short.
        if (!enough()) glide(spot);
        for (int i = 0; i < moves_at_each && !enough(); ++i)
            move(screen.nearest_to(i % 2 == 0 ? spot + stroke : spot - stroke));
    }
}

void Player::press_key() {
    loop->input().release_key();
    step();
}

std::vector<const Node*> Player::all(const std::string& name) const {
    std::vector<const Node*> found;
    collect(*loop->scene(), name, found);
    // Turns the order of the tree into the order of making, on which `nth` relies.
    std::ranges::sort(found, {}, &Node::serial);
    return found;
}

const Node& Player::node(const std::string& name, int nth) const {
    const auto found = all(name);
    if (nth >= std::ssize(found)) throw OutOfReach("there is no " + name);
    return *found[nth];
}

Rect Player::seen_box(const Node& node) const {
    // A node's box is in its parent's units, so it goes through the parent to the screen and from
    // there back into the layer. The node needs a parent.
    return (layer().to_screen().inverse() * node.parent()->to_screen()).around(node.box());
}

bool Player::sees(const Node& node) const {
    // The parent is tested before seen_box follows it. The opacity is the node's own, whatever
    // that of its parents.
    return is_shown(node) && node.parent() && node.opacity > 0 && !node.to_screen().is_flat() &&
           seen_box(node).meets(screen);
}

bool Player::sees(const std::string& name) const {
    return std::ranges::any_of(all(name), [this](const Node* node) { return sees(*node); });
}

Rect Player::seen_part(const Node& node) const {
    const Rect box = seen_box(node);
    // Without this, a box off the screen would be squeezed onto its edge. One that runs from x -40
    // to 60 is cut to 0 to 60, so its middle is 30.
    if (!box.meets(screen)) throw OutOfReach(node.name() + " is not on the screen");
    return {screen.nearest_to(box.low), screen.nearest_to(box.high)};
}

Point Player::spot_on(const Node& node) const {
    return seen_part(node).centre();
}

Point Player::free_spot_on(const Node& node) const {
    constexpr Point margin{4, 4};
    std::vector<Rect> buttons;
    for (const Node* other : all()) {
        // The thing may be a button itself and must not rule out its own spots. Other buttons
        // count whether they are drawn above it or below.
        if (other != &node && is_live_button(*other)) {
            const Rect box = seen_box(*other);
            buttons.push_back({box.low - margin, box.high + margin});
        }
    }
    const auto is_free = [&buttons](Point spot) {
        return std::ranges::none_of(buttons, [spot](const Rect& button) { return button.holds(spot); });
    };
    // The middles of a grid of squares over the part on the screen, of which the middle one is that part's middle.
    constexpr int squares = 7;
    const Rect part = seen_part(node);
    std::optional<Point> nearest;
    for (int across = 0; across < squares; ++across) {
        for (int up = 0; up < squares; ++up) {
            // For a part 70 wide from x 100 the spots are at 105, 115 and so on to 165, and the
            // fourth, 135, is the middle.
            const Point spot = part.low + Point{part.size().width * (across + 0.5F) / squares,
                                                part.size().height * (up + 0.5F) / squares};
            // Of two spots equally near, the first one found stays.
            const bool nearer = !nearest || distance(spot, part.centre()) < distance(*nearest, part.centre());
            if (nearer && is_free(spot)) nearest = spot;
        }
    }
    if (!nearest) throw OutOfReach(node.name() + " lies under a button");
    return *nearest;
}

}  // namespace sudsholm
