// Building and finding the things of an activity.
#pragma once

#include <array>
#include <optional>

#include "app/globals.h"

namespace sudsholm {

// Where things wait that must neither be seen nor touched.
inline constexpr Point parking_place{2000, 2000};

// One sprite to a place. A "%d" in the picture's name counts from 1.
template <std::size_t count>
std::array<Sprite*, count> add_sprites(Node& parent, const char* pattern, const std::array<Point, count>& places,
                                       const Look& look = {}) {
    std::array<Sprite*, count> sprites{};
    for (std::size_t i = 0; i < count; ++i) {
        sprites[i] = parent.add_sprite(formatted(pattern, static_cast<int>(i) + 1), places[i], look);
    }
    return sprites;
}

// A table of places that are all the same.
template <std::size_t count>
constexpr std::array<Point, count> all_at(Point place) {
    std::array<Point, count> places{};
    places.fill(place);
    return places;
}

// The index of the first sprite that holds the point and bears the mark.
template <typename Sprites, typename Mark>
std::optional<int> first_under(Point point, const Sprites& sprites, Mark mark) {
    for (int i = 0; i < std::ssize(sprites); ++i) {
        if (sprites[i]->is(mark) && sprites[i]->holds(point)) return i;
    }
    return {};
}

// The same for the last one, which is drawn on top where they overlap.
template <typename Sprites, typename Mark>
std::optional<int> last_under(Point point, const Sprites& sprites, Mark mark) {
    for (int i = static_cast<int>(std::ssize(sprites)) - 1; i >= 0; --i) {
        if (sprites[i]->is(mark) && sprites[i]->holds(point)) return i;
    }
    return {};
}

// Where a sprite stands in a queue that those before it leave as they get the mark.
template <typename Sprites, typename Mark>
int place_in_queue(int index, const Sprites& sprites, Mark gone) {
    int ahead = 0;
    for (int i = 0; i < index; ++i) ahead += sprites[i]->is(gone) ? 0 : 1;
    return ahead;
}

template <typename Sprites, typename Mark>
bool all_marked(const Sprites& sprites, Mark mark) {
    for (const Node* sprite : sprites) {
        if (!sprite->is(mark)) return false;
    }
    return true;
}

}  // namespace sudsholm
