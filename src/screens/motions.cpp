/*
 * Builds actions out of simpler ones; only run_on starts anything, the other functions return an
 * action for the caller to run.
 */
#include "screens/motions.h"

namespace sudsholm {

Action pulse(Scale peak, Seconds each_way, Scale rest) {
    return scale_to(peak, each_way).then(scale_to(rest, each_way)).forever();
}

Action move_through(std::initializer_list<Point> points, Seconds each_leg) {
    // Starts empty and grows by one leg per point, so three points take three times each_leg.
    Action path;
    for (const Point point : points) path = path.then(move_to(point, each_leg));
    return path;
}

Action rotate_through(std::initializer_list<float> angles, Seconds each_turn) {
    Action turns;
    for (const float angle : angles) turns = turns.then(rotate_to(angle, each_turn));
    return turns;
}

Action shrink_into(Point point) {
    return scale_to(0, 1s, Ease::back_in).with(move_to(point, 1s, Ease::back_in));
}

Action sound(const char* effect) {
    // Keeps the pointer, not the text, so the string must outlive the action, as a literal does.
    return [effect] { audio().play(effect); };
}

Action silence() {
    return [] { audio().stop_effects(); };
}

void run_on(std::initializer_list<Node*> nodes, const Action& action) {
    for (Node* node : nodes) node->run(action);
}

}  // namespace sudsholm
