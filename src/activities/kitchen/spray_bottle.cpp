// The bottle wets four dried stains. Brought to one, it leaves the finger, sprays and flies back by itself.

#include "activities/common/rewards.h"
#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

// How one stain is sprayed. until_next_pick counts from the start of the spray until value_zero
// may free the bottle.
struct Spray {
    Point bottle_place;
    // The nozzle faces left, but one stain is too near the right edge for that.
    bool turned_round;
    Seconds until_next_pick;
};

// Patches, sprays and stain_reward_points share one index per stain, and first_stain_marker is
// added to that same index. Reordering one means reordering the others.
constexpr auto wet_patch_places = std::to_array<Point>({{972, 218}, {859, 211}, {198, 331}, {598, 327}});
constexpr auto sprays = std::to_array<Spray>(
    {{{913, 145}, true, 1s}, {{913, 145}, false, 1s}, {{257, 264}, false, 1500ms}, {{659, 264}, false, 1s}});
// A bottle that meets two dry stains sprays the one that comes first here.
constexpr std::array spray_order{2, 3, 1, 0};
constexpr int stain_count = sprays.size();

constexpr Point bottle_home{85, 160};
// Both points are relative to the bottle, because the particles are added to it and travel with
// it.
constexpr Point nozzle{3, 147};
constexpr Point turned_nozzle{76, 146};
constexpr Seconds squirt_time = 500ms;
constexpr Seconds turn_time = 100ms;

constexpr Point hint_on_bottle{142, 145};

// A stain counts as dry while its drops are fully transparent. The fade that spray starts ends
// that, with no separate flag to keep in step.
bool is_dry(const Sprite& wet_patch) {
    return wet_patch.opacity == 0;
}

Action show_during_squirt() {
    return appear().then(delay(squirt_time)).then(vanish());
}

}  // namespace

void kitchen_view::add_bottle() {
    bottle_thumb = add_room_thumb("whater_bottle_thumb.png");
    spray_drops = add_sprites(*this, "whater_bottle_drop.png", wet_patch_places, {.opacity = 0});
    bottle = add_sprite("whater_bottle_up.png", bottle_home, hidden);
    spray_particle = bottle->add_particles("spray.plist", nozzle, hidden);
}

void kitchen_view::offer_bottle() {
    bring_tool(*bottle_thumb, room_dock, 1500ms);
    rest_hint_on(hint_on_bottle);
    // The hand waits for the thumb to dock: 1500 ms of delay and 1 s of sliding make 2500 ms.
    hint_hand->after(2500ms, appear());
}

void kitchen_view::touch_bottle() {
    if (bottle_state != BottleState::free || !is_touching(*bottle_thumb)) return;
    for (int stain = 0; stain < stain_count; ++stain) {
        if (is_dry(*spray_drops[stain])) show_marker(first_stain_marker + stain);
    }
    hide_hint();
    // It may still be flying back from the last spray, and would vanish from under the finger on arriving.
    bottle->stop_actions();
    // spray lets the thumb reappear after 1500 ms, but value_zero may free the bottle after 1 s.
    // Without this, the thumb could show up while the bottle is in hand.
    bottle_thumb->stop_actions();
    bottle->position = bottle_home;
    take_up(*bottle_thumb, *bottle);
    bottle_state = BottleState::held;
}

void kitchen_view::drag_bottle() {
    if (bottle_state != BottleState::held) return;
    bottle->position = touch_point;
    for (const int stain : spray_order) {
        // spray changes bottle_state, so later moves of the same touch are ignored and the bottle
        // no longer follows the finger.
        if (is_dry(*spray_drops[stain]) && bottle->meets(*spray_drops[stain])) return spray(stain);
    }
}

void kitchen_view::spray(int stain) {
    chime();
    // The stars run endlessly but hidden, and are shown for 500 ms once the squirt is over.
    Particles* stars = burst(*this, "okicon.plist", stain_reward_points[stain], {.z = particle_z, .duration = endless});
    stars->hide();
    stars->after(squirt_time, appear().then(delay(500ms)).then(vanish()));
    hide_markers();

    audio().play("Spray.mp3");
    bottle->position = sprays[stain].bottle_place;
    squeeze_bottle(sprays[stain].turned_round);
    spray_drops[stain]->run(fade_in(squirt_time));
    // Each of the 4 stains adds 25 to the present percentage. The fill takes 500 ms and the next
    // pick is at least 1 s away, so the next spray reads a settled value.
    progress_bar->run(fill_to(progress_bar->percentage + 100.F / stain_count, squirt_time));

    bottle_thumb->after(1500ms, appear());
    bottle_state = BottleState::spraying;
    ++sprayed_count;
    schedule_once(&kitchen_view::value_zero, sprays[stain].until_next_pick);
}

void kitchen_view::squeeze_bottle(bool turned_round) {
    if (turned_round) {
        bottle->mirrored = true;
        bottle->after(squirt_time, set_mirrored(false));
        spray_particle->position = turned_nozzle;
        const Action turn_back = tilt_to({}, turn_time).with(move_to(nozzle, turn_time));
        // Turning takes 100 ms, the squirt 500 ms and turning back 100 ms, when the nozzle also
        // returns to its usual place.
        spray_particle->run(tilt_to({0, 180}, turn_time).then(delay(squirt_time)).then(turn_back));
    }
    // A turned bottle holds back the squirt for 100 ms, until the particles have swung round.
    const Seconds wait = turned_round ? turn_time : 0s;
    const Action squeeze = flip_through({"whater_bottle_down.png", "whater_bottle_up.png"}, squirt_time);
    const Action fly_back = move_to(bottle_home, 500ms).then(vanish());
    spray_particle->after(wait, show_during_squirt());
    bottle->after(wait, squeeze.then(fly_back).then([this] { sound_kitchen(Cue::spray_over); }));
}

void kitchen_view::release_bottle() {
    // Lifting the finger during a spray does nothing, as the bottle is then flying home by itself.
    if (bottle_state != BottleState::held) return;
    put_back(*bottle_thumb, *bottle, bottle_home);
    bottle_state = BottleState::free;
    hide_markers();
    if (sprayed_count > 0) return;
    rest_hint_on(hint_on_bottle);
    hint_hand->show();
}

void kitchen_view::value_zero() {
    random_sound_kitchen_view();
    // After the last stain the state stays at spraying, so the bottle cannot be picked again
    // before finish_spraying sends it off.
    if (sprayed_count == stain_count) return;
    bottle_thumb->mark(Mark::offered);
    bottle_state = BottleState::free;
}

void kitchen_view::finish_spraying() {
    if (sprayed_count < stain_count) return;
    bottle_state = BottleState::done;
    send_tool_off(*bottle_thumb, room_exit, 0s, 500ms);
    offer_brush();
}

}  // namespace sudsholm
