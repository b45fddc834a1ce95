// The garden. Its tasks come one after another, and each has a source file of its own.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "activities/common/hints.h"
#include "activities/common/rewards.h"
#include "activities/common/sprites.h"
#include "activities/garden/stage.h"
#include "app/globals.h"
#include "engine/motions.h"

namespace sudsholm {

class Garden_Clean_View : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Garden_Clean_View>(); }
    Garden_Clean_View();

private:
    using Stage = GardenStage;
    enum class Mark { waiting = 255, done = 254, gone = 0 };
    // The effects that are played a moment after their animation has begun.
    enum class Cue { bin_leaves = 1, flies_in = 2, swept = 3, emptied = 4, earth_lands = 6, repaired = 8 };

    // Where the bar stands with a thumb in its well, and where it waits off the screen.
    struct BarSide {
        Point place;
        Point offstage;
        Point thumb_place;
    };
    // A tool that is taken from the well of the bar and rubbed over dirt.
    struct Rubbing {
        Sprite* thumb;
        Sprite* tool;
        Sprite* dirt;
        BarSide side;
        // Where the tool grows when it is taken, and where it shrinks away when it is let go.
        Point grows_at;
        Point shrinks_at;
        const char* take_sound;
        const char* rub_sound;
        const char* stars = nullptr;
        Seconds praise_wait{};
    };

    static constexpr BarSide left_side{{73.92, 314.4}, {-200, 314.4}, {71.21, 153}};
    static constexpr BarSide right_side{{929.35, 314.4}, {1500, 314.4}, {931.16, 148.8}};
    static constexpr Point left_well_top{81.13, 194.4};
    // Where the flowers are planted, in the flower bed's popup.
    static constexpr auto bed_spots =
        std::to_array<Point>({{157.75, 264}, {324.51, 274.8}, {515.61, 258}, {723.83, 261.6}, {868.96, 273.6}});
    using BedSprites = std::array<Sprite*, bed_spots.size()>;
    // The garden and its popups lie at 0.
    static constexpr int front_z = 1;
    static constexpr int tool_z = 2;
    static constexpr int hint_z = 3;
    static constexpr int earth_z = 50;

    // garden_clean_view.cpp: set-up, buttons and rewards
    void add_buttons();
    void press_buttons();
    void key_released() override;
    // Plays the effect of the last cue.
    void sound_manage();
    void cue(Cue effect, Seconds wait);
    // Plays a line of praise.
    void appreciate_sound();
    void praise_after(Seconds wait = 0s);
    void scatter_stars(const char* particles, Seconds duration = 1s);
    Particles* raise_dust(Point at, const Burst& how);
    void open_popup(Sheet& popup);
    void close_popup(Sheet& popup, Point into);

    // stage.cpp: the way from each touch and each stage to its task
    void touch_down(Point point) override;
    void touch_move(Point point) override;
    void touch_up(Point point) override;
    // Goes on from a stage whose animation has ended.
    void tool_completed();
    // A step that calls it.
    Action go_on();
    void next_stage();
    void previous_stage();

    // hints.cpp
    void add_hands();
    // Shows the hint for the present stage, if it has one.
    void hand_hint();
    // The reminder: the next piece of rubbish hops, or the tool that waits starts to wobble.
    void effect_random();
    Sprite* waiting_tool() const;
    // Steps that call those two.
    Action hint();
    Action remind();
    void point_at_bin(Point from);
    static Action tilt_to_and_fro(float degrees, Seconds each_way);
    static Action sway();

    // tools.cpp: what the tools that fly in and are dragged have in common
    bool take(Sprite& tool, const char* take_sound);
    void put_back(Sprite& tool, const Action& way_home);
    void send_off(Sprite& tool, Point home, Seconds way_home, float depth);
    void hold(Sprite& tool, Point working_end, float reach);
    static void steady(Sprite& thing);
    static void show_waiting(std::span<Sprite* const> marks, float peak, float rest);
    static std::optional<int> target_of(const Sprite& tool, std::span<Sprite* const> targets);
    static void clear(Sprite& mark);

    // rubbing.cpp: what the rake, the broom and the towel have in common
    void add_rubbing_tools();
    void bring_bar(const Rubbing& next);
    void offer_thumb();
    void take_rubbing_tool();
    void rub_dirt();
    void release_rubbing_tool();
    void reward_rubbing();
    void return_rubbing_tool();
    void send_bar_off();

    // rubbish.cpp
    void add_rubbish();
    void bring_bin(const Action& then = {});
    void send_bin_off(const Action& then);
    bool pick_from(std::span<Sprite* const> pieces);
    void pick_rubbish();
    void drag_rubbish();
    void drop_rubbish(Sprite& piece, int dust_global_z = 0);
    void release_rubbish();
    void fly_home(Sprite& piece, const Action& flight);
    void count_rubbish();
    void finish_binning(const Action& then);
    void start_rubbish_reminder();
    void hop_next_rubbish();

    // tree.cpp
    void add_tree();
    void tap_tree();
    void drop_leaves();
    void settle_leaves();

    // leaf_pile.cpp
    void start_raking();
    void rake_pile();
    void finish_pile();
    void tap_rake();
    void slide_pile();
    void fill_dustpan();
    void offer_dustpan();
    void tap_dustpan();
    void send_dustpan_off();
    void finish_leaves();

    // sand.cpp
    void start_sweeping_sand();

    // lawn_holes.cpp
    void add_lawn_holes();
    void add_lawn_hole_tools();
    void bring_barrow();
    void offer_spade();
    void take_spade();
    void drag_spade();
    void fill_hole(int hole);
    void release_spade();
    void count_filled_hole();
    void send_barrow_off();

    // slide.cpp
    void add_slide();
    Rubbing wiping(Sprite* dust, const BarSide& side, const char* stars) const;
    void start_wiping_slide();

    // seesaw.cpp
    void add_seesaw();
    void add_seesaw_popup();
    void offer_seesaw();
    void tap_seesaw();
    void start_wiping_seesaw();
    void offer_glue();
    void take_repair_piece(Sprite& piece);
    void drag_glue();
    void release_glue();
    void finish_gluing();
    void offer_seat();
    void drag_seat();
    void release_seat();
    void show_whole_seesaw();
    void close_seesaw();

    // flower_bed.cpp
    void add_flower_bed();
    void add_bed_popup();
    void offer_bed();
    void tap_bed();
    void offer_bed_rubbish();
    void pick_bed_rubbish();
    void drag_bed_rubbish();
    void release_bed_rubbish();
    void count_bed_rubbish();
    void close_bed();

    // planting_holes.cpp
    void add_trowel();
    void offer_trowel();
    void take_trowel();
    void drag_trowel();
    void release_trowel();
    void count_dug_hole();

    // seeds.cpp
    void add_seeds();
    void offer_packet();
    void tear_packet();
    void take_packet();
    void drag_packet();
    void release_packet();
    void finish_sowing();
    void finish_last_sowing();

    // watering.cpp
    void add_watering_can();
    void offer_can();
    void take_can();
    void drag_can();
    void release_can();
    void count_watered_spot();

    // growth.cpp
    void add_bed_flowers();
    void add_clock();
    void add_garden_flowers();
    void bring_clock();
    void grow_flowers();
    void send_clock_off();
    void celebrate();

    Stage stage = Stage::rubbish_offered;
    Point touch_point;
    Cue sound_selector = Cue::flies_in;

    Sprite* more_games_button;
    Sprite* level_button;
    Sprite* next_button;
    Sprite* hint_hand;
    Sprite* first_hint_hand;
    Sprite* bin_pointer;
    // Never shown. It is the bin's mouth for rubbish, and otherwise the working end of the tool in hand.
    Sprite* contact_box;

    Sprite* bin;
    std::array<Sprite*, 7> rubbish;
    // The index of the piece under the finger. One that is on its way home is no longer held.
    std::optional<int> held_piece;

    Sprite* tree;
    std::array<Sprite*, 16> leaves;
    Sprite* leaf_pile;
    Particles* pile_dust = nullptr;
    Sprite* dustpan;

    Rubbing rubbing{};
    EffectId tool_sound = EffectId::none;
    Sprite* bar_frame;
    ProgressBar* bar;
    Sprite* rake_thumb;
    Sprite* rake;
    Sprite* broom_thumb;
    Sprite* broom;
    Sprite* towel_thumb;
    Sprite* towel;
    Sprite* sand;
    Sprite* slide_dust;

    std::array<Sprite*, 4> lawn_holes;
    std::array<Sprite*, 4> lawn_marks;
    Sprite* barrow;
    Sprite* spade;
    Sprite* clod;

    // The seesaw as it stands in the garden, and then in its popup.
    Sprite* seesaw_icon;
    Sprite* icon_dust;
    Sprite* loose_seat;
    Sprite* garden_seesaw;
    Sheet* seesaw_popup;
    Sprite* broken_seesaw;
    Sprite* seat_slot;
    Sprite* seesaw_dust;
    Sprite* seat;
    Sprite* whole_seesaw;
    Sprite* glue;
    Sprite* glue_line;

    // The flower bed, likewise.
    std::array<Sprite*, 3> bed_shadows;
    std::array<Sprite*, 3> bed_openers;
    std::array<Sprite*, 4> garden_flower_shadows;
    std::array<Sprite*, 4> garden_flowers;
    Sheet* bed_popup;
    BedSprites flower_spots;
    BedSprites planting_holes;
    BedSprites bed_rubbish;
    BedSprites hole_marks;
    BedSprites seeds;
    BedSprites seed_marks;
    BedSprites bed_flowers;
    Sprite* trowel;
    std::array<Sprite*, 3> packets;
    std::array<Sprite*, 3> packet_tops;
    // The index of the packet in play.
    int packet = 0;
    Sprite* watering_can;
    Sprite* clock_face;
    Sprite* clock_hand;
};

}  // namespace sudsholm
