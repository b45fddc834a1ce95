// While a clock goes round once, the seedlings grow into flowers. Back in the garden, the bed is in bloom.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {
namespace {

// Brings a clock into the flower bed, turns its hand once while flattened flowers stretch up and
// change pictures, then takes the clock away and reveals the flowers out in the garden. Each step
// up to the clock's departure sets the stage first and hangs go_on() on one sprite's action, which
// leads to the next step. The add_ methods have to run before the steps, which use the sprites
// they store.
constexpr auto bed_places =
    std::to_array<Point>({{135.21, 276}, {343.44, 283.2}, {530.03, 270}, {740.06, 273.6}, {849.13, 284.4}});
constexpr auto garden_places =
    std::to_array<Point>({{301.07, 391.2}, {438.08, 391.2}, {559.77, 391.2}, {665.24, 391.2}});
constexpr auto shadow_places = std::to_array<Point>({{322.7, 375.6}, {436.28, 382.8}, {553.46, 378}, {667.94, 384}});
// Halfway across and a tenth of the way up. Flowers stretch from the bottom of their stems, and
// the clock hand turns about this point instead of its middle.
constexpr Point foot{0.5, 0.1};
constexpr int clock_z = 60;

// By the number in their pictures' names. Each spot grows what its packet showed.
enum class Flower { tulip = 1, sunflower = 3, daisy = 4 };
// Indexed like bed_places, so both need five entries, and the kinds must agree with the packets
// that sow the same spots in seeds.cpp.
constexpr std::array sown{Flower::tulip, Flower::daisy, Flower::sunflower, Flower::daisy, Flower::tulip};

Action grow(Flower kind) {
    const auto at_age = [kind](int age) {
        return formatted("_garden_big_bg_flower_%d.%d.png", static_cast<int>(kind), age);
    };
    return scale_to(1, 300ms).then(flip_through({at_age(1), at_age(2), at_age(3)}, 650ms));
}

}  // namespace

void Garden_Clean_View::add_bed_flowers() {
    // Full width but no height, so nothing shows until grow() scales them to 1.
    bed_flowers =
        add_sprites(*bed_popup, "_garden_big_bg_flower_%d.1.png", bed_places, {.scale = {1, 0}, .anchor = foot});
}

void Garden_Clean_View::add_clock() {
    clock_face = bed_popup->add_sprite("garden_big_bg_clock.png", screen_centre, {.z = clock_z, .scale = 0});
    clock_hand = bed_popup->add_sprite("garden_big_bg_clock_aro.png", {506.59, 334.8},
                                       {.z = clock_z, .scale = 0, .anchor = foot});
}

void Garden_Clean_View::add_garden_flowers() {
    garden_flower_shadows = add_sprites(*this, "garden_big_bg_flower_shadow.png", shadow_places, {.visible = false});
    garden_flowers = add_sprites(*this, "_garden_big_bg_flower_%d.3.png", garden_places,
                                 {.scale = 0.6, .anchor = foot, .visible = false});
    run_on(garden_flowers, sway());
}

void Garden_Clean_View::bring_clock() {
    stage = Stage::clock_coming;
    for (Sprite* shadow : bed_shadows) shadow->hide();
    audio().play("scale_up.mp3");
    const Action come_up = delay(100ms).then(scale_to(1, 700ms));
    clock_face->run(come_up);
    // The face makes the same motion, but go_on() hangs on the hand alone, so the step ends once,
    // after 800ms.
    clock_hand->run(come_up.then(go_on()));
}

void Garden_Clean_View::grow_flowers() {
    stage = Stage::growing;
    audio().loop("musicbox.mp3");
    clock_hand->run(rotate_by(360, 2s).then(go_on()));
    for (std::size_t spot = 0; spot < sown.size(); ++spot) bed_flowers[spot]->after(100ms, grow(sown[spot]));
}

void Garden_Clean_View::send_clock_off() {
    stage = Stage::clock_leaving;
    audio().stop_effects();
    praise_after();
    scatter_stars("dressblink-ipad.plist");
    clock_hand->run(fade_out(500ms));
    // The face waits 500ms while the hand fades, shrinks for 1s and rests for 300ms, so the next
    // step begins after 1.8s.
    clock_face->after(500ms, scale_to(0, 1s).then(delay(300ms)).then(go_on()));
}

void Garden_Clean_View::celebrate() {
    stage = Stage::finished;
    for (Sprite* shadow : garden_flower_shadows) shadow->show();
    // They have been swaying since add_garden_flowers(), so it is enough to show them.
    for (Sprite* flower : garden_flowers) flower->show();
    next_button->position.x = 330;
    next_button->run(pulse(1, 500ms, 0.9));
    audio().stop_effects();
    audio().play("cheer.mp3");
    burst(*this, "paperparticle.plist", {466.93, 748.8}, {.duration = endless});
}

}  // namespace sudsholm
