// The root of a tree of nodes. It moves them on in time, draws them and hands them input.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace engine {

class Scene : public Node {
public:
    // A scene whose only child is a new layer of the given kind.
    template <std::derived_from<Node> Screen>
    static std::unique_ptr<Scene> of() {
        auto scene = std::make_unique<Scene>();
        auto layer = std::make_unique<Screen>();
        layer->parent_node = scene.get();
        scene->insert_by_z(std::move(layer));
        return scene;
    }

    // Actions in the order in which they were started, then timers, then particles and skeletons.
    void advance(Seconds interval);
    // Destroys the nodes that have been removed and the actions that are over.
    void flush();
    void render(Canvas& canvas) const;

    // The point is in design units of the screen.
    void deliver_touch(TouchPhase phase, Point point);
    void deliver_key();

private:
    void list_nodes(Node& node);
    static void flush(Node& node);
    static void animate_tree(Node& node, Seconds interval, bool parent_shown);
    static Node* taker_of(Node& node, Point point);

    Node* touched_node = nullptr;
    // Callbacks change the tree, so they are called from these lists and never during a walk.
    std::vector<Node*> nodes;
    std::vector<Playback*> due;
};

}  // namespace engine
