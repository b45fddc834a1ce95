/*
 * Works out distances, boxes and affine transforms. Transforms are built by multiplying on the
 * left, so the factor applied last acts last on a point.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Rect::meets_circle(Point middle, float radius) const {
    // A centre inside the box is its own nearest point, so the distance is 0.
    return distance(nearest_to(middle), middle) <= radius;
}

Point Rect::nearest_to(Point point) const {
    // Needs low to be no greater than high on both axes, as clamp is undefined otherwise.
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)};
}

Rect Rect::joined(Rect other) const {
    return {{std::min(low.x, other.low.x), std::min(low.y, other.low.y)},
            {std::max(high.x, other.high.x), std::max(high.y, other.high.y)}};
}

Transform Transform::of(Point position, float rotation, Scale scale, Tilt tilt) {
    Transform shape{{scale.x, 0}, {0, scale.y}, {}};
    if (tilt != Tilt{}) {
        const float about_x = glm::radians(tilt.x);
        const float about_y = glm::radians(tilt.y);
        // A tilt of 60 degrees about x halves the height, as cos 60 is 0.5.
        shape =
            Transform{{std::cos(about_y), 0}, {std::sin(about_x) * std::sin(about_y), std::cos(about_x)}, {}} * shape;
    }
    if (rotation != 0) {
        const float angle = glm::radians(rotation);
        // Clockwise: 90 degrees takes (1, 0) to (0, -1).
        shape = Transform{{std::cos(angle), -std::sin(angle)}, {std::sin(angle), std::cos(angle)}, {}} * shape;
    }
    shape.origin = position;
    return shape;
}

Rect Transform::around(Rect box) const {
    // Starts from a real corner, since an empty box would draw the origin into the result.
    Rect result{(*this)(box.low), (*this)(box.low)};
    for (const Point corner : {Point{box.high.x, box.low.y}, box.high, Point{box.low.x, box.high.y}}) {
        const Point image = (*this)(corner);
        result = result.joined({image, image});
    }
    return result;
}

Transform Transform::inverse() const {
    if (is_flat()) return {{}, {}, {}};
    const glm::mat2 undone = glm::inverse(glm::mat2(x_axis.x, x_axis.y, y_axis.x, y_axis.y));
    Transform result{{undone[0].x, undone[0].y}, {undone[1].x, undone[1].y}, {}};
    // The move is undone after the scaling: doubling and then moving by (10, 0) gives an inverse
    // origin of (-5, 0).
    result.origin = result.along(origin) * -1;
    return result;
}

}  // namespace engine
