// What every task calls on: the way from one step to the next, the sounds and the rewards.

#include "activities/bathroom/bath_scene.h"
#include "activities/common/rewards.h"

namespace sudsholm::bathroom {
namespace {

// Ties the tasks together: a Step value stands for the next thing to happen, and handponinter()
// turns it into a call on the task concerned. step_to() and cue() wrap steps and sounds as
// actions, so that chains of motion can trigger them when they get that far. Tasks report success
// through particle(), which joins a burst to its sound and, for a placed thing, to a line of
// praise.
constexpr std::array praise_clips{"fantastic.mp3", "great.mp3",   "wonderful.mp3", "amezing.mp3",
                                  "well_done.mp3", "awesome.mp3", "perfect.mp3"};

constexpr int particle_z = 5;

}  // namespace

// Whatever has no case goes to show_hint(), which looks the step up in the table of hints and
// shows nothing if it is not there. A new step that is not a plain hint therefore needs a case
// here, or it passes without effect.
void BathScene::handponinter(Step step) {
    switch (step) {
        // Due 5 s after the floor items are set out. Taking an item sooner cancels it, as
        // end_reminder() stops the actions of all of them.
        case Step::pulse_first_item: return floor_items.front()->run(pulse(0.9, 500ms));
        case Step::end_reminder: return end_reminder();
        case Step::offer_tub_side_brush: return offer(tub_side_brush);
        case Step::offer_basin_bottle: return offer(basin_popup.bottle);
        case Step::offer_basin_brush: return offer(basin_popup.brush);
        case Step::offer_basin_shower: return offer_basin_shower();
        case Step::close_basin: return close_basin();
        case Step::offer_tub_bottle: return offer(tub_popup.bottle);
        case Step::offer_tub_brush: return offer(tub_popup.brush);
        case Step::offer_tub_shower: return offer_tub_shower();
        case Step::close_tub: return close_popup(tub_popup);
        // The basin, the tub and the tap can be tapped before their hint is due, so these hints
        // are shown only while the thing still waits.
        case Step::hint_basin: return invite_tap(*basin, step);
        case Step::hint_tub: return invite_tap(*tub, step);
        case Step::hint_tap: return invite_tap(*tub_tap, step);
        case Step::hide_hint: return hide_hints();
        case Step::hide_place_hands: return hide_place_hands();
        default: return show_hint(step);
    }
}

// The step is captured by value and carried out when the chain reaches it, not when the chain is
// built. The scene must still exist then.
Action BathScene::step_to(Step step) {
    return [this, step] { handponinter(step); };
}

// The two water sounds loop until stop_all, which silences every other effect along with them.
void BathScene::soundcall(Sound which) {
    switch (which) {
        case Sound::stop_all: audio().stop_effects(); break;
        case Sound::back_to_place: audio().play("tool_back_to_place.mp3"); break;
        case Sound::bark: audio().play("P010_dog.mp3"); break;
        case Sound::panel_comes: audio().play("panel_come.mp3"); break;
        case Sound::fly_back: audio().play("tool_fly_back.mp3"); break;
        case Sound::popup_opens: audio().play("pop_up_open.mp3"); break;
        case Sound::popup_closes: audio().play("pop_up_close.mp3"); break;
        case Sound::water_runs: audio().loop("pour_water.mp3"); break;
        case Sound::tub_fills: audio().loop("pouring_water.mp3"); break;
    }
}

Action BathScene::cue(Sound which) {
    return [which] { soundcall(which); };
}

// Callers that give no place get the centre of the screen. The celebration ignores the place
// altogether.
void BathScene::particle(Reward reward, Point at) {
    switch (reward) {
        case Reward::placed:
            audio().play("touchend.mp3");
            burst(*this, "hiddenobject.plist", at, {.z = particle_z, .duration = 1s});
            return rendomsound();
        case Reward::celebration: return celebrate();
        case Reward::task_done:
            audio().play("coloring_selected.mp3");
            burst(*this, "star_final_one.plist", at, {.z = particle_z, .duration = 2s});
            return;
    }
}

void BathScene::celebrate() {
    // Has to come before the cheer, which it would otherwise cut off.
    audio().stop_effects();
    burst(*this, "paperparticle.plist", top_centre, {.z = particle_z, .duration = 1s});
    audio().play("cheer.mp3");
    next_button->run(move_to({963, 48}, 500ms, Ease::back_in));
    // Run apart from the slide, so the button pulses while it is still on its way from x = 1200.
    next_button->run(pulse(0.9, 300ms));
}

// All the clips in the list are also named in preload_sounds(), so a new one belongs in both
// places.
void BathScene::rendomsound() {
    praise(praise_clips);
}

}  // namespace sudsholm::bathroom
