// Fresh fruit is dragged onto its shadows on the shelves. It queues in a panel that shows four at a time.

#include <utility>

#include "activities/common/rewards.h"
#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

// Shadows and fruits share an index, so this order decides where a fruit belongs: fruit 2 fits
// only the shadow at {556, 408}. close_upper_door() relies on the order too, since it hides the
// first six fruits and leaves the last two to the lower door.
constexpr auto shadow_places = std::to_array<Point>(
    {{456, 534}, {448, 420}, {556, 408}, {554, 511}, {543, 322}, {447, 321}, {548, 183}, {465, 192}});
constexpr auto below_screen = std::to_array<Point>(
    {{191, -75}, {191, -232}, {191, -371}, {191, -491}, {191, -200}, {191, -200}, {191, -200}, {191, -200}});
constexpr auto slots = std::to_array<Point>({{191, 495}, {191, 338}, {191, 199}, {191, 79}});
constexpr int slot_count = slots.size();
constexpr Point panel_place{196, 280};
constexpr Point panel_away{196, -800};

constexpr Point hint_on_first_slot{235, 453};
constexpr Point hint_on_first_shadow{495, 495};

}  // namespace

void kitchen_view::add_clean_fruit() {
    fruit_panel = add_sprite("fridge_panel.png", panel_away);
    fruit_shadows = add_sprites(*this, "shadow_fruit_%d.png", shadow_places, {.opacity = 0});
    clean_fruits = add_sprites(*this, "clin_fruit_%d.png", below_screen, waiting);
    fruit_panel_front = add_sprite("fridge_panel_up.png", panel_away);
}

void kitchen_view::offer_clean_fruit() {
    run_on({fruit_panel, fruit_panel_front}, delay(1s).then(move_to(panel_place, 1s)));
    after(1200ms, sound("woosh.mp3"));
    // Only fruits 0 to 3 are sent up, each to the slot of its own number. The other four are
    // offered along with them below, but lie under the screen until refill_panel() lifts them.
    for (int slot = 0; slot < slot_count; ++slot) clean_fruits[slot]->after(2s, move_to(slots[slot], 1s));
    after(2s, sound("woosh.mp3"));
    hint_drag(hint_on_first_slot, hint_on_first_shadow, 3s);
    for (Sprite* shadow : fruit_shadows) shadow->opacity = opaque;
    for (Sprite* fruit : clean_fruits) fruit->mark(Mark::offered);
    fruit_lock = false;
}

// Its place in the queue, wherever it is at the moment. From the fifth on they wait below the screen.
int kitchen_view::slot_of(int fruit) const {
    return place_in_queue(fruit, clean_fruits, Mark::done);
}

void kitchen_view::pick_clean_fruit() {
    if (fruit_lock) return;
    fruit_index = first_under(touch_point, clean_fruits, Mark::offered);
    if (!fruit_index) return;
    click();
    rest_hint_on(hint_on_first_shadow);
    // It can be caught on its way to its slot.
    clean_fruits[*fruit_index]->stop_actions();
    // It keeps its slot while it is held, because only a done fruit leaves the queue. So
    // release_clean_fruit() can still find the slot to send it back to.
    clean_fruits[*fruit_index]->mark(Mark::in_use);
}

void kitchen_view::drag_clean_fruit() {
    if (!fruit_index) return;
    Sprite& fruit = *clean_fruits[*fruit_index];
    fruit.position = touch_point;
    fruit.set_z(fruit_panel_front->z() + 1);
    hide_hint();
    // Only the shadow of the same index counts. The index is cleared before the fruit is placed,
    // so further moves and the lifting of the finger find nothing held.
    if (fruit.meets(*fruit_shadows[*fruit_index])) place_clean_fruit(*std::exchange(fruit_index, {}));
}

void kitchen_view::place_clean_fruit(int fruit) {
    random_sound_kitchen_view();
    chime();
    // No fruit can be picked until refill_panel() opens the lock. After the last fruit it stays
    // shut.
    fruit_lock = true;
    fruit_shadows[fruit]->hide();
    clean_fruits[fruit]->position = shadow_places[fruit];
    clean_fruits[fruit]->mark(Mark::done);
    burst(*this, "progressDoneParticles_final_edit.plist", shadow_places[fruit], {.z = particle_z, .scale = 0.6});

    if (++placed_fruit_count < std::ssize(clean_fruits)) {
        constexpr std::array refills{&kitchen_view::fruit_move1, &kitchen_view::fruit_move2, &kitchen_view::fruit_move3,
                                     &kitchen_view::fruit_move4};
        // The emptied slot picks the refill. If fruit 1 is the first to be placed, slot 1 is empty
        // and fruit_move2() calls refill_panel(1): fruits 2 and 3 move up to slots 1 and 2, and
        // fruit 4 rises into slot 3.
        return schedule_once(refills.at(slot_of(fruit)), 600ms);
    }
    run_on({fruit_panel, fruit_panel_front}, delay(500ms).then(move_to(panel_away, 1s)));
    offer_doors();
}

void kitchen_view::release_clean_fruit() {
    if (!fruit_index) return;
    const int fruit = *std::exchange(fruit_index, {});
    audio().play("return_tool.mp3");
    hide_hint();
    clean_fruits[fruit]->mark(Mark::offered);
    clean_fruits[fruit]->run(fly_home(slots.at(slot_of(fruit))));
}

// The fruit below the gap moves up. If one has to rise from below the screen, the next pick waits for it.
void kitchen_view::refill_panel(int emptied_slot) {
    for (int fruit = 0; fruit < std::ssize(clean_fruits); ++fruit) {
        const int slot = slot_of(fruit);
        if (clean_fruits[fruit]->is(Mark::done) || slot < emptied_slot || slot >= slot_count) continue;
        clean_fruits[fruit]->run(move_to(slots[slot], 500ms, Ease::back_out));
    }
    // A fruit rises only while at least four are left. After the fourth is placed, 8 - 4 = 4 still
    // fill the panel, so the lock outlasts the 500ms move. After the fifth, 3 are left and there
    // is no wait.
    const bool one_rises = std::ssize(clean_fruits) - placed_fruit_count >= slot_count;
    after(one_rises ? 600ms : 0ms, [this] { fruit_lock = false; });
}

}  // namespace sudsholm
