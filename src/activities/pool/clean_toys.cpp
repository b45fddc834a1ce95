// The toys come back clean on a panel, three at a time, and are dragged onto their shadows. That ends the game.

#include "activities/common/rewards.h"
#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

// Deals six clean toys through three panel slots and waits for each to reach its home. Panel_Come
// fills the slots, a touch picks a thumb, and moves drag the toy until put_toy_back settles it and
// sends the next one to the freed slot. held_toy carries the toy's index from touch to touch and
// is empty when none is dragged. The last toy placed starts the celebration.
constexpr Point panel_place{512, 60};
constexpr Point panel_away{512, -60};
constexpr Point thumbs_away{512, -70};
constexpr float reach = 10;

struct PanelSlot {
    Point place;
    Seconds first_filled_after;
};
constexpr auto slots = std::to_array<PanelSlot>({{{272, 55}, 500ms}, {{512, 55}, 800ms}, {{752, 55}, 1s}});

}  // namespace

void Pool_Cleaning::add_toys() {
    toy_panel = add_sprite("bg_toy_thumb_panel.png", panel_away);
    for (int toy = 0; toy < std::ssize(toys); ++toy) {
        toy_shadows[toy] = add_sprite(formatted("toy_shadow_%d.png", toy + 1), parking_place);
        toy_thumbs[toy] = add_sprite(formatted("toy_thumb_%d.png", toy + 1), thumbs_away);
        toys[toy] = add_sprite(formatted("toy_us_%d.png", toy + 1), toy_homes[toy]);
    }
}

void Pool_Cleaning::Panel_Come() {
    for (int toy = 0; toy < std::ssize(toys); ++toy) {
        toy_shadows[toy]->position = toy_homes[toy];
        toys[toy]->set_picture(formatted("toy_us_%d.png", toy + 1));
        toys[toy]->scale = 1;
    }
    toy_panel->run(move_to(panel_place, 500ms, Ease::back_out));
    for (int toy = 0; toy < std::ssize(slots); ++toy) offer_clean_toy(toy, slots[toy].first_filled_after);
}

void Pool_Cleaning::offer_clean_toy(int toy, Seconds wait) {
    // Toys whose indices differ by three share a slot: toy 4 gives 4 % 3 = 1, the middle one,
    // which toy 1 has left.
    toy_thumbs[toy]->after(wait, move_to(slots[toy % slots.size()].place, 500ms, Ease::back_out));
}

void Pool_Cleaning::pick_clean_toy() {
    held_toy = last_under(touch_point, toy_thumbs, Mark::waiting);
    if (!held_toy) return;
    audio().play("button_tap.mp3");
    clean_toy(*held_toy).take_out_to(touch_point);
}

void Pool_Cleaning::drag_clean_toy() {
    toys[*held_toy]->position = touch_point;
    // The finger need not lift: the toy counts as placed once the contact box meets a circle of
    // radius 10 round its home.
    if (!contact_at(touch_point).meets_circle(toy_homes[*held_toy], reach)) return;
    put_toy_back(*held_toy);
    // Without this the next move would drag the placed toy out of its spin, and touch_up would
    // release it as if it had missed.
    held_toy.reset();
    if (all_marked(toys, Mark::done)) celebrate();
}

void Pool_Cleaning::put_toy_back(int toy) {
    toys[toy]->mark(Mark::done);
    toys[toy]->run(spin_into(touch_point, toy_homes[toy]));
    toy_thumbs[toy]->mark(Mark::done);
    // The spin lasts 300 + 500 = 800 ms, so the shadow starts to go as the toy lands on it.
    toy_shadows[toy]->after(800ms, vanish());
    sparkle(toy_homes[toy]);
    praise_soon();
    const int next_in_slot = toy + static_cast<int>(slots.size());
    if (next_in_slot < std::ssize(toys)) offer_clean_toy(next_in_slot, 500ms);
}

void Pool_Cleaning::release_clean_toy() {
    clean_toy(*held_toy).send_home();
    held_toy.reset();
}

void Pool_Cleaning::celebrate() {
    stage = Stage::celebration;
    toy_panel->run(move_to(panel_away, 500ms, Ease::back_out));
    audio().play("win.mp3");
    burst(*this, "paperparticle.plist", top_centre);
}

}  // namespace sudsholm
