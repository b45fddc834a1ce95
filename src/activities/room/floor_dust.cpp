// Four patches of dust are rubbed off the floor. Then the room is done, and the dog comes back to celebrate.

#include <algorithm>

#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

constexpr auto patch_places = std::to_array<Point>({{304.68, 139.2}, {545, 120}, {848.23, 76.8}, {673.35, 73.2}});
constexpr std::array patch_particles{"Blue_.plist", "color_star_particle.plist", "Blue_.plist",
                                     "color_star_particle.plist"};
// The bar passes its mark on the very rub that clears the last patch.
constexpr double bar_step = 0.098;
constexpr int cleared_at_opacity = 1;

}  // namespace

const Room_Cleaning::Duster Room_Cleaning::floor_duster{
    .thumb = "dust_remover_tool_thumb.png",
    .in_use = "dust_remover_tool.png",
    .rub_sound = "powder.mp3",
    .slot = {98, 188},
    .burst_scale = 0.5,
};

void Room_Cleaning::add_floor_dust() {
    floor_dust = add_sprites(*this, "dust_%d.png", patch_places);
}

void Room_Cleaning::offer_floor_dust() {
    enter(Stage::floor_dust);
    close_shapes_popup();
    bring_duster(floor_duster, 1200ms);
    trace(*hint_hand, {130, 133}, {{850, 55}, {310, 120}, {850, 55}}, 1s);
    invite_touch_after(2400ms);
}

void Room_Cleaning::dust_floor() {
    wield(floor_duster);
    auto* const patch = std::ranges::find_if(
        floor_dust, [this](const Sprite* dust) { return dust->opacity > 0 && tool->meets(*dust); });
    if (patch == floor_dust.end()) return;

    rub(floor_duster, bar_step);
    if (Sprite& dust = **patch; --dust.opacity <= cleared_at_opacity) {
        dust.opacity = 0;
        sparkle(patch_particles[patch - floor_dust.begin()], dust.position, 0.5, 500ms);
    }
    if (!is_rubbed_clean()) return;
    retire_duster(floor_duster);
    next_button->run(pulse(0.9, 300ms));
}

void Room_Cleaning::celebrate() {
    enter(Stage::celebration);
    walking_dog->scale.x = -1;
    walk_dog_in(300ms);
    audio().play("cheer.mp3");
    sparkle("star_final_one.plist", screen_centre, 0.5, endless);
    rendomsound();
}

}  // namespace sudsholm
