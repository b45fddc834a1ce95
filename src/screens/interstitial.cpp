/*
 * Fills a progress bar on a timer between two activities and then opens the next one. The
 * constructor starts the entrances and, 3 s in, the filling, whose repeating step raises the bar
 * by one and moves the sponge. The step that finds the bar full stops the schedule, replaces the
 * scene and swaps the rectangle banner for the top one again.
 */
#include "screens/interstitial.h"

#include "ads/vintaro.h"
#include "app/banner.h"
#include "engine/motions.h"

namespace sudsholm {
namespace {

// Also the length of each sponge move, so the moves join up; 100 steps take about 10 s.
constexpr Seconds fill_step = 100ms;
// Over 100 steps the sponge goes 600 units, from x 205 to 805.
constexpr Point sponge_step{6, 0};

}  // namespace

Loading_AD::Loading_AD() {
    Vintaro::hideBannerAds();
    Vintaro::showRectangleBanner(rectangleBannerPostion::usual);

    add_sprite("bg_load.png", screen_centre);
    Sprite* bar_frame = add_sprite("prog_frame.png", {469, -116});
    bar = add<ProgressBar>({149, 165}, {.anchor = Point{0, 1}}, "prog_fill.png", Fills::rightwards);
    sponge = add_sprite("up_sponge.png", {205, 116}, {.scale = 0});
    more_games_button = add_sprite("Exit_PopUp_MORE.png", {1200, 400});
    rate_us_button = add_sprite("rate_us.png", {1200, 250});
    percent_label = add<Label>({484, 193}, {.visible = false}, "0", label_font, 50);

    bar_frame->after(1500ms, move_to({496, 116}, 500ms, Ease::elastic_in_out));
    more_games_button->run(pulse(0.9, 300ms));
    more_games_button->after(2500ms, move_to({900, 400}, 500ms, Ease::elastic_in_out));
    percent_label->after(2500ms, appear());
    schedule_once(&Loading_AD::progressbar_fill_start, 3s);
    place_icon_ad(*this, {.point = {77, 99}, .needs_banner = false});
}

void Loading_AD::progressbar_fill_start() {
    sponge->run(scale_to(1, fill_step));
    schedule(&Loading_AD::progress_done, fill_step);
}

void Loading_AD::progress_done() {
    // Tested before raising, so 100 stays on show for one step.
    if (bar->percentage >= 100) return open_next_activity();
    bar->raise(1);
    sponge->run(move_by(sponge_step, fill_step));
    percent_label->set_text(formatted("%3.0f", bar->percentage));
}

void Loading_AD::open_next_activity() {
    percent_label->hide();
    // Otherwise the full bar would bring the next tick back here.
    unschedule(&Loading_AD::progress_done);
    // The next activity is the next number, which exists here from room up to the one before pool;
    // for other levels the scene stays.
    if (Check_level >= Activity::room && Check_level < Activity::pool) {
        const Activity next{static_cast<int>(Check_level) + 1};
        game_loop().replace_scene(scene_of(next), Transition{Transition::Style::tiles_turning_off, 1s});
    }
    Vintaro::showBannerAdsTop();
    Vintaro::hideRectangleBanner();
    Vintaro::showInterstitialAds();
}

void Loading_AD::touch_down(Point point) {
    if (more_games_button->holds(point)) {
        audio().play("general_button3.mp3");
        Vintaro::showMoreApps();
    }
    if (rate_us_button->holds(point)) audio().play("general_button3.mp3");
}

}  // namespace sudsholm
