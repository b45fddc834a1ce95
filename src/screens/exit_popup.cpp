/*
 * Lays a page with Yes, No and More over an activity and swaps the banner ads for a rectangle one
 * while it is up. Yes goes to the hub, No takes the page away and lets the activity go on, and
 * More shows other apps and leaves the page open. Yes and No both clear open_check, which the
 * constructor sets, and resume the music and the game loop.
 */
#include "screens/exit_popup.h"

#include "ads/vintaro.h"
#include "app/banner.h"
#include "screens/hub.h"

namespace sudsholm {
namespace {

// Some activities lift things by global z, and those must not show through.
constexpr Look over_everything{.global_z = 1000};

void restore_top_banner() {
    Vintaro::showBannerAdsTop();
    Vintaro::hideRectangleBanner();
}

}  // namespace

Exit_PopUp_view::Exit_PopUp_view() {
    audio().stop_effects();
    open_check = 1;
    Vintaro::hideIconAd();
    Vintaro::hideBannerAds();
    Vintaro::showRectangleBanner(rectangleBannerPostion::usual);

    add_button("Exit_PopUp_trans-bg.png", screen_centre, &Exit_PopUp_view::touchEvent);
    add_sprite("text.png", {485, 145}, over_everything);
    add_button("Exit_PopUp_YES.png", {900, 550}, &Exit_PopUp_view::Yes_touchEvent);
    add_button("Exit_PopUp_NO.png", {900, 425}, &Exit_PopUp_view::No_touchEvent);
    add_button("Exit_PopUp_MORE.png", {900, 300}, &Exit_PopUp_view::More_touchEvent);
}

void Exit_PopUp_view::add_button(const char* picture, Point at, Handler on_press) {
    add<Button>(at, over_everything, picture, [this, on_press](TouchPhase phase) {
        // Acts as soon as the finger comes down. The moves and the lift that follow are ignored.
        if (phase == TouchPhase::began) (this->*on_press)();
    });
}

void Exit_PopUp_view::Yes_touchEvent() {
    open_check = 0;
    // The icon ad is not brought back here as it is for No, since the hub places its own when it
    // is built.
    restore_top_banner();
    audio().resume_music();
    audio().loop_music(background_music);
    game_loop().resume();
    game_loop().replace_scene(Level_Screen::createScene());
}

void Exit_PopUp_view::No_touchEvent() {
    restore_top_banner();
    restore_icon_ad();
    open_check = 0;
    audio().resume_music();
    game_loop().resume();
    // Takes away the buttons and the text, while the sheet itself stays behind, empty.
    remove_children();
}

void Exit_PopUp_view::More_touchEvent() {
    Vintaro::showMoreApps();
}

}  // namespace sudsholm
