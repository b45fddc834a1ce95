// The hand that shows a child what to do next.
#pragma once

#include <initializer_list>

#include "app/globals.h"

namespace sudsholm {

// Stops and hides a hand, or any other marker.
void dismiss(Node& hand);

// "Drag this there": from `start` through the points and back to `start`, over and over.
void trace(Node& hand, Point start, std::initializer_list<Point> points, Seconds each_leg);

// "Tap here": hops on the spot, over and over.
void hop_on(Node& hand, Point spot);

}  // namespace sudsholm
