// Between two scenes, a still of the old one lies over the new one and is taken away tile by tile.
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "engine/clock.h"

namespace engine {

struct Transition {
    enum class Style {
        tiles_turning_off,  // one by one, in no order
        fade_down,          // each row shrinks away, from the top row downwards
    };

    Style style;
    Seconds duration;
};

class Curtain {
public:
    Curtain(Transition transition, std::shared_ptr<Texture> old_scene);

    void advance() { ++elapsed; }
    bool is_gone() const { return elapsed >= length; }
    void draw(Canvas& canvas, Size screen) const;

private:
    // How much of a tile's width and height is left.
    Size left_of(int column, int row) const;

    Transition::Style style;
    std::shared_ptr<Texture> still;
    std::vector<int> turns;  // each tile's place in the order of turning off
    int length;
    int elapsed = 0;
};

}  // namespace engine
