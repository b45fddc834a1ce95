// The laundry's second scene: clothes dry on the line while birds are kept off them. Those that get soiled are hung
// again for another round, until all five have come down clean.
#pragma once

#include <array>
#include <deque>

#include "activities/laundry/laundry_scene.h"

namespace sudsholm {

class Cloth_Dry_View : public LaundryScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Cloth_Dry_View>(); }
    Cloth_Dry_View();

private:
    static constexpr int cloth_count = 5;

    enum class Stage { hanging, bird_round, taking_down, hanging_again };
    enum class Place { panel, line, green_tub, yellow_tub };
    enum class Aim { idle = 0, steering = 1, locked = 3 };
    enum class FireButton { idle = 255, armed = 254 };

    // One garment, with a sprite for each place where it can be.
    struct Cloth {
        // Counts from 0, from left to right along the line.
        int index = 0;
        Place place = Place::panel;
        bool soiled = false;
        bool has_bird = false;

        Sprite* thumb = nullptr;
        // Its shadow until it hangs there.
        Sprite* on_line = nullptr;
        Sprite* pin = nullptr;
        Sprite* in_green_tub = nullptr;
        Sprite* in_yellow_tub = nullptr;

        std::string picture(const char* pattern) const { return formatted(pattern, index + 1); }
    };
    struct Tub {
        Place place;
        // Which of a cloth's sprites lies in this tub.
        Sprite* Cloth::*content;
        Point stand;
        float offstage_x;
        std::array<Point, cloth_count> slots;

        Sprite* back = nullptr;
        Sprite* front = nullptr;
        // Shown over the tub while a cloth that belongs in it is held.
        Sprite* pointer = nullptr;

        Point offstage(Point onstage) const { return {offstage_x, onstage.y}; }
    };
    struct Bird {
        Cloth* cloth;
        Point perch;
        Skeleton* body;
        Sprite* bar_back;
        ProgressBar* bar;
        Sprite* dirt;
        // Its bar is empty, and the bar watch has yet to see that.
        bool out_of_time = false;
        bool shot = false;
        // It has been shot or has sat its time out.
        bool gone = false;
    };

    static constexpr auto line_places =
        std::to_array<Point>({{90, 419}, {286, 399}, {508, 338}, {705, 388}, {914, 414}});
    static constexpr const char* cloth_pick_sound = "pick_up_general_item.mp3";
    static constexpr Seconds watch_interval = 100ms;
    // From the press of the fire button until the water hits.
    static constexpr Seconds shot_time = 700ms;
    static constexpr int hand_z = 7;

    // cloth_dry_view.cpp
    void touch_down(Point point) override;
    void touch_move(Point point) override;
    void touch_up(Point point) override;
    Cloth* cloth_under(Point point, Place place, Sprite* Cloth::*sprite);
    const Cloth* first_in(Place place) const;
    bool any_cloth_in(Place place) const { return first_in(place) != nullptr; }
    // Rewards a landing, and sends the green tub off if that has emptied the line.
    void Particle_Method();

    // hanging.cpp
    void add_panel();
    void add_line();
    void add_thumbs();
    // Starts the hint from the panel to the line.
    void Cloth_Move_Arrow_Show();
    void pick_thumb(Point point);
    void drag_thumb(Point point);
    void release_thumb(Cloth& cloth);
    bool carry_to_pin(Sprite& carried, Point point);
    // The cloth that has just reached its pin takes the place of its shadow.
    void Texture_Change();
    // Starts the hint from the yellow tub to the line.
    void Clothing_Hanging_Arrow_Show();
    void pick_from_yellow_tub(Point point);
    void drag_from_yellow_tub(Point point);
    void return_to_yellow_tub(Cloth& cloth);
    // Puts the yellow tub's clothes back behind its front.
    void Yellow_Cloth_Set_Zorder();

    // round.cpp
    void add_clock();
    void start_round();
    // Brings in the clock, and the gun with its controls.
    void Gun_Come();
    void start_clock();
    void Timer_Counter_Start();
    // One tick of the clock.
    void Timer_Method();
    void end_round();

    // birds.cpp
    // Sends a bird to a cloth drawn at random, or tries again shortly.
    void Bird_Generate();
    void send_bird_to(Cloth& cloth);
    // The bar watch: sees off each bird whose bar is empty.
    void Prtogress_Bar_Decrease();
    void see_off(Bird& bird);
    void drop_dirt(Bird& bird);
    void Fart_Sound() { audio().play("BubblePop.mp3"); }
    // Soils the clothes that dirt has reached.
    void Intersect_Method();
    void scare_off(Bird& bird);
    void send_birds_away();
    void forget_birds();

    // water_pistol.cpp
    void add_pistol();
    void bring_pistol();
    void put_pistol_away();
    void touch_controls(Point point);
    // Starts the hint from the crosshair to the newest bird.
    void Pointer_Move_Arrow_Method();
    void steer(Point point);
    void lock_on(Bird& bird);
    void release_knob();
    void disarm();
    void shoot();
    void squirt_at(const Cloth& cloth);
    void Gun_Sound() { audio().play("gun_action.mp3"); }
    void Sound_After_Shooting() { audio().play("Bird_Shooting.mp3"); }
    // The stick can be taken again.
    void Button_Variable_Reset() { aim = Aim::idle; }

    // taking_down.cpp
    void add_tubs();
    void add_tub(Tub& tub, const char* back, const char* front);
    Tub& tub_for(const Cloth& cloth) { return cloth.soiled ? yellow_tub : green_tub; }
    void offer_tubs();
    void bring_in(const Tub& tub);
    void send_away(const Tub& tub, Seconds wait);
    // Starts the hint from the line to a tub.
    void Cloth_Tub_Move_Arrow_Method();
    void pick_from_line(Point point);
    void drag_from_line(Point point);
    void put_into(Tub& tub, Cloth& cloth);
    void return_to_line(Cloth& cloth);
    // The green tub carries the clean clothes off, and the soiled ones may be hung again.
    void Green_Tub_Move();
    // Watches for the end, and celebrates it.
    void View_Cmplt();
    // On to the ironing board.
    void Redirect_Method();

    Stage stage = Stage::hanging;
    std::array<Cloth, cloth_count> clothes;
    Cloth* held_cloth = nullptr;
    Cloth* last_placed = nullptr;
    bool take_down_hint_wanted = false;

    // This round's birds, the newest first. Adding one moves none of the others.
    std::deque<Bird> birds;
    // From one bar's running out until the next bird is due. Meanwhile no other bird drops dirt.
    bool expiry_busy = false;
    int clock_value = 60;
    bool clock_started = false;

    Aim aim = Aim::idle;
    // The bird that the fire button would hit.
    Bird* target = nullptr;
    bool aim_hint_wanted = true;

    Tub green_tub;
    Tub yellow_tub;
    Sprite* panel;
    Sprite* clock;
    Label* clock_label;
    Sprite* crosshair;
    Sprite* gun;
    Sprite* stick_base;
    Sprite* knob;
    Sprite* fire_button;

    Sprite* hang_hint;
    Sprite* stick_hint;
    Sprite* aim_hint;
    Sprite* rehang_hint;
    Sprite* take_down_hint;
};

}  // namespace sudsholm
