// The sound device.
#pragma once

#include <memory>

#include "engine/devices.h"

namespace engine::sdl {

// Gives the silent speaker where there is no sound device.
std::shared_ptr<Speaker> open_speaker();

}  // namespace engine::sdl
