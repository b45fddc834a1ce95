// Nine things lie about. Each shows its shadow while it is held, and is put away when it meets that.

#include "activities/bathroom/bath_scene.h"

namespace sudsholm::bathroom {
namespace {

struct Item {
    const char* lying;
    const char* shadow;
    const char* placed;
    Point home;
    Point belongs_at;
    Place place;
};

enum { shampoo, left_sandal, right_sandal, toothpaste, brush_1, brush_2, brush_3, soap, duck };

constexpr auto items = std::to_array<Item>({
    {"big_item_1.png", "item_1_shadow.png", "item_1_tool.png", {985.24, 234}, {768, 511.2}, right_shelf},
    {"big_laft_sandal.png", "laft_sandal_shadow.png", "laft_sandal.png", {609.35, 116.4}, {678.8, 259.2}, bench_left},
    {"big_right_sandal.png", "right_sandal_shadow.png", "right_sandal.png", {908.62, 60}, {735.5, 262.8}, bench_right},
    {"big_tootpaste.png", "Toothpaste_shadow.png", "Toothpaste_tool.png", {830.2, 147.6}, {444.4, 516}, glass},
    {"big_brush_1.png", "brush_1_shadow.png", "brush_1_tool.png", {383.1, 105.6}, {435.4, 524.4}, glass},
    {"big_brush_2.png", "brush_2_shadow.png", "brush_2_tool.png", {576, 169.2}, {462.4, 516}, glass},
    {"big_brush_3.png", "brush_3_shadow.png", "brush_3_tool.png", {482.25, 368.4}, {475.9, 525.6}, glass},
    {"big_item_2.png", "item_2_shadow.png", "item_2_tool.png", {727.44, 58.8}, {544.5, 516}, left_shelf},
    {"big_item_3.png", "item_3_shadow.png", "item_3_tool.png", {378.59, 218.4}, {910.4, 493.2}, right_shelf_end},
});

constexpr Point glass_place{453.4, 499.2};
// The green brush lies just above the left sandal. Its box reaches upwards only, so that a finger has room on
// it and no touch takes both; the anchor stays on the brush's middle, where it lies, rides and pulses.
constexpr Point brush_2_middle{0.5, 0.3125};
// So that the finger does not hide what it carries.
constexpr Point above_finger{0, 50};
constexpr Seconds idle_time = 5s;

}  // namespace

// The glass has a back and a front, so that the toothpaste and the brushes stand inside it.
void BathScene::add_floor_items() {
    for (int item = 0; item < item_count; ++item) {
        if (item == toothpaste) add_sprite("galss_back.png", glass_place);
        floor_items[item] = add_sprite(items[item].lying, items[item].home);
    }
    floor_items[brush_2]->anchor = brush_2_middle;
    floor_items[brush_3]->mirrored = true;
    for (const int item : {shampoo, left_sandal, right_sandal, brush_1, brush_2, brush_3, toothpaste, soap, duck}) {
        item_shadows[item] = add_sprite(items[item].shadow, items[item].belongs_at, {.visible = false});
    }
    add_sprite("galss_up.png", glass_place);

    floor_items[shampoo]->after(idle_time, step_to(Step::pulse_first_item));
    schedule_once(&BathScene::checktouch, idle_time);
}

void BathScene::take_items() {
    for (int item = 0; item < item_count; ++item) {
        if (!can_take(*floor_items[item])) continue;
        take(*floor_items[item]);
        place_hands[items[item].place]->show();
        item_shadows[item]->show();
        handponinter(Step::end_reminder);
        audio().play("touchbegin.mp3");
        schedule_once(&BathScene::checktouch, idle_time);
    }
}

void BathScene::drag_items() {
    for (int item = 0; item < item_count; ++item) {
        if (!floor_items[item]->is(Mark::taken)) continue;
        floor_items[item]->position = touch_point + above_finger;
        if (floor_items[item]->meets(*item_shadows[item])) place_item(item);
    }
}

void BathScene::place_item(int item) {
    handponinter(Step::hide_place_hands);
    audio().play("touchobject.mp3");
    floor_items[item]->mark(Mark::done);
    floor_items[item]->hide();
    item_shadows[item]->set_picture(items[item].placed);
    particle(Reward::placed, items[item].belongs_at);
    if (++placed_items == item_count) finish_items();
}

void BathScene::finish_items() {
    handponinter(Step::end_reminder);
    particle(Reward::task_done);
    // A sitting dog is in the panel's way.
    if (happy_dog->visible) {
        after(2s, [this] { offer(mop, 500ms); });
    } else {
        offer(mop);
    }
    walk_dog_out();
}

void BathScene::release_items() {
    for (int item = 0; item < item_count; ++item) {
        if (!floor_items[item]->is(Mark::taken)) continue;
        place_hands[items[item].place]->hide();
        item_shadows[item]->hide();
        soundcall(Sound::back_to_place);
        floor_items[item]->mark(Mark::arriving);
        floor_items[item]->run(move_to(items[item].home, 100ms).then([this, item] { land_at_home(item); }));
    }
}

void BathScene::land_at_home(int item) {
    floor_items[item]->position = items[item].home;
    floor_items[item]->mark(Mark::waiting);
}

void BathScene::checktouch() {
    for (Sprite* item : floor_items) {
        if (item->visible) item->run(pulse(0.5, 500ms));
    }
    walk_dog_in();
}

void BathScene::end_reminder() {
    audio().stop_effects();
    unschedule(&BathScene::checktouch);
    for (int item = 0; item < item_count; ++item) {
        floor_items[item]->scale = 1;
        floor_items[item]->stop_actions();
        // Its flight has stopped along with its pulse.
        if (floor_items[item]->is(Mark::arriving)) land_at_home(item);
    }
    calm_dog();
}

}  // namespace sudsholm::bathroom
