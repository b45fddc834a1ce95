// The garden as a whole: its set-up, its buttons, and the sounds and stars that all its tasks share.

#include "activities/garden/garden_clean_view.h"

#include "activities/common/buttons.h"
#include "ads/vintaro.h"
#include "app/banner.h"

namespace sudsholm {
namespace {

// "Perfect" is heard twice as often as the others.
constexpr std::array praise_clips{"amazing.mp3",
                                  "awesome.mp3",
                                  "perfect.mp3",
                                  "fantastic.mp3",
                                  "great.mp3",
                                  "perfect.mp3",
                                  "well_done.mp3",
                                  "wonderful.mp3",
                                  "you_are_very_telented.mp3",
                                  "you_have_got_skills.mp3",
                                  "excellent.mp3"};

// The buttons slide along this line, so only their x changes.
constexpr float button_row = 610.8F;

void preload_sounds() {
    audio().preload({"tool_back_to_place.mp3",
                     "tool_fly_in.mp3",
                     "gameOpen.mp3",
                     "save_sfx.mp3",
                     "hitting_mud1.mp3",
                     "lamp.mp3",
                     "scale_up.mp3",
                     "change_background_button.mp3",
                     "correctObject.mp3",
                     "sfx_heart.mp3",
                     "credit.mp3",
                     "musicbox.mp3",
                     "cheer.mp3",
                     "p6_leaf_shake1.mp3",
                     "pop_up_open.mp3",
                     "shovel.mp3",
                     "spa_facial_cleanser.mp3",
                     "coloring_selected.mp3",
                     "towel.mp3",
                     "item_selection_1.mp3",
                     "progress_bar.mp3",
                     "item_dust.mp3",
                     "fill_up_bar.mp3",
                     "rubbing_lotion.mp3",
                     "gate_close.mp3",
                     "close_popup.mp3",
                     "Effect_seed.mp3"});
    audio().preload(praise_clips);
}

}  // namespace

// The order of the calls is the order of drawing: rubbish lies on the sand, and the hands come
// after the tools they point at. Sprite members such as bin and hint_hand have no value until
// their add call has run, so the bin and the reminder, which set things moving, are started last.
Garden_Clean_View::Garden_Clean_View() {
    preload_sounds();
    show_top_banner(*this);

    add_sprite("garden_ceaning_bg.png", screen_centre);
    add_buttons();
    add_slide();
    add_lawn_holes();
    sand = add_sprite("garden_send.png", {706.7, 195.6});
    add_rubbish();
    leaf_pile = add_sprite("LIEF_BG.png", {711.21, 166.8}, {.visible = false});
    add_tree();
    add_seesaw();
    add_flower_bed();
    add_rubbing_tools();
    add_lawn_hole_tools();
    dustpan = add_sprite("garden_supadi.png", {363.27, -300});
    add_seesaw_popup();
    add_bed_popup();
    add_hands();
    add_garden_flowers();
    place_icon_ad(*this, {.point = {948, 683}});

    bring_bin();
    start_rubbish_reminder();
}

// The slide waits a second and then takes 800 ms, while the pulse starts at once beside it. The
// next button gets neither: it stays at x 1200 with scale 0 until it is brought in.
void Garden_Clean_View::add_buttons() {
    const auto slide_in = [this](const char* picture, float x) {
        Sprite* button = add_sprite(picture, {-200, button_row});
        button->after(1s, move_to({x, button_row}, 800ms, Ease::back_out));
        button->run(pulse(1, 500ms, 0.9));
        return button;
    };
    more_games_button = slide_in("more_games_butoon.png", 78.42F);
    level_button = slide_in("level_butoon.png", 209.13F);
    next_button = add_sprite("next_butoon.png", {1200, button_row}, {.scale = 0});
}

// The tests do not exclude one another, so the buttons must not overlap, or one touch would press
// two of them.
void Garden_Clean_View::press_buttons() {
    if (more_games_button->holds(touch_point)) {
        audio().play("general_button3.mp3");
        Vintaro::showMoreApps();
    }
    if (level_button->holds(touch_point)) ask_to_leave_with_music(*this);
    if (next_button->holds(touch_point)) {
        click_alone();
        go_on_from(Activity::garden);
    }
}

void Garden_Clean_View::key_released() {
    ask_to_leave(*this);
}

// The effect is looked up when the wait is over and not when the cue is given.
void Garden_Clean_View::sound_manage() {
    switch (sound_selector) {
        case Cue::bin_leaves: audio().play("tool_back_to_place.mp3"); break;
        case Cue::flies_in: audio().play("tool_fly_in.mp3"); break;
        case Cue::swept: audio().play("gameOpen.mp3"); break;
        case Cue::earth_lands: audio().play("hitting_mud1.mp3"); break;
        case Cue::repaired: audio().play("scale_up.mp3"); break;
        case Cue::emptied:
            audio().play("save_sfx.mp3");
            // The emptied bin is the one case with something to see as well as to hear: a puff of
            // dust, held to 1 s whatever its file says.
            raise_dust({150.54, 222}, {.scale = 0.8, .duration = 1s});
            break;
    }
}

// One selector serves every cue, so a cue should have sounded before the next is given. If one
// with a wait of 500 ms is followed 100 ms later by another, the first to sound already plays the
// second effect.
void Garden_Clean_View::cue(Cue effect, Seconds wait) {
    sound_selector = effect;
    after(wait, [this] { sound_manage(); });
}

void Garden_Clean_View::appreciate_sound() {
    praise(praise_clips);
}

// Even with a wait of 0 s the clip goes through the scheduler and is not played within this call.
void Garden_Clean_View::praise_after(Seconds wait) {
    schedule_once(&Garden_Clean_View::appreciate_sound, wait);
}

// The duration given here replaces the one in the particle file, so the stars stop after 1 s
// unless the caller asks for another time.
void Garden_Clean_View::scatter_stars(const char* particles, Seconds duration) {
    burst(*this, particles, screen_centre, {.duration = duration});
}

// Unlike the stars, dust without a duration in `how` emits for as long as its file says.
Particles* Garden_Clean_View::raise_dust(Point at, const Burst& how) {
    return burst(*this, "dust_bin_pa_black1111111.plist", at, how);
}

// The stage moves on at once, so touches during the zoom are no longer read as taps on the thing
// that opened the popup. When the 500 ms are over, go_on leaves that stage in turn. The list of
// stages therefore needs one for the opening itself, between the offer and the first task inside.
void Garden_Clean_View::open_popup(Sheet& popup) {
    next_stage();
    dismiss(*hint_hand);
    popup.run(zoom_to(1, {}, 500ms).then(go_on()));
}

// The same two moves as in open_popup, so closing needs a stage of its own too. `into` is the
// place on the screen where the popup shrinks away, which for the flower bed is the place it grew
// from.
void Garden_Clean_View::close_popup(Sheet& popup, Point into) {
    next_stage();
    popup.run(zoom_to(0, into, 500ms).then(go_on()));
}

}  // namespace sudsholm
