// Asks whether to leave the activity that it is laid over.
#pragma once

#include "app/globals.h"

namespace sudsholm {

class Exit_PopUp_view : public Layer {
public:
    Exit_PopUp_view();

private:
    using Handler = void (Exit_PopUp_view::*)();

    void add_button(const char* picture, Point at, Handler on_press);
    // Only its buttons do, so once they are gone the empty layer is in nobody's way.
    bool takes_touch(Point) const override { return false; }

    // The page behind the buttons keeps touches from the activity, and does nothing with them.
    void touchEvent() {}
    void Yes_touchEvent();
    void No_touchEvent();
    void More_touchEvent();
};

}  // namespace sudsholm
