// The muddy puddles round the pool fade under the mop, and go with a sparkle.

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

constexpr auto puddle_places = std::to_array<Point>({{614, 442},
                                                     {959, 230},
                                                     {621, 91},
                                                     {330, 119},
                                                     {872, 138},
                                                     {244, 355},
                                                     {401, 424},
                                                     {936, 330},
                                                     {489, 126},
                                                     {244, 272}});
constexpr Point mop_head{-25, -138};

// Five strokes make a puddle faint, so ten faint puddles fill the bar exactly.
constexpr int dirt_per_stroke = 40;
constexpr int faint = 55;
constexpr double bar_per_stroke = 2;
constexpr float all_faint = 100;

}  // namespace

void Pool_Cleaning::add_puddles() {
    puddles = add_sprites(*this, "whater_dust_%d.png", puddle_places, {.visible = false});
}

void Pool_Cleaning::mop_puddles() {
    mop.in_use->position = touch_point;
    audio().resume(tool_sound);
    const Rect contact = contact_at(touch_point + mop_head);
    for (Sprite* puddle : puddles) {
        if (!contact.meets(puddle->box())) continue;
        if (puddle->opacity > faint) {
            puddle->opacity -= dirt_per_stroke;
            bar->raise(bar_per_stroke);
        } else {
            sparkle(puddle->position);
            puddle->position = far_away;
            if (bar->percentage >= all_faint) return finish_mopping();
        }
    }
}

void Pool_Cleaning::finish_mopping() {
    stage = Stage::umbrella;
    // With the mop gone, faint puddles would stay for good.
    for (Sprite* puddle : puddles) puddle->position = far_away;
    retire_slot_tool(mop);
    hint_after(1500ms, {{135, 500}, {145, 475}, 500ms});
}

}  // namespace sudsholm
