// The nodes that show a picture or a text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/devices.h"
#include "engine/node.h"

namespace engine {

struct Picture;

class Sprite : public Node {
public:
    // Shows nothing until it is given a picture.
    Sprite() = default;
    explicit Sprite(const std::string& picture) { set_picture(picture); }

    // The sprite takes the new picture's size.
    void set_picture(const std::string& picture);

    // Swaps left and right within its box, and leaves its children as they are.
    bool mirrored = false;

protected:
    void draw(Canvas& canvas, const Transform& to_screen) const override;
    void draw_part(Canvas& canvas, const Transform& to_screen, Rect shares) const;

private:
    std::shared_ptr<const Picture> shown;
};

enum class Fills { rightwards, leftwards, upwards };

// Shows as much of its picture as its percentage says.
class ProgressBar : public Sprite {
public:
    ProgressBar(const std::string& picture, Fills way) : Sprite(picture), direction(way) {}

    // Adds in double precision, and stays within 0 to 100.
    void raise(double step);

    float percentage = 0;

private:
    void draw(Canvas& canvas, const Transform& to_screen) const override;

    Fills direction;
};

// Takes the touches that begin on its picture, and reports their phases.
class Button : public Sprite {
public:
    using Handler = std::function<void(TouchPhase)>;

    Button(const std::string& picture, Handler on_touch) : Sprite(picture), handler(std::move(on_touch)) {}

private:
    bool takes_touch(Point point) const override { return content().holds(point); }
    void touched(TouchPhase phase, Point) override { handler(phase); }

    Handler handler;
};

// One line of text.
class Label : public Node {
public:
    Label(const std::string& text, std::string font_file, float font_size, Ink colour = Ink::white);

    const std::string& text() const { return words; }
    void set_text(const std::string& text);

private:
    void draw(Canvas& canvas, const Transform& to_screen) const override;

    std::string words;
    float height;
    Ink ink;
    std::shared_ptr<Texture> texture;
};

// Fills in a printf pattern: `formatted("toy_%d.png", 2)`.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* pattern, ...);

}  // namespace engine
