// A wheel offers six shapes, one at a time, and each is dragged to its place on the board.

#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

// Runs one round per shape: shape_rendom draws a waiting shape, the wheel turns its thumb into
// view, a touch swaps the thumb for the hidden sprite, and a drag onto the matching slot places
// it. The steps share current_shape, so the timers must keep their order: the draw comes before
// show_shape_on_wheel reads it. A shape dropped elsewhere goes back to the wheel. The last one
// placed leads on to Change_texture instead of another turn.
constexpr Point board_centre{625, 333};
constexpr Point wheel_centre{321.7, 321.7};
// Where the wheel's thumb stands when it has turned into view. The real shape lies hidden there.
constexpr Point offering_place{125.3, 322.8};
// Shapes, targets and landings share one index. The target is where the slot is tested, the
// landing is where the sprite comes to rest: shape 0 is tested at (435, 400) and lands at (431.77,
// 403.2).
constexpr auto targets = std::to_array<Point>({{435, 400}, {612, 394}, {814, 404}, {445, 210}, {616, 222}, {802, 222}});
constexpr auto landings = std::to_array<Point>(
    {{431.77, 403.2}, {611.15, 397.2}, {806.76, 417.6}, {439, 214.8}, {613.86, 232.8}, {798.65, 230.4}});
constexpr int board_z = 3;
constexpr int shape_z = 4;
constexpr int carried_z = 5;

std::string thumb_picture(int shape) {
    return formatted("shape_panel_item_%d.png", shape + 1);
}

// The sound loops with no end of its own, so silence() follows the rotation. With 1700 ms and 100
// ms it is heard for the last 1600 ms of the turn.
Action half_turn(Seconds duration, Seconds whirr_after) {
    const Action whirr = delay(whirr_after).then([] { audio().loop("vacuum_clean_back_to_place.mp3"); });
    return rotate_by(-180, duration).with(whirr).then(silence());
}

}  // namespace

void Room_Cleaning::add_shapes() {
    shape_bg = add_sprite("shape_bg.png", {316, 110});
    wheel_line = add_sprite("shape_thumb_penal_line.png", wheel_centre, {.z = board_z, .scale = 0});
    // Starts half a turn away, so the first half turn takes it from -180 to -360, which is upright
    // with the thumb in view.
    wheel = add_sprite("shape_thumb_penal_line.png", wheel_centre,
                       {.z = board_z, .scale = 0, .rotation = -180, .opacity = 0});
    wheel->add_sprite("shape_thumb_penal.png", {21.63, 226.8});
    wheel_thumb = wheel->add<Sprite>({16.23, 224.4}, {});
    shape_popup = add_sprite("shape_penal.png", board_centre, {.z = board_z, .scale = 0});
    shape_items =
        add_sprites(*this, "shape_panel_item_%d.png", all_at<6>(offering_place), {.z = shape_z, .visible = false});
}

void Room_Cleaning::offer_shapes() {
    enter(Stage::shapes);
    close_pencil_popup();
    hop_on(*hint_hand, {330, 60});
    invite_touch_after(1500ms);
}

void Room_Cleaning::touch_shapes() {
    if (is_touching(*shape_bg)) return open_shapes_popup();
    Sprite& shape = *shape_items[current_shape];
    if (!shape_bg->is(Mark::done) || !is_touching(shape)) return;
    take("tools_picked.mp3");
    // The sprite appears in the same step as the thumb goes, so the shape seems to be lifted off
    // the wheel.
    shape.show();
    wheel_thumb->hide();
}

void Room_Cleaning::open_shapes_popup() {
    open_popup(*shape_bg, {wheel_line, wheel, shape_popup});
    shape_bg->run(scale_to(0, 1s));
    // drag_shape tests against these slots, so they must stand on the shape targets before the
    // first drag.
    for (std::size_t i = 0; i < targets.size(); ++i) pencil_slots[i]->position = targets[i];
    // Must run before the 500 ms step below, which reads current_shape for the picture and the
    // hint.
    schedule_once(&Room_Cleaning::shape_rendom, 0s);
    // The turn ends at 1100 + 1700 = 2800 ms, just before touch is invited at 2900 ms.
    wheel->after(1100ms, half_turn(1700ms, 100ms));

    after(500ms, [this] {
        show_shape_on_wheel();
        hint_hand->position = targets[current_shape];
        hint_hand->run(move_through({targets[current_shape], {145, 270}}, 1s).forever());
    });
    invite_touch_after(2900ms);
}

void Room_Cleaning::shape_rendom() {
    // A draw is scheduled after the last shape too. Without this check the loop below would find
    // no waiting shape and never end.
    if (all_marked(shape_items, Mark::done)) return;
    do {
        current_shape = random_below(static_cast<int>(shape_items.size()));
    } while (!shape_items[current_shape]->is(Mark::waiting));
}

void Room_Cleaning::show_shape_on_wheel() {
    wheel_thumb->set_picture(thumb_picture(current_shape));
    wheel_thumb->show();
}

void Room_Cleaning::drag_shape() {
    Sprite& shape = *shape_items[current_shape];
    shape.set_picture(formatted("shape_us_item_%d.png", current_shape + 1));
    shape.set_z(carried_z);
    shape.position = touch_point;
    if (shape.meets(*pencil_slots[current_shape])) place_shape(shape);
}

void Room_Cleaning::place_shape(Sprite& shape) {
    dragging = false;
    touch_locked = true;
    // Marked before the count below and before the next draw, so this shape is counted and cannot
    // be drawn again.
    shape.mark(Mark::done);
    shape.set_z(shape_z);
    shape.run(jump_to(landings[current_shape], 500ms, {.height = 80}));
    audio().play("gas_mask_put_on_face_2.mp3");
    sparkle("day.plist", landings[current_shape], 0.5);
    rendomsound();
    // The draw changes current_shape, so it waits until the 500 ms jump is over. The wheel reads
    // the new value later still, at 900 + 1500 = 2400 ms.
    schedule_once(&Room_Cleaning::shape_rendom, 550ms);
    if (!all_marked(shape_items, Mark::done)) return turn_wheel_to_next_shape();

    after(500ms, [this] { sparkle("progressDoneParticles.plist", screen_centre, 0.5); });
    schedule_once(&Room_Cleaning::Change_texture, 1500ms);
}

// The thumb changes its picture while it is behind the board.
void Room_Cleaning::turn_wheel_to_next_shape() {
    wheel->after(900ms, half_turn(1500ms, 0ms).then([this] { show_shape_on_wheel(); }).then(half_turn(1500ms, 100ms)));
    schedule_once(&Room_Cleaning::get_touch, 3200ms);
}

// The sprite stays visible and takes the thumb's picture, so it stands in for the hidden thumb
// until it is picked up again.
void Room_Cleaning::release_shape() {
    let_go();
    shape_items[current_shape]->set_picture(thumb_picture(current_shape));
    shape_items[current_shape]->run(move_to(offering_place, 100ms));
}

void Room_Cleaning::close_shapes_popup() {
    close_popup({shape_popup});
    run_on({wheel_line, wheel}, shrink_into(board_centre));
    run_on(shape_items, shrink_into(board_centre));
}

}  // namespace sudsholm
