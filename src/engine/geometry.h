// Points, boxes and transforms, in design units. y runs upwards, and angles are clockwise degrees.
#pragma once

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(double across, double up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

float distance(Point a, Point b);

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// One number scales both axes. A negative factor mirrors.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(double both) : Scale(both, both) {}
    constexpr Scale(double across, double up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    friend constexpr bool operator==(Scale, Scale) = default;
};

// Degrees about the horizontal and the vertical axis of the screen, drawn foreshortened.
struct Tilt {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Tilt, Tilt) = default;
};

// Its edges belong to a box, so one of no size still holds a point.
struct Rect {
    Point low;
    Point high;

    static constexpr Rect from_corner(Point corner, Size size) {
        return {corner, corner + Point{size.width, size.height}};
    }
    static constexpr Rect around(Point centre, Size size) {
        return from_corner(centre - Point{size.width / 2, size.height / 2}, size);
    }

    constexpr Point centre() const { return (low + high) * 0.5; }
    constexpr Size size() const { return {high.x - low.x, high.y - low.y}; }
    constexpr bool holds(Point point) const { return meets({point, point}); }
    constexpr bool meets(Rect other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
    }
    bool meets_circle(Point middle, float radius) const;
    Point nearest_to(Point point) const;
    Rect joined(Rect other) const;
};

// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Point x_axis{1, 0};
    Point y_axis{0, 1};
    Point origin;

    // Scales, tilts and rotates about the origin, then moves it to `position`.
    static Transform of(Point position, float rotation = 0, Scale scale = {}, Tilt tilt = {});

    constexpr Point operator()(Point point) const { return along(point) + origin; }
    constexpr Point along(Point step) const { return x_axis * step.x + y_axis * step.y; }
    constexpr bool is_flat() const { return x_axis.x * y_axis.y == x_axis.y * y_axis.x; }
    // The upright box around the image of `box`.
    Rect around(Rect box) const;
    // A flat transform has no inverse, and gives one that takes everything to the origin.
    Transform inverse() const;

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.along(inner.x_axis), outer.along(inner.y_axis), outer(inner.origin)};
    }
};

}  // namespace engine
