/*
 * Draws a picture, part of a picture or a line of text as one textured patch. The plain sprite and
 * the progress bar both go through draw_part, which takes the wanted area as shares of the whole,
 * from 0 to 1. Pictures and lettering come from the current engine's assets, and each setter also
 * takes over the size of what it loaded.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/canvas.h"
#include "engine/engine.h"

namespace engine {
namespace {

Colour white(int opacity) {
    // Clamped before the cast, since 300 would otherwise wrap round to 44 in eight bits.
    return {.alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, opaque))};
}

}  // namespace

void Sprite::set_picture(const std::string& picture) {
    if (picture == asset_name) return;
    shown = Engine::current().assets().picture(picture);
    // Recorded after the load, so that if loading throws, the same name can be tried again.
    asset_name = picture;
    content_size = shown->size;
}

void Sprite::draw(Canvas& canvas, const Transform& to_screen) const {
    draw_part(canvas, to_screen, whole_texture);
}

void Sprite::draw_part(Canvas& canvas, const Transform& to_screen, Rect shares) const {
    if (!shown) return;
    // The unit box with its left and right corners exchanged: shares from 0 to 0.3 across read the
    // texture from 1 down to 0.7, while the box on screen stays put.
    const Rect source = mirrored ? part_of({{1, 0}, {0, 1}}, shares) : shares;
    canvas.patch(shown->texture.get(), to_screen, part_of(content(), shares), source, white(opacity));
}

void ProgressBar::raise(double step) {
    percentage = static_cast<float>(std::clamp(percentage + step, 0.0, 100.0));
}

void ProgressBar::draw(Canvas& canvas, const Transform& to_screen) const {
    if (percentage <= 0) return;
    // The percentage is a public field, so it can pass 100 without going through raise().
    const float share = std::min(percentage / 100, 1.F);
    switch (direction) {
        case Fills::rightwards: return draw_part(canvas, to_screen, {{0, 0}, {share, 1}});
        // Keeps the right-hand end: at 25 percent the patch runs from 0.75 to 1.
        case Fills::leftwards: return draw_part(canvas, to_screen, {{1 - share, 0}, {1, 1}});
        case Fills::upwards: return draw_part(canvas, to_screen, {{0, 0}, {1, share}});
    }
}

Label::Label(const std::string& text, std::string font_file, float font_size, Ink colour)
    : height(font_size), ink(colour) {
    // Must come before set_text, which reads the font file from asset_name. An empty text equals
    // the still empty words, so nothing is lettered and draw() skips the null texture.
    asset_name = std::move(font_file);
    set_text(text);
}

void Label::set_text(const std::string& text) {
    if (text == words) return;
    words = text;
    Lettering lettering = Engine::current().assets().lettering(text, asset_name, height, ink);
    texture = std::move(lettering.texture);
    content_size = lettering.size;
}

void Label::draw(Canvas& canvas, const Transform& to_screen) const {
    if (texture) canvas.patch(texture.get(), to_screen, content(), whole_texture, white(opacity));
}

std::string formatted(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, values);
    va_end(values);

    // A negative length reports a formatting error and becomes an empty string.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The measuring pass has used up the argument list, so it is started again for the writing
    // pass.
    va_start(values, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, values);
    va_end(values);
    return text;
}

}  // namespace engine
