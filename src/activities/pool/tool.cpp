#include "activities/pool/tool.h"

namespace sudsholm {

void ThumbedTool::hold_at(Point finger) const {
    in_use->stop_actions();
    in_use->rotation = 0;
    in_use->position = finger;
    in_use->show();
}

void ThumbedTool::take_out_to(Point finger) const {
    hold_at(finger);
    thumb->hide();
}

// One action does it all, so that catching the tool also keeps its thumb from showing.
void ThumbedTool::send_home(Seconds flight, Ease ease) const {
    in_use->run(move_to(thumb->position, flight, ease).then(vanish()).then([home = thumb] { home->show(); }));
}

void ThumbedTool::offer(Seconds wait, float tray_y) const {
    thumb->after(wait, appear().then(move_to({thumb->position.x, tray_y}, 500ms, Ease::back_in)));
}

}  // namespace sudsholm
