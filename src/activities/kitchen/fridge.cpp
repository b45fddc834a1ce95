// The fridge grows into a popup. Its doors are opened before the work inside, and closed after it.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

// A part of the fridge, as it stands in the room and in the popup.
struct Places {
    Point small;
    Point big;
};

constexpr Places body{{439, 332}, {495, 332}};
constexpr Places lower_door{{448, 244}, {514, 150}};
constexpr Places upper_door{{447, 391}, {514, 452}};
constexpr Look small_and_hidden{.scale = 0.5, .visible = false};
// In the clean fruit's shadow_places, entries 0 to 5 lie at heights from 321 up, and the last two
// at 183 and 192, behind the lower door.
constexpr int fruits_behind_upper_door = 6;

constexpr Point hint_on_fridge{500, 357};
constexpr Point hint_to_open_upper_door{650, 428};
constexpr Point hint_to_open_lower_door{636, 126};
constexpr Point hint_to_close_upper_door{394, 405};
constexpr Point hint_to_close_lower_door{411, 134};
constexpr Point hint_to_close_popup{558, 363};

Action grow(const Places& part) {
    return appear().then(zoom_to(1, part.big, 1s));
}

Action shrink(const Places& part) {
    return zoom_to(small_and_hidden.scale, part.small, 1s).then(vanish());
}

}  // namespace

// The order of the calls is the order of drawing. Ice and rotten fruit come before the closed
// doors and are covered by them. The clean fruit comes last and lies over the doors, which is why
// closing a door has to hide it.
void kitchen_view::add_fridge_popup() {
    dim_page = add_sprite("big_fridge_black_page.png", screen_centre, hidden);
    big_fridge = add_sprite("big_fridge_open.png", body.small, small_and_hidden);
    add_ice();
    add_dirty_fruit();
    lower_door_closed = add_sprite("fridge_dore_down_close.png", lower_door.small, small_and_hidden);
    upper_door_closed = add_sprite("fridge_dore_up_close.png", upper_door.small, small_and_hidden);
    // Marks are opacity values, and full opacity means offered. Without this the doors would count
    // as offered from the start.
    for (Sprite* door : {lower_door_closed, upper_door_closed}) door->mark(Mark::waiting);
    lower_door_open = add_sprite("fridge_dore_down_open.png", {375, 150}, hidden);
    upper_door_open = add_sprite("fridge_dore_up_open.png", {363, 453}, hidden);
    add_dryer();
    add_clean_fruit();
}

void kitchen_view::offer_fridge() {
    hint_tap(hint_on_fridge, 1s);
    small_fridge->after(2s, become_offered());
}

void kitchen_view::touch_fridge() {
    if (is_touching(*small_fridge)) open_fridge_popup();
    if (is_touching(*upper_door_closed)) open_upper_door();
    if (is_touching(*lower_door_closed)) open_lower_door();
}

void kitchen_view::open_fridge_popup() {
    random_sound_kitchen_view();
    click();
    audio().play("pop_up_open.mp3");
    small_fridge->mark(Mark::in_use);
    hint_tap(hint_to_open_upper_door, 1100ms);
    park_bar({1200, 375}, {1200, 272}, dim_page->z() + 1);

    dim_page->show();
    big_fridge->run(grow(body));
    lower_door_closed->run(grow(lower_door));
    // Only the upper door is offered when it has grown. The lower one stays waiting until
    // open_upper_door() offers it, which fixes the order in which they open.
    upper_door_closed->run(grow(upper_door).then(become_offered()));
    // Ice and fruit do not zoom. They stand at their places in the full-sized fridge, so they
    // appear only after its 1s of growing.
    run_on(ice, delay(1s).then(appear()));
    run_on(dirty_fruits, delay(1s).then(appear()));
}

// A door is two pictures, of which one shows at a time.
void kitchen_view::swing_door(Sprite& from, Sprite& to) {
    random_sound_kitchen_view();
    click();
    from.hide();
    // The picture that goes is marked as in use, and the one that comes keeps the mark it had. So
    // a closed door that returns at the end is still in use from its opening, and touch_fridge()
    // does not open it again.
    from.mark(Mark::in_use);
    to.show();
}

void kitchen_view::open_upper_door() {
    swing_door(*upper_door_closed, *upper_door_open);
    lower_door_closed->mark(Mark::offered);
    // Moving the hand is enough: it is still visible and pulsing from the hint_tap() in
    // open_fridge_popup().
    hint_hand->position = hint_to_open_lower_door;
}

void kitchen_view::open_lower_door() {
    swing_door(*lower_door_closed, *lower_door_open);
    hide_hint();
    offer_dirty_fruit();
}

void kitchen_view::offer_doors() {
    hint_tap(hint_to_close_upper_door, 1500ms);
    // The panel of clean fruit takes 500ms + 1s to leave, so the doors accept a tap only just
    // after it has gone.
    after(1600ms, [this] { door_state = DoorState::may_close; });
}

void kitchen_view::touch_open_doors() {
    const bool on_closed_door = upper_door_closed->holds(touch_point) || lower_door_closed->holds(touch_point);
    if (door_state == DoorState::may_close && upper_door_open->holds(touch_point)) close_upper_door();
    if (door_state == DoorState::upper_closed && lower_door_open->holds(touch_point)) close_lower_door();
    if (door_state == DoorState::both_closed && on_closed_door) close_fridge_popup();
}

// The fruit is drawn over the doors, so it has to be hidden as they shut.
void kitchen_view::close_upper_door() {
    swing_door(*upper_door_open, *upper_door_closed);
    for (Sprite* fruit : std::span(clean_fruits).first(fruits_behind_upper_door)) fruit->hide();
    hint_hand->position = hint_to_close_lower_door;
    door_state = DoorState::upper_closed;
}

void kitchen_view::close_lower_door() {
    swing_door(*lower_door_open, *lower_door_closed);
    for (Sprite* fruit : std::span(clean_fruits).subspan(fruits_behind_upper_door)) fruit->hide();
    hint_hand->position = hint_to_close_popup;
    door_state = DoorState::both_closed;
}

void kitchen_view::close_fridge_popup() {
    random_sound_kitchen_view();
    click();
    audio().play("pop_up_close.mp3");
    dim_page->hide();
    big_fridge->run(shrink(body));
    lower_door_closed->run(shrink(lower_door));
    upper_door_closed->run(shrink(upper_door));
    // No branch of touch_open_doors() answers to this state, so another tap on the shrinking popup
    // does nothing.
    door_state = DoorState::popup_closed;
    offer_basin();
}

}  // namespace sudsholm
