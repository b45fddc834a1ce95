// The bathroom: things are put back in their places, the floor is cleaned, and the basin and the tub are washed.
#pragma once

#include <array>

#include "activities/bathroom/equipment.h"
#include "activities/bathroom/steps.h"
#include "activities/common/sprites.h"
#include "app/globals.h"
#include "engine/motions.h"

namespace sudsholm::bathroom {

class BathScene : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<BathScene>(); }
    BathScene();

private:
    static constexpr int item_count = 9;
    static constexpr int mop_dust_count = 7;
    static constexpr int hint_count = 10;

    // bath_scene.cpp
    void touch_down(Point point) override;
    void touch_move(Point point) override;
    void touch_up(Point point) override;
    void key_released() override;
    void add_buttons();
    void press_buttons();
    void use_tool();
    // Whether the finger is on a thing that waits for it. The basin, the tub and the tap are taken once, by a tap.
    bool can_take(const Sprite& thing) const;
    void take(Sprite& thing);

    // steps.cpp
    // Takes one step of the activity.
    void handponinter(Step step);
    // The same, as a link in a chain of actions.
    Action step_to(Step step);
    static void soundcall(Sound which);
    static Action cue(Sound which);
    // A burst of particles with its sound. The confetti of the celebration has a place of its own.
    void particle(Reward reward, Point at = screen_centre);
    void celebrate();
    // Plays a line of praise.
    static void rendomsound();

    // hints.cpp
    void add_hands();
    void hide_hints();
    void hide_place_hands();
    void show_hint(Step step);
    void invite_tap(const Sprite& thing, Step hint);

    // floor_items.cpp
    void add_floor_items();
    void take_items();
    void drag_items();
    void place_item(int item);
    void finish_items();
    void release_items();
    void land_at_home(int item);
    // The idle reminder: what is left on the floor pulses, and the dog comes to look.
    void checktouch();
    void end_reminder();

    // dog.cpp
    void add_dogs();
    void walk_dog_in();
    void calm_dog();
    void walk_dog_out();

    // tool_panel.cpp: what all eight tools have in common
    Panel add_panel(const PanelRow& row);
    static Tool add_tool(Node& parent, const Panel& panel, const ToolRow& row);
    void offer(const Tool& offered, Seconds slide_time = 1s);
    void invite_to_tool();
    void take_tool();
    bool is_tool_in_hand() const;
    void wield(Point at);
    void rub(double bar_step);
    static void fade(Sprite& dirt, float& level, float amount);
    void release_tool();
    void finish_tool();
    void return_tool();

    // floor.cpp
    void add_floor_dust();
    void add_floor_panel();
    void mop_floor();
    void brush_tub_side();

    // popup.cpp: what the basin and the tub have in common
    Panel add_popup_panel();
    void open_popup(Popup& popup, Sprite& fixture);
    void close_popup(Popup& popup, const Action& afterwards = {});
    void take_plug(Popup& popup);
    void drag_plug(Popup& popup);
    void drain(Popup& popup);
    void release_plug(Popup& popup);
    void squirt_soap(Popup& popup);
    void scrub(Popup& popup);
    void rinse(Popup& popup);

    // basin.cpp
    void add_basin_popup();
    void touch_basin();
    void offer_basin_shower();
    void close_basin();

    // tub.cpp
    void add_tub_popup();
    void touch_tub();
    void offer_tub_shower();
    void touch_tap();

    Point touch_point;
    int placed_items = 0;
    Stage tool_stage = Stage::floor;
    // The tool that was offered last. Its sprite's mark says where it is.
    const Tool* tool = nullptr;
    EffectId tool_sound = EffectId::none;

    Sprite* tub;
    Sprite* basin;
    std::array<Sprite*, hint_count> hint_hands;
    std::array<Sprite*, place_count> place_hands;
    Sprite* level_button;
    Sprite* more_games_button;
    Sprite* next_button;

    std::array<Sprite*, item_count> floor_items;
    std::array<Sprite*, item_count> item_shadows;

    Skeleton* walking_dog;
    Skeleton* laughing_dog;
    Skeleton* happy_dog;

    std::array<Sprite*, mop_dust_count> mop_dust;
    // The spots' opacities, with their fractions.
    std::array<float, mop_dust_count> mop_dust_levels;
    Sprite* tub_side_dust;
    float tub_side_dust_level = opaque;
    Panel floor_panel;
    Tool mop;
    Tool tub_side_brush;

    Sprite* popup_back_page;
    Popup basin_popup;
    Popup tub_popup;
    Sprite* tub_clean_water;
    Particles* bath_water_particle;
    Sprite* tub_tap;
};

}  // namespace sudsholm::bathroom
