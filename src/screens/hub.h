#pragma once

#include <array>

#include "app/globals.h"

namespace sudsholm {

// The activity hub: a house cut open, with a working miniature of each activity in its place.
class Level_Screen : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Level_Screen>(); }
    Level_Screen();

private:
    // A container's back and front, which its contents lie between.
    using Halves = std::array<Sprite*, 2>;
    enum class BinTurn { nobody = 0, green = 1, blue = 2 };

    // hub.cpp
    void touch_down(Point point) override;
    void key_released() override;
    void select(Activity activity, Point particle_place);
    // Opens the selected activity.
    void Redirect_Method();

    // hub_house.cpp
    void build_kids_room();
    void Toy_Move();
    // The toy box wobbles as a toy arrives.
    void Room_Cleaning_Activity();
    void build_kitchen();
    // The next piece of rubbish flies to its bin.
    void Dust_Move();
    // That bin wobbles.
    void Kitchen_Cleaning_Activity();
    void build_bathroom();
    void build_laundry();
    // The clothes go into the machine.
    void Washing_Machine_Activity();
    // They come back to the tub.
    void Cloth_Reset();

    // hub_outdoors.cpp
    void build_swings();
    void build_slide();
    void build_seesaw();
    void build_pool();
    void add_pool_toys();
    void add_balls();

    Activity selected_activity = Activity::none;
    BinTurn bin_turn = BinTurn::nobody;

    Sprite* more_games_button;
    Sprite* kids_room_area;
    Sprite* kitchen_area;
    Sprite* bathroom_area;
    Sprite* laundry_area;
    Sprite* slide;
    Sprite* swing_frame;
    Sprite* seesaw;
    Sprite* pool_area;

    Halves toy_box;
    Halves green_bin;
    Halves blue_bin;
    std::array<Sprite*, 3> toys;
    std::array<Sprite*, 3> clothes;
    Sprite* green_dirt;
    Sprite* blue_paper;
};

}  // namespace sudsholm
