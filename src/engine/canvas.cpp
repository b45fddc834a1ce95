/*
 * Collects quads between begin and finish, then turns them into triangles batched by texture. Each
 * patch is stamped with the global_z in force when it is drawn, and is cut up if a warp is set at
 * that moment. The list that finish returns is the canvas's own, and the next begin empties it.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The corners go round the rectangle from the low one, and finish relies on that order to split it
// along a diagonal.
std::array<Vertex, 4> corners_of(const Transform& to_screen, Rect area, Rect source, Colour colour) {
    return {{{to_screen(area.low), source.low, colour},
             {to_screen({area.high.x, area.low.y}), {source.high.x, source.low.y}, colour},
             {to_screen(area.high), source.high, colour},
             {to_screen({area.low.x, area.high.y}), {source.low.x, source.high.y}, colour}}};
}

}  // namespace

Rect part_of(Rect box, Rect shares) {
    const auto at = [&](Point share) {
        return Point{std::lerp(box.low.x, box.high.x, share.x), std::lerp(box.low.y, box.high.y, share.y)};
    };
    return {at(shares.low), at(shares.high)};
}

// The factor 1.0 avoids whole-number division: column 1 of 4 spans 0.25 to 0.5.
Rect grid_cell(int column, int row, int columns, int rows) {
    return {{1.0 * column / columns, 1.0 * row / rows}, {(column + 1.0) / columns, (row + 1.0) / rows}};
}

void Canvas::begin(Size design_size) {
    quads.clear();
    list.design_size = design_size;
    list.vertices.clear();
    list.batches.clear();
}

void Canvas::patch(Texture* texture, const Transform& to_screen, Rect area, Rect source, Colour colour) {
    if (colour.alpha == 0 || !to_screen.around(area).meets(Rect::from_corner({}, list.design_size))) return;
    if (!warp) {
        quads.push_back({global_z, texture, corners_of(to_screen, area, source, colour)});
        return;
    }
    for (int row = 0; row < warp->rows; ++row) {
        for (int column = 0; column < warp->columns; ++column) {
            const Rect cell = grid_cell(column, row, warp->columns, warp->rows);
            auto corners = corners_of(to_screen, part_of(area, cell), part_of(source, cell), colour);
            // Only the screen position moves. The source point stays, so the picture stretches
            // with the grid.
            for (Vertex& corner : corners) corner.position = warp->displace(corner.position);
            quads.push_back({global_z, texture, corners});
        }
    }
}

const DrawList& Canvas::finish() {
    // The sort has to be stable, because quads of equal global_z must keep the order they were
    // drawn in.
    if (!std::ranges::is_sorted(quads, {}, &Quad::global_z)) std::ranges::stable_sort(quads, {}, &Quad::global_z);
    for (const Quad& quad : quads) {
        // Only neighbours share a batch, since joining quads further apart would change what
        // covers what. Textures A, A, B give batches of 12 and 6 vertices, the second starting at
        // 12.
        if (list.batches.empty() || list.batches.back().texture != quad.texture) {
            list.batches.push_back({quad.texture, static_cast<int>(list.vertices.size()), 0});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) list.vertices.push_back(quad.corners[corner]);
        list.batches.back().count += 6;
    }
    return list;
}

}  // namespace engine
