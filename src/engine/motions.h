// Small animations that several screens have in common.
#pragma once

#include <initializer_list>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {

// Scales to `peak` and back to `rest`, without end.
Action pulse(Scale peak, Seconds each_way, Scale rest = 1);

// Moves to each point in turn.
Action move_through(std::initializer_list<Point> points, Seconds each_leg);

// Rotates to each angle in turn.
Action rotate_through(std::initializer_list<float> angles, Seconds each_turn);

// Scales and moves at once.
Action zoom_to(Scale size, Point place, Seconds duration, Ease ease = Ease::linear);

// A bin or a box gulps as something lands in it.
Action wobble();

// Draws back a little, and then shrinks to nothing on the way to a point.
Action shrink_into(Point point);

// A step that plays an effect once.
Action sound(const char* effect);

// A step that stops all effects.
Action silence();

// Has every node run the same action.
void run_on(std::initializer_list<Node*> nodes, const Action& action);

template <typename Nodes>
void run_on(const Nodes& nodes, const Action& action) {
    for (Node* node : nodes) node->run(action);
}

}  // namespace engine
