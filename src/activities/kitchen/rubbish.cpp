// Rubbish is sorted: food scraps into the green bin, and paper, cans and bottles into the blue one.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

constexpr auto green_homes =
    std::to_array<Point>({{359, 79}, {292, 236}, {532, 50}, {429, 169}, {457, 82}, {274, 123}});
constexpr auto blue_homes = std::to_array<Point>({{543, 153}, {637, 81}, {227, 60}, {416, 30}, {226, 180}, {332, 168}});
// 6 green and 6 blue pieces make 12, the count at which drag_rubbish ends the chore.
constexpr int item_count = green_homes.size() + blue_homes.size();
constexpr float bin_bottom_y = 120;

constexpr Point hint_on_green_item{466, 136};
constexpr Point hint_on_green_bin{123, 147};
constexpr Point hint_on_blue_item{590, 138};
constexpr Point hint_on_blue_bin{786, 146};

void trace_way_to_blue_bin(Sprite& hand) {
    // Ends the trace that may still be running, so that a repeated call starts one afresh instead
    // of adding a second.
    hand.stop_actions();
    trace(hand, hint_on_blue_item, {hint_on_blue_bin}, 500ms);
}

}  // namespace

void kitchen_view::add_rubbish() {
    green_bin_back = add_sprite("green_dustbin_back.png", {-150, 100});
    green_items = add_sprites(*this, "green_dust_item_%d.png", green_homes);
    green_bin_front = add_sprite("green_dustbin_up.png", {-150, 100}, {.z = bin_front_z});
    // The drop zones are hidden sprites that serve as areas: carry_to tests whether the carried
    // piece overlaps one.
    green_drop_zone = add_sprite("CloseNormal.png", {80, 195}, hidden);
    blue_bin_back = add_sprite("blue_dustbin_back.png", {1300, 100});
    blue_items = add_sprites(*this, "blue_dust_item_%d.png", blue_homes);
    blue_bin_front = add_sprite("blue_dustbin_up.png", {1300, 100}, {.z = bin_front_z});
    blue_drop_zone = add_sprite("CloseNormal.png", {745, 195}, hidden);
    blue_hint_hand = add_sprite("kitchen_hand.png", {}, {.z = bin_front_z, .scale = 0.8, .visible = false});
    // The hand starts its trace while still invisible. drag_rubbish shows it later.
    trace_way_to_blue_bin(*blue_hint_hand);
}

kitchen_view::Bin kitchen_view::green_bin() const {
    return {green_items, *green_drop_zone, {78, 230}};
}

kitchen_view::Bin kitchen_view::blue_bin() const {
    return {blue_items, *blue_drop_zone, {739, 230}};
}

// They wait for the dog to get out of the way.
void kitchen_view::bring_bins() {
    run_on({green_bin_back, green_bin_front}, delay(4s).then(move_to({70, 100}, 1s)));
    run_on({blue_bin_back, blue_bin_front}, delay(4s).then(move_to({720, 100}, 1s)));
    hint_drag(hint_on_green_item, hint_on_green_bin, 5s);
    // The bins arrive after 4 s + 1 s, and 100 ms later pick_rubbish begins to accept touches.
    after(5100ms, [this] { stage = Stage::rubbish_offered; });
}

bool kitchen_view::pick_rubbish() {
    // A held or landing piece changes the stage, so a second piece cannot be picked meanwhile.
    // That is why one picked_home is enough for both bins.
    if (stage != Stage::rubbish_offered) return false;
    if (pick_for(green_bin())) {
        rest_hint_on(hint_on_green_bin);
    } else if (pick_for(blue_bin())) {
        blue_hint_hand->stop_actions();
        blue_hint_hand->position = hint_on_blue_bin;
    }
    // pick_for moves the stage on when it finds a piece, so this tells whether either bin's set
    // had one under the finger.
    return stage == Stage::rubbish_held;
}

bool kitchen_view::pick_for(const Bin& bin) {
    const auto picked = first_under(touch_point, bin.items, Mark::offered);
    if (!picked) return false;
    click();
    for (const auto& items : {green_items, blue_items}) {
        for (Sprite* item : items) item->stop_actions();
    }
    // Read before the first drag moves the piece, since let_go_of flies it back to this point.
    picked_home = bin.items[*picked]->position;
    bin.items[*picked]->mark(Mark::in_use);
    stage = Stage::rubbish_held;
    return true;
}

void kitchen_view::drag_rubbish() {
    // drag_to moves the held piece as well as testing it. When neither bin has taken it, the early
    // return skips the check for the end.
    if (drag_to(green_bin())) {
        // drag_to has already raised the count, so 1 means that the very first piece went into the
        // green bin. If a blue one was first, the count is at least 2 by the next green one and
        // the blue hand stays hidden.
        if (binned_count == 1) blue_hint_hand->show();
        hide_hint();
        // The way to the green bin is known now, and is not shown again.
        hint_hand->mark(Mark::in_use);
    } else if (drag_to(blue_bin())) {
        blue_hint_hand->hide();
    } else {
        return;
    }
    if (binned_count == item_count) finish_rubbish();
}

// Returns whether a piece has gone in.
bool kitchen_view::drag_to(const Bin& bin) {
    for (Sprite* item : bin.items) {
        // The mark is tested before carry_to, which would otherwise drag pieces that nobody holds
        // to the finger.
        if (!item->is(Mark::in_use) || !carry_to(bin.drop_zone, *item)) continue;
        // The count goes up before the test, so the sound comes with the 1st, 3rd, 5th piece and
        // so on.
        if (++binned_count % 2 == 1) random_sound_kitchen_view();
        throw_in(*item, bin.mouth, {bin.mouth.x, bin_bottom_y});
        // Leaves rubbish_held at once, so pick_rubbish refuses touches while the piece drops in.
        stage = Stage::rubbish_landing;
        schedule_once(&kitchen_view::fruit_dust_manage, 1s);
        schedule_once(&kitchen_view::blink, 5s);
        return true;
    }
    return false;
}

// Returns whether it has got there.
bool kitchen_view::carry_to(const Sprite& drop_zone, Sprite& item) {
    item.position = touch_point;
    // In front of both bins while carried. throw_in later lowers it to just behind the bin's
    // front, which then covers it as it sinks.
    item.set_z(bin_front_z + 1);
    return item.meets(drop_zone);
}

// A somersault over the bin's mouth, and then down behind its front.
void kitchen_view::throw_in(Sprite& item, Point mouth, Point bottom) {
    audio().play("item_dust.mp3");
    item.stop_actions();
    // Once done, the piece is passed over by drag_to, let_go_of and blink.
    item.mark(Mark::done);
    item.set_z(bin_front_z - 1);
    item.position = mouth;
    // The jump ends where it began, at the mouth, and sink then shrinks the piece to nothing on
    // the way from y 230 to 120. Together they take 1 s.
    const Action somersault = jump_to(mouth, 500ms, {.height = 50}).with(rotate_by(360, 500ms));
    const Action sink = zoom_to(0, bottom, 500ms);
    item.run(somersault.then(sink).then(vanish()).then(move_to(parking_place, 100ms)));
}

void kitchen_view::release_rubbish() {
    if (Sprite* item = let_go_of(green_bin())) {
        item->set_z(0);
        // drag_rubbish marks the hand in_use after the first green piece is binned, so this hint
        // repeats only until then.
        if (hint_hand->is(Mark::offered)) hint_drag(hint_on_green_item, hint_on_green_bin, 100ms);
    }
    // pick_rubbish left the blue hand resting at the bin, so its trace has to be started again.
    if (let_go_of(blue_bin())) trace_way_to_blue_bin(*blue_hint_hand);
}

// Returns the piece that now flies home, if any.
Sprite* kitchen_view::let_go_of(const Bin& bin) {
    const auto held = first_under(touch_point, bin.items, Mark::in_use);
    if (!held) return nullptr;
    audio().play("return_tool.mp3");
    // The piece is offered again only at the end of the flight, so pick_for cannot take it in
    // mid-air and record a wrong home.
    bin.items[*held]->run(fly_home(picked_home).then(become_offered()));
    schedule_once(&kitchen_view::fruit_dust_manage, 300ms);
    return bin.items[*held];
}

void kitchen_view::blink() {
    for (const auto& items : {green_items, blue_items}) {
        for (Sprite* item : items) {
            if (!item->is(Mark::done)) item->run(pulse(0.8, 500ms));
        }
    }
}

void kitchen_view::finish_rubbish() {
    chime();
    random_sound_kitchen_view();
    // The wait of 1 s matches the somersault and sink of the last piece, so the bins do not leave
    // before it is inside.
    run_on({green_bin_back, green_bin_front}, delay(1s).then(move_to({-120, 100}, 1s)));
    run_on({blue_bin_back, blue_bin_front}, delay(1s).then(move_to({1300, 100}, 1s)));
    offer_mop();
}

}  // namespace sudsholm
