// The game library's one entry.
#pragma once

#include "engine/devices.h"

// Creates the application object, which the host then finds as `engine::Application::current()`.
extern "C" void sudsholm_start_up(const engine::Platform* platform);
