/*
 * Starts the endless motions of a hint hand and ends them; each motion finishes a round where it
 * began, so the repeat shows no jump.
 */
#include "activities/common/hints.h"

#include "engine/motions.h"

namespace sudsholm {

void dismiss(Node& hand) {
    hand.stop_actions();
    hand.hide();
}

void trace(Node& hand, Point start, std::initializer_list<Point> points, Seconds each_leg) {
    hand.position = start;
    hand.run(move_through(points, each_leg).then(move_to(start, each_leg)).forever());
}

void hop_on(Node& hand, Point spot) {
    hand.position = spot;
    hand.run(jump_to(spot, 1s, {.height = 20}).forever());
}

}  // namespace sudsholm
