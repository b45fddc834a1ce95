/*
 * Covers the screen with a still cut into 16 by 12 tiles and shrinks each tile about its centre
 * until none is left. Progress is the number of steps advanced over the length in steps, and from
 * it left_of works out each tile's size afresh at every draw. The style decides whether tiles go
 * in shuffled order or row by row.
 */
#include "engine/transition.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

namespace engine {
namespace {

constexpr int columns = 16;
constexpr int rows = 12;
constexpr int tile_count = columns * rows;

// What is left of the `place`-th of `count` things that shrink away in turn, `overlap` of them at a time.
float share_left(float progress, int place, int count, float overlap) {
    // Reaches past count by the overlap, so that the last thing is also gone at progress 1. With
    // 12 rows and an overlap of 5, progress 0.5 gives 8.5: place 3 is gone, place 6 is half left
    // and place 9 is still whole.
    const float reached = progress * (static_cast<float>(count) + overlap);
    return std::clamp(1 - (reached - static_cast<float>(place)) / overlap, 0.F, 1.F);
}

}  // namespace

Curtain::Curtain(Transition transition, std::shared_ptr<Texture> old_scene)
    : style(transition.style), still(std::move(old_scene)), turns(tile_count), length(steps_in(transition.duration)) {
    std::iota(turns.begin(), turns.end(), 0);
    // The generator starts from its fixed default seed, so the shuffled order is the same for each
    // curtain.
    std::ranges::shuffle(turns, std::minstd_rand{});
}

Size Curtain::left_of(int column, int row) const {
    // A duration of no steps would otherwise divide by zero.
    const float progress = static_cast<float>(elapsed) / static_cast<float>(std::max(length, 1));
    // Row 0 is the bottom one, so the top row, 11, gets place 0 and goes first. The width stays
    // whole.
    if (style == Transition::Style::fade_down) return {1, share_left(progress, rows - 1 - row, rows, 5)};
    const float share = share_left(progress, turns[row * columns + column], tile_count, 24);
    return {share, share};
}

void Curtain::draw(Canvas& canvas, Size screen) const {
    canvas.global_z = std::numeric_limits<int>::max();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Size left = left_of(column, row);
            if (left.height == 0) continue;
            const Rect tile = part_of(grid_cell(column, row, columns, rows), Rect::around({0.5, 0.5}, left));
            canvas.patch(still.get(), {}, part_of(Rect::from_corner({}, screen), tile), tile, {});
        }
    }
}

}  // namespace engine
