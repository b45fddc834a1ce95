// A node of the scene graph: where it stands, how it moves, and the children that it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

class Canvas;
class Particles;
class Playback;
class Skeleton;
class Sprite;

inline constexpr int opaque = 255;

// How a node starts out, where that differs from the usual: `{.z = 2, .scale = 0}`.
struct Look {
    int z = 0;
    int global_z = 0;
    Scale scale{};
    float rotation = 0;
    std::optional<Point> anchor{};
    int opacity = opaque;
    bool visible = true;
};

enum class TouchPhase { began, moved, ended };

class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Where the anchor stands in the parent's space, whose origin is the parent's bottom left corner.
    Point position;
    // As a share of the node's size.
    Point anchor{0.5, 0.5};
    Scale scale;
    float rotation = 0;
    Tilt tilt;
    // From 0 to 255. It does not pass to children.
    int opacity = opaque;
    bool visible = true;
    // Draws this node over everything with a lower one, wherever that is in the tree.
    int global_z = 0;

    void show() { visible = true; }
    void hide() { visible = false; }
    // The asset that it shows, if any.
    const std::string& name() const { return asset_name; }
    Size size() const { return content_size; }

    // Games keep a thing's state in its opacity, as an enum with values just below 255.
    template <typename Mark>
    requires std::is_enum_v<Mark>
    void mark(Mark state) { opacity = static_cast<int>(state); }
    template <typename Mark>
    requires std::is_enum_v<Mark>
    bool is(Mark state) const { return opacity == static_cast<int>(state); }

    // Adds a child of any kind, made from `arguments`. The pointer holds until the child is removed.
    template <std::derived_from<Node> Kind, typename... Arguments>
    Kind* add(Point at, const Look& look, Arguments&&... arguments) {
        auto child = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        Kind* added = child.get();
        adopt(std::move(child), at, look);
        return added;
    }
    Sprite* add_sprite(const std::string& picture, Point at, const Look& look = {});
    Particles* add_particles(const std::string& file, Point at, const Look& look = {});
    // Reads NAME.json and NAME.atlas.
    Skeleton* add_skeleton(const std::string& name, Point at, const Look& look = {});
    // Stops at once, and is destroyed at the end of the step; so any callback may remove any node.
    void remove();
    void remove_children();

    // Siblings draw by z, equal ones in order of arrival, negative ones behind the parent.
    int z() const { return z_order; }
    // A node whose z changes arrives anew.
    void set_z(int z);
    Node* parent() const { return parent_node; }
    std::span<const std::unique_ptr<Node>> children() const { return child_nodes; }
    // Counts up in the order in which nodes are made.
    std::uint64_t serial() const { return made_as; }

    // The bounding box in the parent's space, whether the node is shown or not.
    Rect box() const { return to_parent().around(content()); }
    bool holds(Point point) const { return box().holds(point); }
    bool meets(const Node& sibling) const { return box().meets(sibling.box()); }
    Transform to_parent() const;
    Transform to_screen() const;

    void run(Action action);
    void after(Seconds wait, const Action& action) { run(delay(wait).then(action)); }
    void stop_actions();

protected:
    friend class Scene;

    // What the node covers, in its own space.
    virtual Rect content() const { return Rect::from_corner({}, content_size); }
    virtual void draw(Canvas&, const Transform& /*to_screen*/) const {}
    virtual void draw_with_children(Canvas& canvas, const Transform& to_screen) const;
    // One step of the node's own motion. `shown` is false if it or an ancestor is hidden.
    virtual void animate(Seconds /*interval*/, bool /*shown*/) {}
    virtual void run_timers() {}
    // The topmost shown node that takes a touch gets all its phases, as points in its own space.
    virtual bool takes_touch(Point) const { return false; }
    virtual void touched(TouchPhase, Point) {}
    // One of the device's keys has been let go.
    virtual void key_released() {}

    std::string asset_name;
    Size content_size;
    // `position` is then the bottom left corner, and the anchor only what it scales and turns about.
    bool placed_by_corner = false;
    bool removed = false;

private:
    void adopt(std::unique_ptr<Node> child, Point at, const Look& look);
    void insert_by_z(std::unique_ptr<Node> child);

    Node* parent_node = nullptr;
    int z_order = 0;
    std::uint64_t made_as;
    std::vector<std::unique_ptr<Node>> child_nodes;  // in drawing order
    std::vector<std::unique_ptr<Playback>> playbacks;
};

}  // namespace engine
