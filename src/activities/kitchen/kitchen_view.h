// The kitchen. Its tasks come one after another, and each has a source file of its own. A task that is finished offers
// the things of the next, so the marks that the things bear tell how far the work has come.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "activities/common/hints.h"
#include "activities/common/sprites.h"
#include "app/globals.h"
#include "engine/motions.h"

namespace sudsholm {

class kitchen_view : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<kitchen_view>(); }
    kitchen_view();

private:
    // Only the dog and the rubbish go by stages.
    enum class Stage { dog_asleep = 0, dog_waking = 1, rubbish_offered = 2, rubbish_held = 3, rubbish_landing = 4 };
    enum class Mark { offered = 255, in_use = 254, done = 253, flying_home = 251, waiting = 250 };
    enum class BottleState { free = 0, held = 1, spraying = 3, done = 10 };
    enum class BrushState { free = 0, held = 1, done = 2, locked = 10 };
    enum class DoorState { may_close = 0, upper_closed = 1, both_closed = 2, popup_closed = 3, locked = 10 };
    enum class Cue { spray_over = 1, dirty_fruit_waits = 2, basin_rinsed = 3 };

    // A bin, and the rubbish that belongs in it.
    struct Bin {
        std::span<Sprite* const> items;
        const Sprite& drop_zone;
        Point mouth;
    };
    // A tool is two sprites: the thumb that waits at the foot of the bar, and the one that follows the finger.
    struct Tool {
        Sprite& thumb;
        Sprite& in_use;
        Point home;
        const char* rub_sound;
        EffectId& sound_id;
    };
    // Where the bar's frame, its fill and the thumb at its foot stand.
    struct Dock {
        Point back;
        Point bar;
        Point thumb;
    };
    // Four spots in the room, and the tool that rubs them away.
    struct Chore {
        Tool tool;
        std::span<Sprite* const, 4> spots;
        std::span<const Point, 4> reward_points;
        std::optional<int> first_marker;
        double bar_step;
        float done_at;
    };

    static constexpr Look hidden{.visible = false};
    static constexpr Look waiting{.opacity = static_cast<int>(Mark::waiting)};
    static constexpr Look hidden_and_waiting{.opacity = waiting.opacity, .visible = false};
    static constexpr int bin_front_z = 4;
    static constexpr int particle_z = 10;
    static constexpr int first_wall_marker = 0;
    static constexpr int first_stain_marker = 4;

    // kitchen_view.cpp
    void touch_down(Point point) override;
    void touch_move(Point point) override;
    void touch_up(Point point) override;
    void key_released() override;
    void add_buttons();
    void press_buttons();
    // Plays a line of praise.
    void random_sound_kitchen_view();
    // Goes on from an animation that has ended.
    void sound_kitchen(Cue cue);
    bool is_touching(const Node& thing) const;
    static Action become_offered();
    static Action fly_home(Point home);
    static void click();
    static void chime();

    // hints.cpp
    void add_hints();
    void hint_drag(Point from, Point to, Seconds wait);
    // Sends the hand to and fro between `hint_from` and `hint_to`.
    void Pointer_movement();
    void hint_tap(Point spot, Seconds wait);
    void stop_hint();
    void rest_hint_on(Point spot);
    void hide_hint();
    void show_marker(int marker);
    void hide_markers();

    // dog.cpp
    void add_dogs();
    void touch_dog();
    void bring_dog_back();

    // rubbish.cpp
    void add_rubbish();
    Bin green_bin() const;
    Bin blue_bin() const;
    void bring_bins();
    bool pick_rubbish();
    bool pick_for(const Bin& bin);
    void drag_rubbish();
    bool drag_to(const Bin& bin);
    bool carry_to(const Sprite& drop_zone, Sprite& item);
    static void throw_in(Sprite& item, Point mouth, Point bottom);
    void release_rubbish();
    Sprite* let_go_of(const Bin& bin);
    // Lets the next piece be picked.
    void fruit_dust_manage() { stage = Stage::rubbish_offered; }
    // The idle reminder: what still lies about pulses.
    void blink();
    void finish_rubbish();

    // tools.cpp: what the tools have in common
    static const Dock room_dock;
    static const Dock room_exit;
    void add_progress_bar();
    Sprite* add_room_thumb(const char* picture);
    void park_bar(Point back, Point bar, int z);
    void bring_tool(Sprite& thumb, const Dock& dock, Seconds wait);
    void send_tool_off(Sprite& thumb, const Dock& exit, Seconds wait, Seconds slide);
    static void take_up(Sprite& thumb, Sprite& in_use);
    static void take_up(const Tool& tool);
    static void put_back(Sprite& thumb, Sprite& in_use, Point home);
    static void put_back(const Tool& tool);
    void retire(const Tool& tool, const Dock& exit, Seconds slide);
    void work(const Tool& tool, double bar_step);
    bool wear_away(Sprite& dirt, const Sprite& contact, const Tool& tool, double bar_step);
    static bool is_barely_rubbed(std::span<Sprite* const> dirt);
    void show_markers(const Chore& chore);
    bool rub(const Chore& chore);
    void finish_spot(const Chore& chore, int spot);

    // mop.cpp
    void add_puddles();
    void add_mop();
    Chore mopping();
    void offer_mop();
    void touch_mop();
    void drag_mop();
    void release_mop();

    // towel.cpp
    void add_wall_dust();
    void add_towel();
    Chore wiping();
    void offer_towel();
    void touch_towel();
    void drag_towel();
    void release_towel();

    // spray_bottle.cpp
    void add_bottle();
    void offer_bottle();
    void touch_bottle();
    void drag_bottle();
    void spray(int stain);
    void squeeze_bottle(bool turned_round);
    void release_bottle();
    // Praises a spray, and lets the bottle be picked for the next.
    void value_zero();
    void finish_spraying();

    // brush.cpp
    static const std::array<Point, 4> stain_reward_points;
    void add_stains();
    void add_brush();
    Chore scrubbing();
    void offer_brush();
    void touch_brush();
    void drag_brush();
    void release_brush();

    // fridge.cpp
    void add_fridge_popup();
    void offer_fridge();
    void touch_fridge();
    void open_fridge_popup();
    void swing_door(Sprite& from, Sprite& to);
    void open_upper_door();
    void open_lower_door();
    void offer_doors();
    void touch_open_doors();
    void close_upper_door();
    void close_lower_door();
    void close_fridge_popup();

    // dirty_fruit.cpp
    void add_dirty_fruit();
    void offer_dirty_fruit();
    bool pick_dirty_fruit();
    void drag_dirty_fruit();
    void release_dirty_fruit();
    void send_dirty_fruit_home(int fruit);
    void pulse_dirty_fruit();
    // Lets the next fruit be picked.
    void dirty_fruit_manage_dustbin() { dirty_fruit_lock = false; }

    // ice.cpp
    void add_ice();
    void add_dryer();
    Tool dryer_tool();
    void offer_dryer();
    void touch_dryer();
    void drag_dryer();
    void release_dryer();
    void finish_ice();

    // clean_fruit.cpp
    void add_clean_fruit();
    void offer_clean_fruit();
    int slot_of(int fruit) const;
    void pick_clean_fruit();
    void drag_clean_fruit();
    void place_clean_fruit(int fruit);
    void release_clean_fruit();
    // The panel is refilled from its first, second, third or fourth slot.
    void fruit_move1() { refill_panel(0); }
    void fruit_move2() { refill_panel(1); }
    void fruit_move3() { refill_panel(2); }
    void fruit_move4() { refill_panel(3); }
    void refill_panel(int emptied_slot);

    // basin.cpp
    static const Dock basin_dock;
    static const Dock basin_exit;
    void add_basin_popup();
    Tool wash_bottle_tool();
    Tool wash_brush_tool();
    void offer_basin();
    void touch_basin();
    void open_basin_popup();
    void pour_liquid();
    void scrub_basin();
    void release_basin_tools();
    void open_tap();
    void close_basin_popup();

    // celebration.cpp
    void celebrate();
    // Stars, clapping and cheering.
    void kitchen_story_finish_particle();

    Stage stage = Stage::dog_asleep;
    Point touch_point;
    Point hint_from;
    Point hint_to;
    // Where the piece of rubbish that was picked last lay.
    Point picked_home;
    int binned_count = 0;
    int sprayed_count = 0;
    int dirty_fruit_count = 0;
    int placed_fruit_count = 0;
    // The clean fruit that is being dragged.
    std::optional<int> fruit_index;
    BottleState bottle_state = BottleState::free;
    BrushState brush_state = BrushState::locked;
    DoorState door_state = DoorState::locked;
    bool dirty_fruit_lock = true;
    bool fruit_lock = true;
    bool basin_lock = true;
    bool tap_lock = true;
    EffectId mop_sound_id{};
    EffectId towel_sound_id{};
    EffectId brush_sound_id{};
    EffectId dryer_sound_id{};
    EffectId basin_sound_id{};

    Sprite* hint_hand;
    Sprite* blue_hint_hand;
    // Arrows over the four patches on the wall and the four stains.
    std::array<Sprite*, 8> hint_markers;
    Sprite* level_button;
    Sprite* more_games_button;
    Sprite* next_button;

    Skeleton* sleeping_dog;
    Skeleton* waking_dog;
    Skeleton* happy_dog;

    Sprite* green_bin_back;
    Sprite* green_bin_front;
    Sprite* green_drop_zone;
    Sprite* blue_bin_back;
    Sprite* blue_bin_front;
    Sprite* blue_drop_zone;
    std::array<Sprite*, 6> green_items;
    std::array<Sprite*, 6> blue_items;

    Sprite* progress_back;
    ProgressBar* progress_bar;
    Sprite* mop_thumb;
    Sprite* mop;
    Sprite* towel_thumb;
    Sprite* towel;
    Sprite* bottle_thumb;
    Sprite* bottle;
    Particles* spray_particle;
    Sprite* brush_thumb;
    Sprite* brush;
    std::array<Sprite*, 4> mop_spots;
    std::array<Sprite*, 4> wall_dust;
    // The dried stains, and the wet patches that the bottle lays on them.
    std::array<Sprite*, 4> water_dust;
    std::array<Sprite*, 4> spray_drops;

    Sprite* small_fridge;
    Sprite* dim_page;
    Sprite* big_fridge;
    Sprite* lower_door_closed;
    Sprite* upper_door_closed;
    Sprite* lower_door_open;
    Sprite* upper_door_open;
    std::array<Sprite*, 6> dirty_fruits;
    std::array<Sprite*, 5> ice;
    Sprite* dryer_thumb;
    Sprite* dryer;
    Particles* dryer_particle;
    // A hidden box around the nozzle.
    Sprite* dryer_contact;
    Sprite* fruit_panel;
    Sprite* fruit_panel_front;
    std::array<Sprite*, 8> fruit_shadows;
    std::array<Sprite*, 8> clean_fruits;

    Sprite* wash_basin;
    Sprite* basin_popup;
    Sprite* basin;
    Sprite* basin_dust;
    Sprite* basin_liquid;
    std::array<Sprite*, 17> basin_bubbles;
    Sprite* tap_water;
    Sprite* tap;
    Sprite* wash_bottle_thumb;
    Sprite* wash_bottle;
    Sprite* wash_brush_thumb;
    Sprite* wash_brush;
};

}  // namespace sudsholm
