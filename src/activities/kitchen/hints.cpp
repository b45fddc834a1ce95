// The hand that shows what to do next, and the arrows that show where a tool is still needed.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

constexpr auto marker_places = std::to_array<Point>(
    {{722, 286}, {188, 352}, {579, 573}, {447, 452}, {969, 280}, {858, 271}, {196, 381}, {593, 382}});
constexpr Point marker_lift{0, 20};

constexpr Point on_sleeping_dog{188, 50};
constexpr Scale hand_scale = 0.8;
constexpr Scale pressing_scale = 0.6;

}  // namespace

void kitchen_view::add_hints() {
    hint_hand = add_sprite("kitchen_hand.png", on_sleeping_dog, {.z = 10, .scale = hand_scale});
    hint_hand->run(pulse(pressing_scale, 200ms, hand_scale));
    hint_markers = add_sprites(*this, "us_popup.png", marker_places, hidden);
}

void kitchen_view::hint_drag(Point from, Point to, Seconds wait) {
    hint_from = from;
    hint_to = to;
    schedule_once(&kitchen_view::Pointer_movement, wait);
}

void kitchen_view::Pointer_movement() {
    hint_hand->stop_actions();
    hint_hand->show();
    trace(*hint_hand, hint_from, {hint_to}, 500ms);
}

void kitchen_view::hint_tap(Point spot, Seconds wait) {
    hide_hint();
    hint_hand->position = spot;
    hint_hand->run(pulse(pressing_scale, 500ms, hand_scale));
    hint_hand->after(wait, appear());
}

// A hint that is still to come is called off too: the child has been quicker.
void kitchen_view::stop_hint() {
    unschedule(&kitchen_view::Pointer_movement);
    hint_hand->stop_actions();
    hint_hand->scale = hand_scale;
}

void kitchen_view::rest_hint_on(Point spot) {
    stop_hint();
    hint_hand->position = spot;
}

void kitchen_view::hide_hint() {
    stop_hint();
    hint_hand->hide();
}

void kitchen_view::show_marker(int marker) {
    const Point place = marker_places[marker];
    hint_markers[marker]->show();
    hint_markers[marker]->run(move_through({place, place + marker_lift}, 500ms).forever());
}

void kitchen_view::hide_markers() {
    for (Sprite* marker : hint_markers) dismiss(*marker);
}

}  // namespace sudsholm
