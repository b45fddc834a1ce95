// Game time advances in whole steps of the frame interval, so delays never drift.
#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

// The nearest whole number of steps.
int steps_in(Seconds time);

}  // namespace engine
