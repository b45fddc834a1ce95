// A tool, part or toy that waits as a thumb and is carried as a second, full-size sprite.
#pragma once

#include "app/globals.h"

namespace sudsholm {

struct ThumbedTool {
    Sprite* thumb;
    Sprite* in_use;

    // Puts it under the finger, also from the middle of its flight home. The thumb stays as it is.
    void hold_at(Point finger) const;
    // The same, and the thumb is gone for as long as the tool is out.
    void take_out_to(Point finger) const;
    // It flies to its thumb and turns into that again.
    void send_home(Seconds flight = 300ms, Ease ease = Ease::back_in) const;
    // The thumb rises from below the screen into a popup's tray.
    void offer(Seconds wait, float tray_y) const;
};

}  // namespace sudsholm
