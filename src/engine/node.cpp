/*
 * Keeps the tree of nodes in drawing order and turns each node's placement into transforms.
 * Children enter through `adopt`, which applies their look and sorts them in by z; drawing later
 * relies on that order. Removal only marks nodes and stops their actions, so lists being walked
 * stay intact.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/playback.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace engine {

Node::Node() : made_as(Engine::current().next_serial()) {}

Node::~Node() = default;

Sprite* Node::add_sprite(const std::string& picture, Point at, const Look& look) {
    return add<Sprite>(at, look, picture);
}

Particles* Node::add_particles(const std::string& file, Point at, const Look& look) {
    return add<Particles>(at, look, file);
}

Skeleton* Node::add_skeleton(const std::string& name, Point at, const Look& look) {
    return add<Skeleton>(at, look, name);
}

void Node::adopt(std::unique_ptr<Node> child, Point at, const Look& look) {
    child->parent_node = this;
    child->position = at;
    child->z_order = look.z;
    child->global_z = look.global_z;
    child->scale = look.scale;
    child->rotation = look.rotation;
    // Without an anchor in the look, the child keeps the one its own constructor chose.
    child->anchor = look.anchor.value_or(child->anchor);
    child->opacity = look.opacity;
    child->visible = look.visible;
    insert_by_z(std::move(child));
}

void Node::insert_by_z(std::unique_ptr<Node> child) {
    // The upper bound puts a child behind all siblings of equal z in the list, which keeps them in
    // order of arrival.
    const auto place = std::ranges::upper_bound(child_nodes, child->z_order, {}, &Node::z_order);
    child_nodes.insert(place, std::move(child));
}

void Node::set_z(int z) {
    if (z == z_order) return;
    z_order = z;
    if (!parent_node) return;
    auto& siblings = parent_node->child_nodes;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out first, because erasing a filled pointer would destroy this very node.
    auto self = std::move(*place);
    siblings.erase(place);
    parent_node->insert_by_z(std::move(self));
}

void Node::remove() {
    removed = true;
    stop_actions();
    remove_children();
}

void Node::remove_children() {
    for (const auto& child : child_nodes) child->remove();
}

// The result maps the node's own space, with its origin at the bottom left corner. For a size of
// 100 by 50 and a centred anchor, the pivot is (50, 25); an unturned, unscaled node at (200, 100)
// then gets its origin at (150, 75).
Transform Node::to_parent() const {
    const Point pivot{anchor.x * content_size.width, anchor.y * content_size.height};
    Transform transform = Transform::of(placed_by_corner ? position + pivot : position, rotation, scale, tilt);
    transform.origin = transform(pivot * -1);
    return transform;
}

Transform Node::to_screen() const {
    return parent_node ? parent_node->to_screen() * to_parent() : to_parent();
}

void Node::run(Action action) {
    playbacks.push_back(std::make_unique<Playback>(*this, std::move(action)));
}

void Node::stop_actions() {
    for (const auto& playback : playbacks) playback->stop();
}

void Node::draw_with_children(Canvas& canvas, const Transform& to_screen) const {
    const auto draw_child = [&](const auto& child) {
        if (!child->visible || child->removed) return;
        const Transform placed = to_screen * child->to_parent();
        if (!placed.is_flat()) child->draw_with_children(canvas, placed);
    };
    // The list is sorted by z, so this splits it into children behind the node and children in
    // front.
    const auto first_in_front = std::ranges::lower_bound(child_nodes, 0, {}, &Node::z_order);
    std::for_each(child_nodes.begin(), first_in_front, draw_child);
    // Set only after the children behind, since each of them leaves its own value in the canvas.
    canvas.global_z = global_z;
    if (opacity > 0) draw(canvas, to_screen);
    std::for_each(first_in_front, child_nodes.end(), draw_child);
}

}  // namespace engine
