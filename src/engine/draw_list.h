// A frame as the drawing device gets it: textured triangles, from back to front.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Whatever a display keeps for one picture.
class Texture {
public:
    virtual ~Texture() = default;
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;
};

struct Vertex {
    Point position;  // in design units
    Point source;    // in the texture, from (0, 0) at its bottom left to (1, 1)
    Colour colour;
};

struct DrawList {
    struct Batch {
        Texture* texture;
        int first;
        int count;
    };

    Size design_size;
    std::vector<Vertex> vertices;  // three to a triangle
    std::vector<Batch> batches;
};

}  // namespace engine
