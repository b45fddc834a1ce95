/*
 * Turns an activity into a newly made first scene, so that callers need only the enum and not the
 * header of each activity.
 */
#include "activities/bathroom/bath_scene.h"
#include "activities/garden/garden_clean_view.h"
#include "activities/kitchen/kitchen_view.h"
#include "activities/laundry/washing/washing_machine_view.h"
#include "activities/pool/pool_cleaning.h"
#include "activities/room/room_cleaning.h"
#include "app/globals.h"

namespace sudsholm {

std::unique_ptr<Scene> scene_of(Activity activity) {
    switch (activity) {
        case Activity::room: return Room_Cleaning::createScene();
        case Activity::kitchen: return kitchen_view::createScene();
        case Activity::bathroom: return bathroom::BathScene::createScene();
        case Activity::laundry: return Washing_Machine_View::createScene();
        case Activity::garden: return Garden_Clean_View::createScene();
        case Activity::pool: return Pool_Cleaning::createScene();
        // Activity::none ends here, and so does a number cast from outside the enum, such as 7,
        // one past pool.
        default: return nullptr;
    }
}

}  // namespace sudsholm
