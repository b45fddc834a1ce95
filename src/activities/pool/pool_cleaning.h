// The pool, the last activity. A storm makes the mess, and each task of clearing it has a source file of its own.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "activities/common/sprites.h"
#include "activities/pool/tool.h"
#include "app/globals.h"
#include "engine/motions.h"

namespace sudsholm {

class Pool_Cleaning : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Pool_Cleaning>(); }
    Pool_Cleaning();

private:
    enum class Stage {
        storm = 0,
        dustbin = 1,
        rubbish = 2,
        first_tub = 3,
        second_tub = 4,
        net = 5,
        drain = 6,
        towel = 7,
        plug = 8,
        refill = 9,
        mop = 10,
        umbrella = 11,
        first_chair = 12,
        second_chair = 13,
        slide = 14,
        cracked_tile = 15,
        tile_and_toys = 16,
        celebration = 17,
    };
    // A tool is `in_use` and then `done`. A thing is `dealt_with` once it is binned, opened, cut or placed.
    enum class Mark { waiting = 255, in_use = 254, dealt_with = 254, done = 253 };

    struct HintPath {
        Point from;
        Point to;
        Seconds each_way = 1s;
    };
    struct Tub {
        Sprite* back;
        Sprite* front;
    };
    // What sets one repair apart from the others.
    struct RepairPlan;
    // A broken thing by the pool, and the popup in which it is put together.
    struct Repair {
        const RepairPlan* plan;
        Sprite* thing;
        Sprite* popup;
        std::vector<ThumbedTool> parts;
        std::vector<Sprite*> shadows;
        std::size_t placed;
        std::array<bool, 2> bolt_tight;

        const ThumbedTool& next_part() const { return parts[placed]; }
        bool is_spanner_next() const { return placed == shadows.size(); }
    };

    static constexpr Point far_away{20000, 20000};
    // Where a finished tool flies to.
    static constexpr float off_to_the_right = 1200;
    static constexpr auto toy_homes =
        std::to_array<Point>({{162, 290}, {161, 344}, {742, 481}, {586, 281}, {407, 281}, {783, 281}});

    // pool_cleaning.cpp
    void touch_down(Point point) override;
    void touch_move(Point point) override;
    void touch_up(Point point) override;
    void key_released() override;
    void add_scenery();
    void add_buttons();
    void press_buttons();
    bool is_touching(const Sprite& thing) const;
    // The small box that does a tool's work, put at its working end.
    Rect contact_at(Point working_end);
    // Plays a line of praise.
    void Sound();
    void praise_soon();
    // Stars, and their chime.
    void sparkle(Point at);
    static void click();
    static void chime();
    static Action spin_into(Point from, Point place);

    // hint_hand.cpp
    static HintPath tap_hint(Point on);
    void hint_after(Seconds wait, const HintPath& path);
    // Sets the hand going to and fro on the hint path.
    void Pointer_movement();
    void park_hint_hand();
    // Parks the hand, and drops a hint that is still to come.
    void cancel_hint();

    // storm.cpp
    void add_storm();
    void Tornado_Strike();
    // Once a second, the harm that the tornado does where it is.
    void After_Effect();
    void knock_dustbin_over();
    void dirty_toys(std::initializer_list<int> numbers);
    void scatter_the_rest();
    void end_storm();

    // clutter.cpp: what rubbish and dirty toys have in common
    bool pick_clutter(std::span<Sprite* const> items, std::span<const Point> homes);
    void release_clutter();
    void hint_at_next(std::span<Sprite* const> items, std::span<const Point> homes);

    // rubbish.cpp
    void add_rubbish();
    void tap_dustbin();
    void pick_rubbish();
    void drag_rubbish();
    void throw_away(Sprite& piece);

    // tubs.cpp
    void add_tubs_and_toys();
    void offer_first_tub();
    void offer_second_tub();
    void pick_dirty_toy();
    void drag_dirty_toy();
    void drop_into(const Tub& tub, Sprite& toy);
    void carry_off(const Tub& tub);

    // net.cpp
    void add_ground_balls();
    void add_net();
    void offer_net();
    void pick_net();
    void carry_net();
    void fish();
    void finish_fishing();

    // tool_slot.cpp: what the towel, the shower and the mop have in common
    void add_slot_tools();
    // Brings the bar, and the tool that the stage calls for.
    void Tool_Come();
    void bring_slot_tool(const ThumbedTool& tool, const Sprite& work);
    bool is_bar_full() const;
    void start_tool_sound();
    void pick_slot_tool(const ThumbedTool& tool);
    void release_slot_tool(const ThumbedTool& tool);
    void retire_slot_tool(const ThumbedTool& tool);

    // basin.cpp: drained, wiped, plugged and refilled
    void add_basin();
    void pull_plug();
    // Ends the gurgling of the drain.
    void Sound_Stop() { audio().stop_effects(); }
    void wipe_basin();
    void finish_wiping();
    void put_plug_back();
    void turn_on_shower();
    // One step of the refill.
    void Pool_Fill();
    void finish_refill();

    // mop.cpp
    void add_puddles();
    void mop_puddles();
    void finish_mopping();

    // popup.cpp: what the repairs and the tile have in common
    Sprite* add_popup(const char* frame);
    static ThumbedTool add_popup_tool(Sprite& popup, const std::string& thumb, const std::string& in_use, float wait_y);
    static bool is_open(const Sprite& popup);
    static void open_popup(Sprite& popup, Ease ease);
    void close_popup(Sprite& popup, Seconds wait);
    // The sound of a popup that closes.
    void Popup_close() { audio().play("popup_open.mp3"); }

    // repairs.cpp
    static const std::array<RepairPlan, 4> repair_plans;
    void add_furniture();
    void add_repair_popup(Repair& repair);
    Repair& repair_of(Stage when);
    void touch_repair(Repair& repair);
    void drag_part(Repair& repair);
    void place_part(Repair& repair);
    void land(const RepairPlan& plan, Sprite& part, Point place);
    void work_spanner(Repair& repair);
    void release_part(Repair& repair);
    void finish_repair(Repair& repair);

    // tile.cpp
    void add_tile_popup();
    void tap_cracked_tile();
    void pick_tile_tool();
    bool take_tile_tool(const ThumbedTool& tool);
    void work_on_tile();
    void cut();
    void scrape();
    void release_remover();
    void glue();
    void lay_tile();
    void finish_tile_job(const ThumbedTool& tool, const char* praise_clip);
    void swap_tile_tool(const ThumbedTool& finished, const ThumbedTool& next);

    // clean_toys.cpp
    void add_toys();
    // Brings the panel of clean toys, and shows where they belong.
    void Panel_Come();
    void offer_clean_toy(int toy, Seconds wait);
    ThumbedTool clean_toy(int toy) const { return {toy_thumbs[toy], toys[toy]}; }
    void pick_clean_toy();
    void drag_clean_toy();
    void put_toy_back(int toy);
    void release_clean_toy();
    void celebrate();

    Stage stage = Stage::storm;
    int storm_ticks = 0;
    int balls_caught = 0;
    Point touch_point;
    HintPath hint_path;
    // What the finger has hold of. Tools keep that in their thumb's mark instead.
    Sprite* held_clutter = nullptr;
    Point held_clutter_home;
    bool holding_part = false;
    std::optional<int> held_toy;
    EffectId storm_sound = EffectId::none;
    EffectId tool_sound = EffectId::none;
    EffectId pouring_sound = EffectId::none;

    Sprite* level_button;
    Sprite* more_games_button;
    Sprite* hint_hand;
    Sprite* contact_box;

    Sprite* tornado;
    Particles* dust_cloud;
    Sprite* white_flash;

    Sprite* dustbin;
    std::array<Sprite*, 7> rubbish;

    Tub first_tub;
    Tub second_tub;
    Sprite* toy_panel;
    std::array<Sprite*, 6> toys;
    std::array<Sprite*, 6> toy_thumbs;
    std::array<Sprite*, 6> toy_shadows;

    std::array<Sprite*, 10> ground_balls;
    std::array<Sprite*, 5> net_balls;
    ThumbedTool net;

    Sprite* pool_dirt;
    Sprite* drain_plug;
    Sprite* drain_rim;
    Sprite* water;
    std::array<Sprite*, 10> puddles;
    Sprite* bar_back;
    ProgressBar* bar;
    ThumbedTool towel;
    ThumbedTool shower;
    ThumbedTool mop;
    Particles* shower_spray;

    // The umbrella, the two chairs and the slide, in the order of their stages.
    std::array<Repair, 4> repairs{};

    Sprite* cracked_tile;
    Sprite* tile_popup;
    // The bare cement under the crack. The frame's picture has the new tile, so hiding this lays it.
    Sprite* tile_bed;
    Sprite* crack;
    Sprite* filler;
    std::array<Sprite*, 2> cut_lines;
    ThumbedTool cutter;
    Sprite* cutter_blade;
    ThumbedTool remover;
    ThumbedTool gun;
    ThumbedTool new_tile;
};

}  // namespace sudsholm
