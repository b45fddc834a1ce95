/*
 * Plays a fixed show and then offers two buttons. The frame slides in and the title turns; the end
 * of that turn starts the counting, in which bar and counter climb together, and the counter
 * reaching 100 brings the buttons in from off the screen. Touching the play button leads to
 * HelloWorld.
 */
#include "screens/loading_screen.h"

#include "ads/vintaro.h"
#include "app/banner.h"
#include "screens/title_screen.h"

namespace sudsholm {
namespace {

constexpr Point bar_place{512, 265.2};
// Makes 50 steps of 100 ms, so the bar takes about 5 s.
constexpr int percent_per_step = 2;

}  // namespace

Loading_Screen::Loading_Screen() {
    keep_below_banner(*this);
    add_sprite("Loding_Screen_Landscape_Bg.png", screen_centre);
    Sprite* title = add_sprite("Loding_Screen_Title.png", {493.07, 480});
    Sprite* bar_frame = add_sprite("Loding_Screen_Progress_2.png", {-512, bar_place.y});
    bar = add<ProgressBar>(bar_place, {}, "Loding_Screen_Progress_1.png", Fills::rightwards);
    counter_label = add<Label>({508.39, 198}, {.scale = 0}, "0", label_font, 40);
    play_button = add_sprite("play_button.png", {512, -200});
    more_games_button = add_sprite("more_games_butoon.png", {1250, 111}, {.scale = 1.2});

    bar_frame->run(move_to(bar_place, 500ms, Ease::back_in_out));
    // The width shrinks to nothing and grows back, 500 ms each way, while the height stays.
    const Action turn_like_a_card = scale_to({0, 1}, 500ms).then(scale_to(1, 500ms));
    title->after(1500ms, turn_like_a_card.then([this] { schedule(&Loading_Screen::progress_done, 100ms); }));
}

void Loading_Screen::progress_done() {
    if (counter >= 100) return offer_buttons();
    bar->raise(percent_per_step);
    counter += percent_per_step;
    // The label is made at scale 0, so its starting 0 is not seen; the first number shown is 2.
    counter_label->scale = 1;
    counter_label->set_text(formatted("%d", counter));
}

void Loading_Screen::offer_buttons() {
    // Left scheduled, the next tick would start the button moves again.
    unschedule(&Loading_Screen::progress_done);
    counter_label->hide();
    play_button->run(move_to({512, 121.2}, 1s, Ease::back_out));
    more_games_button->run(move_to({908.62, 111.6}, 1s, Ease::back_out));
}

void Loading_Screen::touch_down(Point point) {
    if (play_button->holds(point)) {
        audio().play("button_sound.mp3");
        Vintaro::ShowAlertAD();
        game_loop().replace_scene(HelloWorld::createScene());
    }
    if (more_games_button->holds(point)) {
        audio().play("button_sound.mp3");
        Vintaro::showMoreApps();
    }
}

}  // namespace sudsholm
