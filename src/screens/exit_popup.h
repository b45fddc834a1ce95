// Asks whether to leave the activity that it is laid over.
#pragma once

#include "app/globals.h"

namespace sudsholm {

// Only its buttons take touches, so once they are gone it is in nobody's way.
class Exit_PopUp_view : public Sheet {
public:
    Exit_PopUp_view();

private:
    using Handler = void (Exit_PopUp_view::*)();

    void add_button(const char* picture, Point at, Handler on_press);

    // The page behind the buttons keeps touches from the activity, and does nothing with them.
    void touchEvent() {}
    void Yes_touchEvent();
    void No_touchEvent();
    void More_touchEvent();
};

}  // namespace sudsholm
