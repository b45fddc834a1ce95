// A popup is a screen-sized frame that grows from the middle, with its things as its children.

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

constexpr float open_above = 0.9F;

}  // namespace

Sprite* Pool_Cleaning::add_popup(const char* frame) {
    return add_sprite(frame, screen_centre, {.scale = 0});
}

// While a popup is small, what waits outside its frame is on the screen too. So all of that is hidden.
ThumbedTool Pool_Cleaning::add_popup_tool(Sprite& popup, const std::string& thumb, const std::string& in_use,
                                          float wait_y) {
    return {popup.add_sprite(thumb, {screen_centre.x, wait_y}, {.visible = false}),
            popup.add_sprite(in_use, parking_place, {.visible = false})};
}

bool Pool_Cleaning::is_open(const Sprite& popup) {
    return popup.scale.x > open_above;
}

void Pool_Cleaning::open_popup(Sprite& popup, Ease ease) {
    audio().play("popup_open.mp3");
    popup.run(scale_to(1, 500ms, ease));
}

void Pool_Cleaning::close_popup(Sprite& popup, Seconds wait) {
    popup.after(wait, scale_to(0, 500ms, Ease::back_out));
    schedule_once(&Pool_Cleaning::Popup_close, wait);
}

}  // namespace sudsholm
