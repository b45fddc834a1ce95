#include "engine/wave_grid.h"

#include <cmath>
#include <numbers>

#include "engine/canvas.h"

namespace engine {

Action WaveGrid::ripple(Seconds duration) {
    const float full_phase = 2 * std::numbers::pi_v<float> * static_cast<float>(waves.count);
    return {duration, [this, full_phase](Node&) -> Action::Apply {
                return [this, full_phase](float progress) { phase = progress * full_phase; };
            }};
}

void WaveGrid::draw_with_children(Canvas& canvas, const Transform& to_screen) const {
    constexpr float radians_per_unit = 0.04F;
    // The water rises towards the viewer, which shifts it on the screen by much less than its height.
    constexpr Point seen_rise{0.2, 0.4};
    const auto displace = [&](Point point) {
        return point + seen_rise * (waves.amplitude * std::sin(phase + (point.x + point.y) * radians_per_unit));
    };
    const Canvas::Warp warp{waves.columns, waves.rows, displace};
    canvas.warp = &warp;
    Node::draw_with_children(canvas, to_screen);
    canvas.warp = nullptr;
}

}  // namespace engine
