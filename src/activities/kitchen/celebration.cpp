// The kitchen is clean: the dog comes back to stars and applause, and the next button comes in.

#include "activities/common/rewards.h"
#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {

void kitchen_view::celebrate() {
    close_basin_popup();
    bring_dog_back();
    next_button->run(pulse(0.9, 300ms));
    next_button->after(3s, move_to({330, 632}, 500ms));
    schedule_once(&kitchen_view::kitchen_story_finish_particle, 5300ms);
}

// In the moment that the dog arrives, and falls silent.
void kitchen_view::kitchen_story_finish_particle() {
    burst(*this, "okicon.plist", {512, 226}, {.z = particle_z});
    burst(*this, "effect_juqing01_star01.plist", screen_centre, {.z = particle_z});
    burst(*this, "effect_juqing03_star01.plist", {527, 472}, {.z = particle_z});
    audio().stop_effects();
    audio().play("Claping.mp3");
    audio().play("cheer.mp3");
}

}  // namespace sudsholm
