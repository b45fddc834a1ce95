// The scene as a whole: its set-up, its next button, and the way from each touch to its task.

#include "activities/laundry/ironing/ironing_view.h"

#include <utility>

#include "activities/common/buttons.h"
#include "app/banner.h"

namespace sudsholm {

// Builds the scene and shares out its touches. A touch going down starts whichever task has its
// hint showing, and a task that drags something records it in the holding state. Moves and the
// lift are then passed on by that state alone, until the lift or the task itself clears it.
Ironing_View::Ironing_View() {
    show_top_banner(*this);

    add_sprite("cloth_iron_bg.png", screen_centre);
    add_buttons({68, 607}, {74, 501}, 500ms);
    add_next_button();
    add_sprite("cloth_iron_kabat.png", {797, 439});
    add_sprite("iron_table.png", {339, 107});
    add_tub();
    add_flat_clothes();
    add_folded_clothes();
    add_iron();
    // These two are never seen: a dragged cloth is tested against them to tell whether it has
    // arrived.
    board_drop_zone = add_sprite("iron.png", {201, 187}, {.scale = 0.5, .visible = false});
    cupboard_drop_zone = add_sprite("iron_table_cloth_1.png", {792, 392}, {.scale = 0.8, .visible = false});

    place_icon_ad(*this, {.point = {214, 613}, .frame_z = 20});
}

void Ironing_View::add_next_button() {
    next_button = add_sprite("next_butoon.png", {74, 400}, {.visible = false});
    next_button->run(pulse(1, 500ms, 0.9));
}

void Ironing_View::press_next_button(Point point) {
    if (!next_button->visible || !next_button->holds(point)) return;
    audio().play(click);
    go_on_from(Activity::laundry);
}

void Ironing_View::touch_down(Point point) {
    // Buttons come before the lock, so they still answer while a task has touches locked.
    press_buttons(point);
    press_next_button(point);
    if (touch_locked) return;
    if (tub_hint->visible) pick_crumpled_cloth(point);
    if (iron_hint->visible && iron->holds(point)) pick_iron();
    // Folding hides its own hint and the cupboard's comes 300ms later, so one tap can't both fold
    // the cloth and pick it up.
    if (fold_hint->visible && current->flat->holds(point)) fold();
    if (cupboard_hint->visible && current->folded->holds(point)) pick_folded_cloth();
}

void Ironing_View::touch_move(Point point) {
    switch (holding) {
        case Holding::nothing: return;
        case Holding::crumpled_cloth: return drag_crumpled_cloth(point);
        case Holding::iron: return drag_iron(point);
        case Holding::folded_cloth: return drag_folded_cloth(point);
    }
}

void Ironing_View::touch_up(Point) {
    // A drag that reached its goal has already cleared this, so lifting the finger then sends
    // nothing back.
    switch (std::exchange(holding, Holding::nothing)) {
        case Holding::nothing: return;
        case Holding::crumpled_cloth: return release_crumpled_cloth();
        case Holding::iron: return release_iron();
        case Holding::folded_cloth: return release_folded_cloth();
    }
}

void Ironing_View::reward_at(Point place, Seconds wait) {
    // There is one place for all rewards, so a second call during the wait would move the first
    // sparkle too.
    reward_place = place;
    reward_after(wait, &Ironing_View::Particle_Method);
}

void Ironing_View::View_Cmplt() {
    celebrate_with("paperparticle.plist", top_centre);
    next_button->show();
}

}  // namespace sudsholm
