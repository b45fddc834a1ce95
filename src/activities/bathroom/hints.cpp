// Hands show what to do next, and where the item that is held belongs.

#include "activities/common/hints.h"

#include <optional>

#include "activities/bathroom/bath_scene.h"

namespace sudsholm::bathroom {
namespace {

constexpr const char* hand_picture = "pointerhand.png";
constexpr float pointing_down = -100;

// The hand slides from one point to the other, or hops on the spot if there is only one.
struct Hint {
    Step step;
    Point from;
    std::optional<Point> to{};
    float rotation = 0;
};

constexpr auto hints = std::to_array<Hint>({
    {.step = Step::hint_items, .from = {630.1, 181.2}, .rotation = pointing_down},
    {.step = Step::hint_mop, .from = {184.8, 106.8}, .to = Point{905.9, 133.2}},
    {.step = Step::hint_tub_side_brush, .from = {184.8, 106.8}, .to = Point{665.2, 278.4}},
    {.step = Step::hint_basin, .from = {169.5, 326.4}},
    {.step = Step::hint_basin_plug, .from = {658.9, 363.6}, .to = Point{890.6, 160.8}},
    {.step = Step::hint_basin_tool, .from = {201, 146.4}, .to = Point{588.6, 386.4}},
    {.step = Step::hint_tub, .from = {737.4, 390}},
    {.step = Step::hint_tub_plug, .from = {824.8, 398.4}, .to = Point{890.6, 153.6}},
    {.step = Step::hint_tub_tool, .from = {204.6, 145.2}, .to = Point{503, 403.2}},
    {.step = Step::hint_tap, .from = {308.3, 395}, .rotation = pointing_down},
});

// In the order of `Place`.
constexpr auto place_hand_spots = std::to_array<Point>(
    {{698.6, 319.2}, {754.5, 327.6}, {467.8, 580.8}, {566.1, 564}, {785.1, 561.6}, {926.6, 542.4}});

Action hop(Point spot) {
    return jump_to(spot, 1s, {.height = 10, .count = 2}).forever();
}

Action slide(Point from, Point to) {
    return move_to(to, 1s).then(vanish()).then(move_to(from, 100ms)).then(appear()).forever();
}

}  // namespace

void BathScene::add_hands() {
    for (int i = 0; i < hint_count; ++i) {
        hint_hands[i] = add_sprite(hand_picture, hints[i].from, {.rotation = hints[i].rotation, .visible = false});
    }
    place_hands = add_sprites(*this, hand_picture, place_hand_spots, {.rotation = pointing_down, .visible = false});
    for (Sprite* hand : place_hands) hand->run(hop(hand->position));
}

void BathScene::hide_hints() {
    for (Sprite* hand : hint_hands) dismiss(*hand);
}

void BathScene::hide_place_hands() {
    for (Sprite* hand : place_hands) hand->hide();
}

void BathScene::show_hint(Step step) {
    for (int i = 0; i < hint_count; ++i) {
        const Hint& hint = hints[i];
        if (hint.step != step) continue;
        hint_hands[i]->position = hint.from;
        hint_hands[i]->show();
        hint_hands[i]->run(hint.to ? slide(hint.from, *hint.to) : hop(hint.from));
    }
}

// A quick child may have tapped the thing before its hint is due.
void BathScene::invite_tap(const Sprite& thing, Step hint) {
    if (thing.is(Mark::waiting)) show_hint(hint);
}

}  // namespace sudsholm::bathroom
