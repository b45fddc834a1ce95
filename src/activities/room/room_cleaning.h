// The kids' room. Its tasks come one after another, and each has a source file of its own.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "activities/common/hints.h"
#include "activities/common/sprites.h"
#include "app/globals.h"
#include "engine/motions.h"

namespace sudsholm {

class Room_Cleaning : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Room_Cleaning>(); }
    Room_Cleaning();

private:
    enum class Stage {
        opening = 0,
        litter = 1,
        toy_box = 2,
        shelf = 3,
        notice_board = 4,
        pencils = 5,
        pencil_box = 6,
        shapes = 7,
        floor_dust = 8,
        celebration = 9,
    };
    enum class Mark { waiting = 255, done = 254 };

    // Things that lie about the room and are dragged to where they belong.
    struct Clutter {
        std::span<Sprite* const> items;
        std::span<const Point> homes;
        const char* pick_sound;
        float pulse_scale;
    };
    // A tool that is rubbed over dust.
    struct Duster {
        const char* thumb;
        const char* in_use;
        const char* rub_sound;
        Point slot;
        float burst_scale;
    };

    static constexpr int button_z = 14;
    static constexpr int particle_z = 15;

    // room_cleaning.cpp
    void touch_down(Point point) override;
    void touch_move(Point point) override;
    void touch_up(Point point) override;
    void key_released() override;
    void add_fairy_lights();
    void add_buttons();
    void press_buttons();
    // Sets up the stage after the one that has just been finished.
    void Change_texture();
    void enter(Stage next);
    // Clears the touch lock.
    void get_touch() { touch_locked = false; }
    void invite_touch_after(Seconds wait);
    // Plays a line of praise.
    void rendomsound();
    void sparkle(const char* particles, Point at, float particle_scale, Seconds duration = 400ms);
    bool is_touching(const Sprite& thing) const;
    void take(const char* pick_sound);
    void let_go();
    void open_popup(Sprite& spot, std::initializer_list<Node*> parts);
    void close_popup(std::initializer_list<Node*> parts);

    // clutter.cpp: what litter, box toys and shelf toys have in common
    bool pick(const Clutter& clutter);
    Sprite& carry(const Clutter& clutter);
    void put_away(Sprite& item, const char* drop_sound, Point place, Jump jump);
    void snap_back(const Clutter& clutter);
    void finish_task(const char* particles);
    static Action slide_out();

    // litter.cpp
    void add_litter();
    Clutter litter_clutter() const;
    // Brings in the dust bin.
    void start_animation();
    void pick_litter();
    void drag_litter();
    void release_litter();
    void steady_bin();

    // toy_box.cpp
    void add_box_toys();
    Clutter box_clutter() const;
    void offer_toy_box();
    void pick_box_toy();
    void drag_box_toy();

    // shelf.cpp
    void add_shelf_toys();
    Clutter shelf_clutter() const;
    void offer_shelf();
    void pick_shelf_toy();
    void drag_shelf_toy();
    void finish_shelf();
    // The idle reminder: the dog laughs, and the next toy is pointed out.
    void dog_animation();
    void end_reminder();

    // dog.cpp
    void add_dogs();
    void show_dog(const Skeleton* pose);
    void walk_dog_in(Seconds wait);
    void walk_dog_out();
    void bark_twice();

    // duster.cpp: the tool and the bar of the notice board and the floor
    void add_duster();
    void bring_duster(const Duster& duster, Seconds wait);
    void pick_duster();
    void wield(const Duster& duster);
    void rub(const Duster& duster, double bar_step);
    bool is_rubbed_clean() const;
    void release_duster(const Duster& duster);
    void retire_duster(const Duster& duster);

    // notice_board.cpp
    static const Duster board_duster;
    void add_notice_board();
    void offer_notice_board();
    void touch_notice_board();
    void open_notice_board();
    void dust_notice_board();
    void fade_next_dust_layer();

    // pencils.cpp
    void add_pencils();
    void offer_pencils();
    void touch_pencils();
    void open_pencil_popup();
    int row_of(int pencil) const;
    void drag_pencil();
    void place_pencil(int index);
    void release_pencil();
    void refill_from(int row, Seconds wait);
    // Each fills one row of the tray, and hands on to the next.
    void pencil_move1() { fill_row(0); }
    void pencil_move2() { fill_row(1); }
    void pencil_move3() { fill_row(2); }
    void fill_row(int row);
    void allow_next_pencil() { selected_item.reset(); }
    void offer_pencil_box();
    void pick_pencil_box();
    void drag_pencil_box();
    void release_pencil_box();
    void close_pencil_popup();

    // shapes.cpp
    void add_shapes();
    void offer_shapes();
    void touch_shapes();
    void open_shapes_popup();
    // Draws the next shape that the wheel offers.
    void shape_rendom();
    void show_shape_on_wheel();
    void drag_shape();
    void place_shape(Sprite& shape);
    void turn_wheel_to_next_shape();
    void release_shape();
    void close_shapes_popup();

    // floor_dust.cpp
    static const Duster floor_duster;
    void add_floor_dust();
    void offer_floor_dust();
    void dust_floor();
    void celebrate();

    Stage stage = Stage::opening;
    Point touch_point;
    bool touch_locked = true;
    bool dragging = false;
    // The index of the item that was picked. There is no new pick until it is cleared.
    std::optional<int> selected_item;
    // Items put away in this stage; on the notice board, the dust layer whose turn it is.
    int stage_counter = 0;
    int current_shape = 0;
    bool rub_sound_on = false;

    Sprite* hint_hand;
    Sprite* dim_page;
    Sprite* level_button;
    Sprite* more_games_button;
    Sprite* next_button;

    // The dust bin, which comes back as the toy box.
    Sprite* bin_back;
    Sprite* bin_front;
    Sprite* drop_zone;
    std::array<Sprite*, 8> litter;
    std::array<Sprite*, 4> box_toys;
    std::array<Sprite*, 3> shelf_toys;
    std::array<Sprite*, 3> shelf_shadows;

    Skeleton* happy_dog;
    Skeleton* laughing_dog;
    Skeleton* walking_dog;

    Sprite* tool;
    Sprite* rub_bar_back;
    ProgressBar* rub_bar;
    Sprite* notice_board_dust;
    Sprite* board_popup;
    std::array<Sprite*, 3> board_dust_layers;
    std::array<Sprite*, 4> floor_dust;

    Sprite* pencil_bg;
    Sprite* pencil_popup_back;
    Sprite* pencil_popup_front;
    Sprite* pencil_tray;
    Sprite* pencil_tray_front;
    Sprite* pencil_box;
    std::array<Sprite*, 7> tray_pencils;
    // Hidden drop targets, first of the pencils and then of the shapes.
    std::array<Sprite*, 7> pencil_slots;

    Sprite* shape_bg;
    Sprite* shape_popup;
    Sprite* wheel_line;
    Sprite* wheel;
    Sprite* wheel_thumb;
    std::array<Sprite*, 6> shape_items;
};

}  // namespace sudsholm
