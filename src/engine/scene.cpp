/*
 * Moves a tree of nodes on by one step, draws it and passes touches and key releases into it.
 * Callbacks run from flat lists gathered beforehand. Nodes marked as removed stay in memory until
 * flush() erases them, which keeps the raw pointers in those lists good, so a flush belongs
 * between these calls and not inside a callback.
 */
#include "engine/scene.h"

#include <algorithm>
#include <utility>

#include "engine/playback.h"

namespace engine {

void Scene::advance(Seconds interval) {
    nodes.clear();
    list_nodes(*this);
    due.clear();
    for (const Node* node : nodes) {
        for (const auto& playback : node->playbacks) due.push_back(playback.get());
    }
    // The walk collects playbacks node by node; sorting by serial puts them in one order across
    // the whole tree.
    std::ranges::sort(due, {}, &Playback::serial);

    for (Playback* playback : due) playback->advance();
    for (Node* node : nodes) node->run_timers();
    animate_tree(*this, interval, true);
}

void Scene::list_nodes(Node& node) {
    if (node.removed) return;
    nodes.push_back(&node);
    for (const auto& child : node.child_nodes) list_nodes(*child);
}

void Scene::animate_tree(Node& node, Seconds interval, bool parent_shown) {
    const bool shown = parent_shown && node.visible;
    node.animate(interval, shown);
    for (const auto& child : node.child_nodes) animate_tree(*child, interval, shown);
}

void Scene::flush() {
    // Must come before the erasing below, which may destroy this node and leave the pointer
    // dangling.
    if (touched_node && touched_node->removed) touched_node = nullptr;
    flush(*this);
}

void Scene::flush(Node& node) {
    std::erase_if(node.playbacks, [](const auto& playback) { return playback->is_over(); });
    std::erase_if(node.child_nodes, [](const auto& child) { return child->removed; });
    for (const auto& child : node.child_nodes) flush(*child);
}

void Scene::render(Canvas& canvas) const {
    draw_with_children(canvas, {});
}

Node* Scene::taker_of(Node& node, Point point) {
    if (!node.visible || node.removed) return nullptr;
    // Children are asked from last to first and before the node itself; the first taker ends the
    // search.
    for (auto child = node.child_nodes.rbegin(); child != node.child_nodes.rend(); ++child) {
        if (Node* taker = taker_of(**child, point)) return taker;
    }
    const Transform to_screen = node.to_screen();
    return !to_screen.is_flat() && node.takes_touch(to_screen.inverse()(point)) ? &node : nullptr;
}

void Scene::deliver_touch(TouchPhase phase, Point point) {
    if (phase == TouchPhase::began) touched_node = taker_of(*this, point);
    // The end of a touch forgets the node but still reports to it.
    Node* node = phase == TouchPhase::ended ? std::exchange(touched_node, nullptr) : touched_node;
    if (node && !node->removed) node->touched(phase, node->to_screen().inverse()(point));
}

void Scene::deliver_key() {
    nodes.clear();
    list_nodes(*this);
    for (Node* node : nodes) {
        if (!node->removed) node->key_released();
    }
}

}  // namespace engine
