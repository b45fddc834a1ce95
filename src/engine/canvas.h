// Collects what the nodes draw, and turns it into a draw list.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

inline constexpr Rect whole_texture{{0, 0}, {1, 1}};

class Canvas {
public:
    // Cuts every patch into a grid, and displaces the grid's points on the screen.
    struct Warp {
        int columns = 1;
        int rows = 1;
        std::function<Point(Point)> displace;
    };

    void begin(Size design_size);
    // Draws the `source` part of a texture over `area`, which `to_screen` places.
    void patch(Texture* texture, const Transform& to_screen, Rect area, Rect source, Colour colour);
    const DrawList& finish();

    // Both hold for the patches that follow.
    int global_z = 0;
    const Warp* warp = nullptr;

private:
    struct Quad {
        int global_z;
        Texture* texture;
        std::array<Vertex, 4> corners;
    };

    std::vector<Quad> quads;
    DrawList list;
};

// The part of `box` that `shares` marks out, (0, 0) being its low corner and (1, 1) its high one.
Rect part_of(Rect box, Rect shares);

// One cell of a grid, as shares of the whole.
Rect grid_cell(int column, int row, int columns, int rows);

}  // namespace engine
