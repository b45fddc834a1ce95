// A node whose children are seen as through rippling water.
#pragma once

#include "engine/node.h"

namespace engine {

struct Waves {
    int columns;
    int rows;
    int count;  // in one run of the ripple
    float amplitude;
};

class WaveGrid : public Node {
public:
    explicit WaveGrid(Waves shape) : waves(shape) {}

    // For this node to run. It ends as it began, so it can loop.
    Action ripple(Seconds duration);

private:
    void draw_with_children(Canvas& canvas, const Transform& to_screen) const override;

    Waves waves;
    float phase = 0;
};

}  // namespace engine
