// One hand gives every hint, by going to and fro between two points.

#include "activities/common/hints.h"
#include "activities/pool/pool_cleaning.h"

namespace sudsholm {

Pool_Cleaning::HintPath Pool_Cleaning::tap_hint(Point on) {
    return {on, on + Point{10, -25}, 500ms};
}

void Pool_Cleaning::hint_after(Seconds wait, const HintPath& path) {
    hint_path = path;
    schedule_once(&Pool_Cleaning::Pointer_movement, wait);
}

void Pool_Cleaning::Pointer_movement() {
    hint_hand->stop_actions();
    trace(*hint_hand, hint_path.from, {hint_path.to}, hint_path.each_way);
}

void Pool_Cleaning::park_hint_hand() {
    hint_hand->stop_actions();
    hint_hand->position = far_away;
}

// The child may have been quicker than the hint, which would then point at nothing.
void Pool_Cleaning::cancel_hint() {
    unschedule(&Pool_Cleaning::Pointer_movement);
    park_hint_hand();
}

}  // namespace sudsholm
