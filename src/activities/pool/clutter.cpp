// Rubbish and dirty toys are picked up where they lie, and fly back there if they are let go too early.

#include <utility>

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {

bool Pool_Cleaning::pick_clutter(std::span<Sprite* const> items, std::span<const Point> homes) {
    const auto picked = last_under(touch_point, items, Mark::waiting);
    if (!picked) return false;
    click();
    held_clutter = items[*picked];
    held_clutter_home = homes[*picked];
    // It may have been caught on its way home.
    held_clutter->stop_actions();
    return true;
}

void Pool_Cleaning::release_clutter() {
    std::exchange(held_clutter, nullptr)->run(move_to(held_clutter_home, 500ms, Ease::back_out));
}

void Pool_Cleaning::hint_at_next(std::span<Sprite* const> items, std::span<const Point> homes) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->is(Mark::waiting)) return hint_after(300ms, tap_hint(homes[i]));
    }
}

}  // namespace sudsholm
