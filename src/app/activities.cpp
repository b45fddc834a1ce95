#include "activities/room/room_cleaning.h"
#include "app/globals.h"

namespace sudsholm {

std::unique_ptr<Scene> scene_of(Activity activity) {
    switch (activity) {
        case Activity::room: return Room_Cleaning::createScene();
        default: return nullptr;
    }
}

}  // namespace sudsholm
