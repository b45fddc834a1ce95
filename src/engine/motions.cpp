/*
 * Builds ready-made actions by chaining simpler ones, with `then` for one after the other and
 * `with` for side by side. Nothing moves until a node runs the result.
 */
#include "engine/motions.h"

#include "engine/engine.h"

namespace engine {

Action pulse(Scale peak, Seconds each_way, Scale rest) {
    return scale_to(peak, each_way).then(scale_to(rest, each_way)).forever();
}

Action move_through(std::initializer_list<Point> points, Seconds each_leg) {
    // An empty action is the starting point, so an empty list gives an action without any moves.
    Action path;
    for (const Point point : points) path = path.then(move_to(point, each_leg));
    return path;
}

Action rotate_through(std::initializer_list<float> angles, Seconds each_turn) {
    Action turns;
    for (const float angle : angles) turns = turns.then(rotate_to(angle, each_turn));
    return turns;
}

Action zoom_to(Scale size, Point place, Seconds duration, Ease ease) {
    return scale_to(size, duration, ease).with(move_to(place, duration, ease));
}

Action wobble() {
    const auto lean = [](float stretch, float degrees) {
        return scale_to({1, stretch}, 200ms).with(rotate_to(degrees, 200ms));
    };
    // Four leans of 200 ms take 0.8 s, and the last one restores full height and no tilt.
    return lean(1.1F, -2).then(lean(1.2F, 0)).then(lean(1.1F, 2)).then(lean(1, 0));
}

Action shrink_into(Point point) {
    return zoom_to(0, point, 1s, Ease::back_in);
}

// Only the pointer is captured, so the text must outlive every copy of the action.
Action sound(const char* effect) {
    return [effect] { audio().play(effect); };
}

Action silence() {
    return [] { audio().stop_effects(); };
}

void run_on(std::initializer_list<Node*> nodes, const Action& action) {
    for (Node* node : nodes) node->run(action);
}

}  // namespace engine
