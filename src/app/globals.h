// What every screen shares.
#pragma once

#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/particles.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace sudsholm {

using namespace engine;

inline constexpr Size design_size{1024, 768};
inline constexpr Point screen_centre{512, 384};
inline constexpr Point top_centre{512, 768};
inline constexpr const char* background_music = "background_music.mp3";
inline constexpr const char* label_font = "fonts/arial.ttf";

// In their playing order.
enum class Activity { none = 0, room = 1, kitchen = 2, bathroom = 3, laundry = 4, garden = 5, pool = 6 };

// 1 while the exit popup is open.
extern int open_check;
// The activity that was finished last.
extern Activity Check_level;
// The window at launch, in pixels, and its height.
extern Size ResolutionSize;
extern float Device_Resosultion_Height;
// The icon advertisement's slot on the last screen that had one.
extern float StoreiconadX;
extern float StoreiconadY;

// A new scene with the start of an activity, and null for any other value.
std::unique_ptr<Scene> scene_of(Activity activity);

}  // namespace sudsholm
