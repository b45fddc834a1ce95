// The laundry's last scene: five crumpled clothes are laid on the board, ironed, folded and stored, one at a time.
#pragma once

#include <array>

#include "activities/laundry/laundry_scene.h"

namespace sudsholm {

class Ironing_View : public LaundryScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Ironing_View>(); }
    Ironing_View();

private:
    // What the finger has hold of.
    enum class Holding { nothing, crumpled_cloth, iron, folded_cloth };

    // One garment, with a sprite for each state that it goes through.
    struct Cloth {
        Point tub_slot;
        Sprite* crumpled = nullptr;
        Sprite* flat = nullptr;
        Sprite* creases = nullptr;
        Sprite* folded = nullptr;
    };

    static constexpr int cloth_count = 5;
    static constexpr int iron_z = 1;
    static constexpr int hand_z = 5;

    // ironing_view.cpp
    void touch_down(Point point) override;
    void touch_move(Point point) override;
    void touch_up(Point point) override;
    void add_next_button();
    void press_next_button(Point point);
    void reward_at(Point place, Seconds wait);
    void Particle_Method() { sparkle_at(reward_place); }
    // The end celebration.
    void View_Cmplt();

    // tub.cpp
    void add_tub();
    // Starts the hint from the tub to the board.
    void Cloth_Move_Arrow_Show();
    void pick_crumpled_cloth(Point point);
    void drag_crumpled_cloth(Point point);
    void release_crumpled_cloth();
    // Puts the tub's clothes back behind its front.
    void Zorder_Manage();

    // iron.cpp
    void add_iron();
    void add_flat_clothes();
    void offer_iron();
    void pick_iron();
    void drag_iron(Point point);
    void finish_ironing();
    void release_iron();
    void stop_steaming();

    // cupboard.cpp
    void add_folded_clothes();
    void fold();
    // Starts the hint from the board to the cupboard.
    void Arrow_Move_To_Cloth_Racket_Method();
    void pick_folded_cloth();
    void drag_folded_cloth(Point point);
    void release_folded_cloth();

    Holding holding = Holding::nothing;
    std::array<Cloth, cloth_count> clothes;
    // The one that was last taken from the tub.
    Cloth* current = &clothes.front();
    int stored_count = 0;
    Point reward_place;

    Sprite* next_button;
    Sprite* iron;
    Particles* steam;
    Sprite* bar_back;
    ProgressBar* bar;
    Sprite* board_drop_zone;
    Sprite* cupboard_drop_zone;

    // These only show the way.
    Sprite* board_hint;
    Sprite* stroke_hint;
    // What these point at takes a touch only while they are shown.
    Sprite* tub_hint;
    Sprite* iron_hint;
    Sprite* fold_hint;
    Sprite* cupboard_hint;
};

}  // namespace sudsholm
