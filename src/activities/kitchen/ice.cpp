// A hair dryer melts the ice on the fridge's shelves.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

constexpr auto ice_places = std::to_array<Point>({{502, 540}, {506, 418}, {510, 304}, {497, 212}, {508, 80}});
constexpr Point dryer_home{954, 111};
// The nozzle is up and to the left of the finger: a touch at {600, 300} puts the contact box at
// {530, 380}.
constexpr Point nozzle_from_finger{-70, 80};
constexpr double bar_step = 0.23;
// The bar, not the blocks, decides when the work is done. That is why finish_ice() clears whatever
// is left of them.
constexpr float melted_at = 96;

constexpr Point hint_on_dryer{987, 84};
constexpr Point hint_on_ice{549, 438};

}  // namespace

void kitchen_view::add_ice() {
    ice = add_sprites(*this, "ice_%d.png", ice_places, hidden);
}

void kitchen_view::add_dryer() {
    dryer_thumb = add_sprite("drayer_thumb.png", {1200, 211}, {.z = 3, .opacity = waiting.opacity});
    dryer = add_sprite("drayer.png", {954, 211}, {.z = 2, .visible = false});
    dryer_particle = dryer->add_particles("dryer_particle.plist", {-10, 184}, {.z = particle_z, .visible = false});
    dryer_contact = add_sprite("CloseNormal.png", dryer->position, hidden);
}

// The tool is put together anew at each call, but it refers to the sprites and to dryer_sound_id
// themselves, so what one call stores through it the next one sees.
kitchen_view::Tool kitchen_view::dryer_tool() {
    return {*dryer_thumb, *dryer, dryer_home, "airBlowerWorks.mp3", dryer_sound_id};
}

void kitchen_view::offer_dryer() {
    bring_tool(*dryer_thumb, {{952, 275}, {938, 172}, dryer_home}, 1s);
    hint_drag(hint_on_dryer, hint_on_ice, 2s);
}

void kitchen_view::touch_dryer() {
    if (!is_touching(*dryer_thumb)) return;
    rest_hint_on(hint_on_ice);
    take_up(dryer_tool());
}

void kitchen_view::drag_dryer() {
    if (!dryer_thumb->is(Mark::in_use)) return;
    dryer->position = touch_point;
    dryer_contact->position = touch_point + nozzle_from_finger;
    for (Sprite* block : ice) {
        if (wear_away(*block, *dryer_contact, dryer_tool(), bar_step)) dryer_particle->show();
        // Leaves the loop at once, or the blocks that follow could find the bar still full and
        // finish the task again.
        if (progress_bar->percentage >= melted_at) return finish_ice();
    }
}

void kitchen_view::release_dryer() {
    if (!dryer_thumb->is(Mark::in_use)) return;
    put_back(dryer_tool());
    dryer_particle->hide();
    hide_hint();
    // This has to come after hide_hint(), which would call off the movement that is scheduled
    // here.
    if (is_barely_rubbed(ice)) hint_drag(hint_on_dryer, hint_on_ice, 100ms);
}

void kitchen_view::finish_ice() {
    retire(dryer_tool(), {{1200, 275}, {1200, 172}, {1200, 111}}, 1s);
    random_sound_kitchen_view();
    // A trace of it would go on floating over the room when the popup has closed.
    for (Sprite* block : ice) block->opacity = 0;
    offer_clean_fruit();
}

}  // namespace sudsholm
