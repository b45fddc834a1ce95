// Where the host puts the finger and the keys. They wait here for the next step.
#pragma once

#include <deque>
#include <optional>

#include "engine/node.h"

namespace engine {

class Input {
public:
    struct Event {
        std::optional<TouchPhase> touch;  // empty for a key
        Point point;
    };

    // Points are shares of the window, from (0, 0) at its top left to (1, 1); those outside are brought to its edge.
    void press(Point point);
    // Moves that follow one another count as the last of them.
    void move(Point point);
    void release(Point point);
    // Ends a touch where it is, as if the finger had lifted.
    void cancel();
    void release_key();

    // The events of one step, with at most one move among them: rubbing counts moves, so a fast mouse must not send
    // more.
    std::vector<Event> take_step();

private:
    void add_touch(TouchPhase phase, Point point);

    std::deque<Event> waiting;
    std::optional<Point> finger;
};

}  // namespace engine
