#include "activities/common/buttons.h"

#include "screens/exit_popup.h"
#include "screens/interstitial.h"

namespace sudsholm {

void open_exit_popup(Layer& activity) {
    activity.add<Exit_PopUp_view>({}, {.z = 100});
    // A finger that went on rubbing under the popup could start a sound that nothing would end.
    game_loop().input().cancel();
}

void ask_to_leave(Layer& activity) {
    if (open_check != 0) return;
    open_exit_popup(activity);
    audio().pause_music();
    game_loop().pause();
}

void ask_to_leave_with_music(Layer& activity) {
    open_exit_popup(activity);
    // After the popup has stopped all effects, or the click would not be heard.
    audio().play("general_button3.mp3");
    game_loop().pause();
}

void click_alone() {
    audio().pause_effects();
    audio().play("general_button3.mp3");
}

void go_on_from(Activity finished) {
    Check_level = finished;
    game_loop().replace_scene(Loading_AD::createScene());
}

}  // namespace sudsholm
