/*
 * Shows draw lists in an SDL window and turns picture files and text into textures for them. Files
 * are read and converted on worker threads, while textures are made on the thread that renders: a
 * few ahead of need in each frame, or at once when a batch needs one that is missing. Labels take
 * the same path with a deferred future in place of a worker. Whether the renderer accepts
 * premultiplied blending is settled in the constructor, and pictures, letters and vertex colours
 * all follow that one flag.
 */
#include "engine/sdl/window.h"

#include <SDL_image.h>
#include <malloc.h>
#include <png.h>

#include <algorithm>
#include <cmath>

#include "engine/assets.h"

namespace engine::sdl {
namespace {

constexpr Uint32 pixel_format = SDL_PIXELFORMAT_ARGB8888;
constexpr unsigned most_decoders = 6;
// Letters are drawn at twice their design height, and write() divides the measured extent by the
// same number.
constexpr int letter_density = 2;
constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color black{0, 0, 0, 255};
constexpr SDL_Color outline_brown{0x56, 0x34, 0x3a, 255};

// The source counts in full because its colours already contain their alpha; only what lies
// beneath is weakened. White at alpha 128 is stored as 128, and over black it gives 128.
SDL_BlendMode premultiplied_blending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Left to itself, the allocator keeps what each decoder has used for good. The smaller blocks that a driver takes anew
// for every frame must stay, or drawing slows down.
void return_large_blocks_to_the_system() {
    constexpr int large_block = 256 << 10;
    constexpr int most_kept_spare = 8 << 20;
    // Blocks of 256 KiB and more get their own mapping, which goes back to the system when they
    // are freed. Setting the threshold by hand also stops glibc from raising it as such blocks
    // come and go.
    mallopt(M_MMAP_THRESHOLD, large_block);
    mallopt(M_TRIM_THRESHOLD, most_kept_spare);
}

// Read through the simple interface of libpng, which reports what is wrong with a file rather than printing it.
Surface read_picture(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) throw AssetError(file, image.message);
    // Has to be read before the next line overwrites the file's own format with the wanted one.
    const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    image.format = PNG_FORMAT_BGRA;
    // Both formats take 32 bits a pixel, matching the four bytes that libpng writes. The opaque
    // one has no alpha mask, which is how prepared() knows there is nothing to multiply.
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32,
                                                  opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888));
    if (pixels && png_image_finish_read(&image, nullptr, pixels->pixels, pixels->pitch, nullptr) != 0) return pixels;
    // If the surface could not be made, the read was never finished and libpng still holds its
    // state.
    png_image_free(&image);
    throw AssetError(file, pixels ? image.message : SDL_GetError());
}

Surface prepared(Surface source, bool premultiply) {
    Surface pixels(checked(SDL_ConvertSurfaceFormat(source.get(), pixel_format, 0), "cannot convert a picture"));
    // Asks the source, since the converted surface has an alpha mask in any case.
    if (premultiply && source->format->Amask != 0) {
        SDL_PremultiplyAlpha(pixels->w, pixels->h, pixel_format, pixels->pixels, pixels->pitch, pixel_format,
                             pixels->pixels, pixels->pitch);
    }
    return pixels;
}

Surface letters(TTF_Font& font, const std::string& text, SDL_Color colour) {
    return Surface(checked(TTF_RenderUTF8_Blended(&font, text.c_str(), colour), "cannot write a label"));
}

Surface outlined_letters(TTF_Font& plain, TTF_Font& outline, const std::string& text) {
    Surface both = letters(outline, text, outline_brown);
    // The outlined text is larger by the outline's width on each side, so the plain letters move
    // in by that much to sit in the middle. The zero width and height are ignored by the blit,
    // which takes the size from the source.
    SDL_Rect inside{TTF_GetFontOutline(&outline), TTF_GetFontOutline(&outline), 0, 0};
    SDL_BlitSurface(letters(plain, text, white).get(), nullptr, both.get(), &inside);
    return both;
}

SDL_Window* open_window(const std::string& title, Size size, const ContextAttributes& context) {
    // SDL reads these attributes when it creates an OpenGL window, so they must be set before
    // open() is called.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, context.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, context.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, context.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, context.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, context.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, context.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, context.samples);
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height),
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    // Where no OpenGL window can be had, a second try goes without that flag, and only its failure
    // is raised.
    return checked(window ? window : open(0), "cannot open a window");
}

}  // namespace

// While `decoding` is valid a surface is on its way; once `texture` is set the image can be drawn.
// Both hold while a finer version is being decoded, and the coarse texture serves until then.
struct Window::Image : Texture {
    PictureFiles files;
    bool is_fine = false;
    std::future<Surface> decoding;
    Handle<SDL_Texture, SDL_DestroyTexture> texture;
};

// The number of cores may be reported as 0, so the clamp gives at least one decoder; 16 cores give
// 6.
Window::Window(const std::string& title, Size size, const ContextAttributes& context)
    : video(SDL_INIT_VIDEO, "there is no display"),
      window(open_window(title, size, context)),
      design_size_of_pictures(size),
      decoders(std::clamp(std::thread::hardware_concurrency(), 1U, most_decoders)) {
    return_large_blocks_to_the_system();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer.reset(checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw"));
    // Must be known before the first load(), because each decoding job takes a copy of it.
    premultiplied = SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied_blending()) == 0;
    checked(IMG_Init(IMG_INIT_PNG) != 0, "cannot read pictures");
    checked(TTF_Init() == 0, "cannot read fonts");
}

Window::~Window() {
    // Fonts have to be closed while SDL_ttf is still running; left to the member's own destructor,
    // they would be closed after TTF_Quit().
    fonts.clear();
    TTF_Quit();
}

Size Window::frame_size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::set_icon(const std::filesystem::path& picture) {
    SDL_SetWindowIcon(window.get(), read_picture(existing(picture)).get());
}

bool Window::wants_fine_pictures() const {
    const Size frame = frame_size();
    return frame.width > design_size_of_pictures.width || frame.height > design_size_of_pictures.height;
}

std::shared_ptr<Texture> Window::load(const PictureFiles& files) {
    auto image = std::make_shared<Image>();
    image->files = files;
    start_decoding(*image);
    pictures.push_back(image);
    return image;
}

void Window::start_decoding(Image& image) {
    // A picture without a coarse file counts as fine from the start and so is never decoded a
    // second time.
    image.is_fine = !image.files.coarse || wants_fine_pictures();
    const auto file = image.is_fine ? image.files.fine : *image.files.coarse;
    // The job holds copies of the path and the flag, not the image, which may be gone before a
    // worker gets to it.
    image.decoding =
        decoders.start([file, premultiply = premultiplied] { return prepared(read_picture(file), premultiply); });
}

void Window::upload(Image& image, SDL_Surface& pixels) {
    image.texture.reset(checked(SDL_CreateTextureFromSurface(renderer.get(), &pixels), "cannot make a texture"));
    SDL_SetTextureBlendMode(image.texture.get(), premultiplied ? premultiplied_blending() : SDL_BLENDMODE_BLEND);
}

// A few to a frame, ahead of need. Also has the coarse pictures decoded again in full, once the window has grown.
void Window::upload_decoded_pictures() {
    std::erase_if(pictures, [](const auto& picture) { return picture.expired(); });
    const bool fine = wants_fine_pictures();
    int uploads_left = 3;
    for (const auto& picture : pictures) {
        Image& image = *picture.lock();
        // The count goes down only for pictures that are ready. With five ready, three are
        // uploaded in this frame and two in the next.
        if (is_ready(image.decoding) && uploads_left-- > 0) upload(image, *image.decoding.get());
        // A picture whose coarse version is still pending waits until that has been uploaded.
        // start_decoding() sets is_fine at once, so this happens once for each picture.
        if (fine && !image.is_fine && !image.decoding.valid()) start_decoding(image);
    }
}

// One font for each outline, since changing that would throw its glyphs away.
TTF_Font& Window::font_at(const std::filesystem::path& file, int pixels, int outline) {
    // A new entry starts as an empty handle. If opening fails it stays empty, and the next call
    // tries again.
    Font& font = fonts[{file, pixels, outline}];
    if (font) return *font;
    font.reset(TTF_OpenFont(file.c_str(), pixels));
    if (!font) throw AssetError(file, TTF_GetError());
    TTF_SetFontOutline(font.get(), outline);
    return *font;
}

// Only measures. The letters are drawn when they are first shown, which a hidden label's never are.
Lettering Window::write(const std::string& text, const std::filesystem::path& font_file, float height, Ink ink) {
    if (text.empty()) return {};
    // The fraction is cut off before doubling: a height of 20.7 gives 40 pixels, and white ink
    // then gets an outline of 40 / 12 = 3.
    const int pixels = static_cast<int>(height) * letter_density;
    TTF_Font& plain = font_at(font_file, pixels, 0);
    TTF_Font& outline = font_at(font_file, pixels, ink == Ink::white ? pixels / 12 : 0);
    SDL_Point extent{};
    // Measured with the outlined font, so that the extent has room for the border.
    TTF_SizeUTF8(&outline, text.c_str(), &extent.x, &extent.y);

    auto image = std::make_shared<Image>();
    // Runs inside get() when render() first needs the texture. It refers to this window and to
    // entries of `fonts`, which stay in place when the map grows.
    image->decoding = std::async(std::launch::deferred, [this, text, ink, &plain, &outline] {
        return prepared(ink == Ink::white ? outlined_letters(plain, outline, text) : letters(plain, text, black),
                        premultiplied);
    });
    return {image, {static_cast<float>(extent.x) / letter_density, static_cast<float>(extent.y) / letter_density}};
}

void Window::render(const DrawList& list) {
    upload_decoded_pictures();
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    const Size pixels = frame_size();
    for (const auto& [texture, first, count] : list.batches) {
        auto& image = static_cast<Image&>(*texture);
        // Blocks until a picture that is needed now has been decoded, and raises any error from
        // reading it.
        if (!image.texture) upload(image, *image.decoding.get());
        render_batch(image, std::span(list.vertices).subspan(first, count), list.design_size, pixels);
    }
}

void Window::render_batch(Image& image, std::span<const Vertex> corners, Size design_size, Size pixels) {
    // Design coordinates run upwards and SDL's downwards. With a design of 320 by 480 in a frame
    // of 640 by 960, the point (10, 20) lands on (20, 920).
    const float across = pixels.width / design_size.width;
    const float down = pixels.height / design_size.height;
    vertices.clear();
    for (const auto& [position, source, colour] : corners) {
        const auto tint = [this, alpha = colour.alpha](int level) {
            // A level of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
            return static_cast<Uint8>(premultiplied ? level * alpha / 255 : level);
        };
        vertices.push_back({{position.x * across, pixels.height - position.y * down},
                            {tint(colour.red), tint(colour.green), tint(colour.blue), colour.alpha},
                            {std::clamp(source.x, 0.F, 1.F), std::clamp(1 - source.y, 0.F, 1.F)}});
    }
    SDL_RenderGeometry(renderer.get(), image.texture.get(), vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
}

void Window::show(const DrawList& list) {
    render(list);
    SDL_RenderPresent(renderer.get());
}

void Window::finish_drawing() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading back a single pixel is enough to make the renderer carry out what is queued.
    SDL_RenderReadPixels(renderer.get(), &corner, pixel_format, &pixel, sizeof pixel);
}

std::shared_ptr<Texture> Window::photograph(const DrawList& list) {
    const auto [width, height] = frame_size();
    auto image = std::make_shared<Image>();
    // The texture is set directly and there is no future, so render() can draw this image without
    // decoding anything.
    image->texture.reset(checked(SDL_CreateTexture(renderer.get(), pixel_format, SDL_TEXTUREACCESS_TARGET,
                                                   static_cast<int>(width), static_cast<int>(height)),
                                 "cannot make a texture"));
    SDL_SetRenderTarget(renderer.get(), image->texture.get());
    render(list);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return image;
}

void Window::save(const DrawList& list, const std::filesystem::path& file) {
    // Read back without presenting, since the back buffer's content is not dependable after that.
    render(list);
    const auto [width, height] = frame_size();
    const Surface pixels(checked(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 24, SDL_PIXELFORMAT_RGB24),
        "cannot make a picture"));
    checked(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) == 0,
            "cannot read the window");
    checked(IMG_SavePNG(pixels.get(), file.c_str()) == 0, "cannot save a picture");
}

}  // namespace engine::sdl
