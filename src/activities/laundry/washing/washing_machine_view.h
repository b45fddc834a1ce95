// The laundry's first scene: clothes go into the washing machine, are washed, and come out again.
#pragma once

#include <array>
#include <span>

#include "activities/laundry/laundry_scene.h"

namespace sudsholm {

class Washing_Machine_View : public LaundryScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Washing_Machine_View>(); }
    Washing_Machine_View();

private:
    enum class Stage { loading, delicates, washing, unloading };
    // What the finger has hold of.
    enum class Holding { nothing, plain_cloth, stained_cloth, bottle, treated_cloth, powder, washed_cloth };

    struct Slots {
        Point tub;
        Point drum;
        // Where it falls back to if it is let go on its way out.
        Point drum_after_wash;
    };
    struct Cloth {
        Sprite* sprite = nullptr;
        Slots slots;
        // It has been moved on from where this stage found it.
        bool placed = false;
        // Only delicate clothes have these: their large selves on the tray, and the dirt on those.
        Sprite* spread = nullptr;
        Sprite* stains = nullptr;

        bool is_delicate() const { return spread != nullptr; }
    };

    static constexpr int plain_count = 8;
    static constexpr int delicate_count = 5;
    static constexpr Point drum_mouth{326, 377};
    static constexpr Point tub_place{793, 109};
    static constexpr Point tub_offstage{1300, 109};
    static constexpr int carried_z = 2;
    static constexpr int hand_z = 30;
    static constexpr int powder_global_z = 11;

    // washing_machine_view.cpp
    void touch_down(Point point) override;
    void touch_move(Point point) override;
    void touch_up(Point point) override;
    std::span<Cloth> plain_clothes() { return std::span(clothes).first<plain_count>(); }
    std::span<Cloth> delicates() { return std::span(clothes).last<delicate_count>(); }
    Cloth* cloth_under(Point point);
    void pick_cloth(Cloth& cloth);
    void hold(Cloth& cloth, Holding as);
    bool carry_to_drop_zone(Point point);
    void move_tub(const Action& motion);
    // Starts the hint hand that shows where the clothes go.
    void Cloth_Move_Arrow_Show();
    // Rewards a landing, and ends the stage if that was its last.
    void Particle_Method();

    // machine.cpp
    void add_machine();
    void add_controls();
    void touch_machine(Point point);
    bool is_on_machine_part(const Sprite& part, Point point) const;
    void open_door();
    void close_door();
    void press_switch();
    void start_wash();
    void show_running(bool running);
    // One tick of the countdown.
    void label_method();
    void stop_wash();

    // loading.cpp
    void add_plain_clothes();
    void add_loading_hints();
    void offer_plain_clothes();
    void bring_in_tub(std::span<Cloth> load, Seconds wait);
    void take_from_tub(Cloth& cloth, Holding as, Sprite& target_pointer);
    void drag_plain_cloth(Point point);
    void return_to_tub(Sprite& target_pointer);

    // delicates.cpp
    void add_delicates();
    void add_delicate_hints();
    void offer_delicates();
    void drag_stained_cloth(Point point);
    // Starts the hint from the bottle to the tray.
    void Liquid_Arrow_Method();
    void touch_tray_things(Point point);
    void pick_bottle();
    void rub_stains(Point point);
    void finish_rubbing();
    void release_bottle();
    // Starts the hint from the tray to the drum.
    void Dirty_Cloth_In_Washing_Machine_Arrow_Method();
    void pick_treated_cloth();
    void drag_treated_cloth(Point point);
    void release_treated_cloth();
    void finish_delicates();

    // powder.cpp
    void add_powder_box();
    void add_open_drawer();
    void touch_powder_things(Point point);
    void slide_drawer();
    // Starts the hint from the powder box to the drawer.
    void Power_Use_Arrow_Show_Method();
    void drag_powder(Point point);
    void pour_powder();
    void Powder_End_Particle_Method();
    void release_powder();

    // unloading.cpp
    void offer_washed_clothes();
    void pick_washed_cloth(Cloth& cloth);
    void drag_washed_cloth(Point point);
    void release_washed_cloth();
    // The end celebration.
    void View_Cmplt();
    // On to the clothes line.
    void Redirect_Method();

    Stage stage = Stage::loading;
    Holding holding = Holding::nothing;
    // The plain clothes, and then the delicate ones.
    std::array<Cloth, plain_count + delicate_count> clothes;
    Cloth* held_cloth = nullptr;
    Cloth* on_tray = nullptr;
    // The rewards burst from it.
    Cloth* last_plain_cloth = &clothes.front();
    // Counts the clothes loaded, and then goes on rising, so that each cloth moved lies over those before.
    int load_count = 0;
    int countdown = 10;
    EffectId rub_sound = EffectId::none;

    Sprite* machine;
    Sprite* time_box;
    Sprite* on_off_button;
    Sprite* closed_drawer;
    Sprite* open_drawer;
    Sprite* drum;
    Sprite* closed_door;
    Sprite* opened_door;
    Label* countdown_label;
    Particles* drum_bubbles;

    Sprite* tub_back;
    Sprite* tub_front;
    Sprite* drop_zone;
    Sprite* bottle;
    Sprite* powder_box;

    // These only show the way.
    Sprite* load_hint;
    Sprite* bottle_hint;
    Sprite* tub_pointer;
    Sprite* drum_pointer;
    Sprite* tray_pointer;
    Sprite* rub_pointer;
    // What these point at takes a touch only while they are shown.
    Sprite* door_hint;
    Sprite* treated_cloth_hint;
    Sprite* door_close_hint;
    Sprite* drawer_hint;
    Sprite* powder_hint;
    Sprite* on_off_hint;
};

}  // namespace sudsholm
