// Each cloth is dragged to its own pegs: first from the panel, and from the yellow tub if it has been soiled.

#include <utility>

#include "activities/laundry/drying/cloth_dry_view.h"

namespace sudsholm {
namespace {

struct Thumb {
    Point home;
    Seconds rising_time;
};

constexpr auto thumbs = std::to_array<Thumb>(
    {{{242, 90}, 1300ms}, {{349, 90}, 1600ms}, {{465, 97}, 1900ms}, {{595, 90}, 2200ms}, {{709, 92}, 2400ms}});
constexpr auto pin_places = std::to_array<Point>({{96, 498}, {292, 488}, {490, 482}, {685, 484}, {915, 496}});
constexpr Point panel_home{486, 96};
constexpr Seconds before_rising = 600ms;

constexpr int over_the_tub_z = 4;
constexpr int later_round_ticks = 30;

constexpr Point below_the_screen(Point home) {
    return {home.x, -200};
}

}  // namespace

void Cloth_Dry_View::add_panel() {
    panel = add_sprite("thumb_panel.png", below_the_screen(panel_home));
    panel->after(before_rising, slide_to(panel_home));
}

void Cloth_Dry_View::add_line() {
    for (Cloth& cloth : clothes) {
        cloth.on_line = add_sprite(cloth.picture("cloth_shadow_%d.png"), line_places[cloth.index]);
        cloth.pin = add_sprite("cloth_pin.png", pin_places[cloth.index]);
    }
}

// They rise one after another, each with a woosh.
void Cloth_Dry_View::add_thumbs() {
    for (Cloth& cloth : clothes) {
        const auto [home, rising_time] = thumbs[cloth.index];
        cloth.thumb = add_sprite(cloth.picture("cloth_thumb_%d.png"), below_the_screen(home));
        cloth.thumb->after(before_rising, slide_to(home, rising_time));
    }
    schedule(&Cloth_Dry_View::Tool_Come_Sound, 300ms, {.repeats = cloth_count - 1, .first_after = 1s});
}

void Cloth_Dry_View::Cloth_Move_Arrow_Show() {
    show_the_way(*hang_hint, {{298, 77}, {217, 384}});
}

void Cloth_Dry_View::pick_thumb(Point point) {
    held_cloth = cloth_under(point, Place::panel, &Cloth::thumb);
    if (!held_cloth) return;
    pick_up(*held_cloth->thumb, cloth_pick_sound);
    dismiss(*hang_hint);
}

void Cloth_Dry_View::drag_thumb(Point point) {
    carry_to_pin(*held_cloth->thumb, point);
}

void Cloth_Dry_View::release_thumb(Cloth& cloth) {
    snap_back(*cloth.thumb, thumbs[cloth.index].home);
    if (!any_cloth_in(Place::line)) schedule_once(&Cloth_Dry_View::Cloth_Move_Arrow_Show, return_time);
}

// Returns whether the held cloth has arrived, in which case the finger no longer has it.
bool Cloth_Dry_View::carry_to_pin(Sprite& carried, Point point) {
    carried.position = point;
    if (!carried.meets(*held_cloth->pin)) return false;
    last_placed = std::exchange(held_cloth, nullptr);
    last_placed->place = Place::line;
    last_placed->soiled = false;
    drop(carried, line_places[last_placed->index]);
    carried.after(landing_time, vanish());
    reward_after(landing_time, &Cloth_Dry_View::Particle_Method);
    schedule_once(&Cloth_Dry_View::Texture_Change, landing_time);
    return true;
}

void Cloth_Dry_View::Texture_Change() {
    last_placed->on_line->set_picture(last_placed->picture("cloth_us_%d.png"));
    if (stage == Stage::hanging_again) clock_value = later_round_ticks;
    if (any_cloth_in(Place::panel) || any_cloth_in(Place::yellow_tub)) return;
    if (stage == Stage::hanging) panel->after(300ms, slide_to(below_the_screen(panel_home)));
    start_round();
}

// The hand goes to the pegs of the cloth that is held, or else of the first one waiting.
void Cloth_Dry_View::Clothing_Hanging_Arrow_Show() {
    constexpr Point hint_from_pin{-42, -47};
    const Cloth& cloth = held_cloth ? *held_cloth : *first_in(Place::yellow_tub);
    show_the_way(*rehang_hint, {{610, 123}, cloth.pin->position + hint_from_pin});
}

// Its shadow comes back on the line, to show where it goes.
void Cloth_Dry_View::pick_from_yellow_tub(Point point) {
    held_cloth = cloth_under(point, Place::yellow_tub, &Cloth::in_yellow_tub);
    if (!held_cloth) return;
    pick_up(*held_cloth->in_yellow_tub, cloth_pick_sound);
    held_cloth->in_yellow_tub->set_z(over_the_tub_z);

    Sprite& shadow = *held_cloth->on_line;
    shadow.set_picture(held_cloth->picture("cloth_shadow_%d.png"));
    shadow.position = line_places[held_cloth->index];
    shadow.show();
}

void Cloth_Dry_View::drag_from_yellow_tub(Point point) {
    if (!carry_to_pin(*held_cloth->in_yellow_tub, point)) return;
    // A quick child gets here before the hint has started.
    unschedule(&Cloth_Dry_View::Clothing_Hanging_Arrow_Show);
    dismiss(*rehang_hint);
    schedule_once(&Cloth_Dry_View::Yellow_Cloth_Set_Zorder, landing_time);
}

void Cloth_Dry_View::return_to_yellow_tub(Cloth& cloth) {
    cloth.in_yellow_tub->set_z(0);
    snap_back(*cloth.in_yellow_tub, yellow_tub.slots[cloth.index]);
}

void Cloth_Dry_View::Yellow_Cloth_Set_Zorder() {
    for (Cloth& cloth : clothes) cloth.in_yellow_tub->set_z(0);
}

}  // namespace sudsholm
