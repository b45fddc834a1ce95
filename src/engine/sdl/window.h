// The drawing device: a resizable window, drawn by SDL's renderer.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "engine/devices.h"
#include "engine/sdl/support.h"

namespace engine::sdl {

class Window : public Display {
public:
    Window(const std::string& title, Size size, const ContextAttributes& context);
    ~Window() override;

    Size frame_size() const override;
    std::shared_ptr<Texture> load(const PictureFiles& files) override;
    Lettering write(const std::string& text, const std::filesystem::path& font, float height, Ink ink) override;
    std::shared_ptr<Texture> photograph(const DrawList& list) override;
    void show(const DrawList& list) override;

    void set_icon(const std::filesystem::path& picture);
    // Waits for what the driver is still drawing, so that a frame can be timed.
    void finish_drawing();
    // Draws into a PNG file instead of the window.
    void save(const DrawList& list, const std::filesystem::path& file);

private:
    struct Image;
    using Font = Handle<TTF_Font, TTF_CloseFont>;

    bool wants_fine_pictures() const;
    void start_decoding(Image& image);
    void upload(Image& image, SDL_Surface& pixels);
    void upload_decoded_pictures();
    void render(const DrawList& list);
    void render_batch(Image& image, std::span<const Vertex> corners, Size design_size, Size pixels);
    TTF_Font& font_at(const std::filesystem::path& file, int pixels, int outline);

    Subsystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    // Colours are multiplied by their alpha wherever the renderer can blend so, since that leaves no dark fringes.
    bool premultiplied = false;
    Size design_size_of_pictures;
    std::map<std::tuple<std::filesystem::path, int, int>, Font> fonts;
    std::vector<std::weak_ptr<Image>> pictures;
    std::vector<SDL_Vertex> vertices;
    Workers decoders;
};

}  // namespace engine::sdl
