/*
 * Draws the engine's frames with SDL's renderer, into the window or into a texture that save()
 * writes to a file. A frame is a stack of sheets of quads: geometryOf() clips each quad to its
 * picture's ink and maps it to target pixels, and a sheet that is not fully opaque is first drawn
 * apart and then blended in as a whole. PNG pictures start decoding when loaded; present() uploads
 * finished ones a few at a time, and what a drawn quad still lacks is uploaded on the spot. open()
 * must come before anything that uses the renderer.
 */
#include "platform/sdl/Window.h"

#include "platform/sdl/Stopwatch.h"

#include <algorithm>
#include <stdexcept>

namespace sdl {
namespace {

using namespace engine;
using images::Bitmap;
namespace fs = std::filesystem;

// In a 3:5 frame the stretch of the design space and the squash of the scenes cancel, and circles are round.
constexpr int frameWidth = 3;
constexpr int frameHeight = 5;
// Both heights divide by 5, so the largest first window is exactly 768 by 1280 and the smallest
// 180 by 300.
constexpr int tallestStart = 1280;
constexpr int smallestHeight = 300;

constexpr int bytesPerPixel = sizeof(Colour);

/// A scene that is fading in is still this faint for long enough to decode its pictures.
constexpr int tooFaintToMiss = 32;
constexpr double pixelsAheadPerFrame = 300'000;

Size sizeOf(const SDL_Rect& area)
{
    return {static_cast<double>(area.w), static_cast<double>(area.h)};
}

SDL_FPoint toFloats(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// The corners of the part of a quad that lies on its texture; nothing when there is none.
std::optional<std::array<SDL_Vertex, 4>> cornersOf(const Quad& quad, const Rect& inked, const Transform& toTarget)
{
    // Source and ink share the picture's coordinates, in which y grows downwards; top() is thus
    // the lower edge.
    const double left = std::max(quad.source.x, inked.x);
    const double right = std::min(quad.source.right(), inked.right());
    const double upper = std::max(quad.source.y, inked.y);
    const double lower = std::min(quad.source.top(), inked.top());
    if (left >= right || upper >= lower)
        return std::nullopt;

    const auto corner = [&](double x, double y) {
        // The transform wants y growing upwards from the quad's lower left: with a source from 0
        // to 100, y = 20 becomes 80. Texture coordinates run from 0 to 1 across the ink alone, so
        // x = 20 in ink that starts at 10 and is 40 wide gives 0.25.
        return SDL_Vertex{toFloats(toTarget({x - quad.source.x, quad.source.top() - y})),
                          {quad.tint.red, quad.tint.green, quad.tint.blue, quad.tint.alpha},
                          toFloats({(x - inked.x) / inked.width, (y - inked.y) / inked.height})};
    };
    return std::array{corner(left, upper), corner(right, upper), corner(right, lower), corner(left, lower)};
}

void clear(SDL_Renderer* renderer)
{
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

/// Without a display SDL quietly falls back on a driver that shows nothing.
bool showsNothing()
{
    // A driver named in the environment was asked for, so it passes even if it shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

void Geometry::draw(SDL_Renderer* renderer) const
{
    // The corners go round the quad, so both triangles share the diagonal from 0 to 2.
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    // SDL takes the blending from the texture when there is one, and otherwise from the renderer.
    if (texture)
        SDL_SetTextureBlendMode(texture, blending);
    else
        SDL_SetRenderDrawBlendMode(renderer, blending);
    SDL_RenderGeometry(renderer, texture, corners.data(), 4, triangles.data(), 6);
}

Window::Window(Log& log, const Options& options) : log_(log), options_(options)
{
    // The order matters: SDL names no driver, but returns null, while video is not running.
    if (!video_.isRunning() || showsNothing())
        throw std::runtime_error("there is no display to open a window on");
    // A texture takes its scaling quality when it is created, so this comes before any are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Otherwise one tap could reach Events twice, as a finger and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

void Window::setAttributes(const ViewAttributes& attributes)
{
    // SDL reads these when it creates an OpenGL window, so they have no effect on one that is
    // already open.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

void Window::open(std::string_view /*name*/)
{
    SDL_Rect desktop{0, 0, 0, tallestStart};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Nine tenths of the usable height, in whole fifths: 1080 gives 972, a unit of 194, and a
    // window of 582 by 970.
    const int unit = std::clamp(desktop.h * 9 / 10, smallestHeight, tallestStart) / frameHeight;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);

    // Without a window manager nothing resizes a full-screen window, so it is made as large as the display.
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, unit * frameWidth, unit * frameHeight};
    if (options_.fullscreen)
        SDL_GetDisplayBounds(0, &place);

    // Asking for OpenGL now saves SDL from making the window twice.
    for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        // The second round acts only if the first was refused, and asks for a window without
        // OpenGL.
        if (!window_)
            window_.reset(SDL_CreateWindow(options_.title, place.x, place.y, place.w, place.h, flags | graphics));
    }
    // Without a window this fails as well, so the one check below covers both.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, options_.waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer_)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), smallestHeight / frameHeight * frameWidth, smallestHeight);
    SDL_ShowWindow(window_.get());
}

SDL_Rect Window::frameInPixels() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    // The full height, unless the width allows less: 1000 by 1000 pixels gives a frame of 600 by
    // 1000 at x = 200.
    const int fitted = std::min(height, width * frameHeight / frameWidth);
    // Rounded up to make good what the height lost: 500 by 1000 gives a height of 833, and 2499 /
    // 5 would leave a width of 499 where 500 fits.
    const int across = std::min(width, (fitted * frameWidth + frameHeight - 1) / frameHeight);
    return {(width - across) / 2, (height - fitted) / 2, across, fitted};
}

Size Window::frameSize() const
{
    return sizeOf(frameInPixels());
}

Point Window::toDesign(Point share, Size design) const
{
    const SDL_Rect frame = frameInPixels();
    // The margins are equal to within a pixel, so the frame and twice its offset give back the
    // window's size. Places in the margins are not clamped: in a window 1000 wide with its frame
    // from 200 to 800, share 0 lands a third of the design width left of the design space.
    const Point pixel{share.x * (frame.w + 2 * frame.x), share.y * (frame.h + 2 * frame.y)};
    return {(pixel.x - frame.x) / frame.w * design.width, (1 - (pixel.y - frame.y) / frame.h) * design.height};
}

std::shared_ptr<const Picture> Window::loadPicture(const fs::path& file)
{
    // The size alone is enough to return a picture at once; a file that yields none is decoded in
    // full here.
    if (const std::optional<Size> size = images::pngSize(file)) {
        auto picture = std::make_shared<TexturePicture>(file.filename(), *size, decoder_.start(file));
        arriving_.push_back(picture);
        return picture;
    }
    const std::optional<Bitmap> bitmap = images::load(file);
    return bitmap ? std::make_shared<TexturePicture>(file.filename(), *bitmap, 1, renderer()) : nullptr;
}

std::shared_ptr<const Picture> Window::renderText(std::string_view text, const TextStyle& style, const fs::path& font)
{
    const std::optional<Bitmap> bitmap = images::renderText(text, style, font);
    return bitmap ? std::make_shared<TexturePicture>(std::string(text), *bitmap, images::textDensity, renderer())
                  : nullptr;
}

std::vector<Geometry> Window::geometryOf(const Sheet& sheet, Size design, Size target)
{
    // Flips y as well as scaling: the design's height lands on row 0, and its 0 on the target's
    // last edge.
    const Transform screenToTarget =
        Transform::placing({0, target.height}, 0, {target.width / design.width, -target.height / design.height});
    std::vector<Geometry> all;
    all.reserve(sheet.quads.size());
    for (const Quad& quad : sheet.quads) {
        // The cast is unchecked, so every picture in a sheet must be one that this class made.
        const auto* picture = static_cast<const TexturePicture*>(quad.picture);
        // Must precede inked(), isOpaque() and texture(), which the upload sets.
        if (picture)
            picture->prepare(renderer(), log_);
        // Without a picture the source stands for its own ink, so nothing is clipped.
        const auto corners = cornersOf(quad, picture ? picture->inked() : quad.source, screenToTarget * quad.toScreen);
        const bool covers = quad.tint.alpha == 255 && (!picture || picture->isOpaque());
        if (corners)
            all.push_back(
                {picture ? picture->texture() : nullptr, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, *corners});
    }
    return all;
}

Texture Window::newTarget(Size size) const
{
    return Texture(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     static_cast<int>(size.width), static_cast<int>(size.height)));
}

bool Window::hurryPicturesOf(const Sheet& sheet)
{
    bool ready = true;
    for (const Quad& quad : sheet.quads) {
        const auto* picture = static_cast<const TexturePicture*>(quad.picture);
        // A picture drops its decoding once prepared. The loop goes on after the first that is not
        // ready, so that all of them are hurried.
        if (picture && picture->decoding()) {
            decoder_.hurry(picture->decoding());
            ready = false;
        }
    }
    return ready;
}

void Window::prepareSomePictures()
{
    double pixels = 0;
    std::erase_if(arriving_, [&](const std::weak_ptr<const TexturePicture>& next) {
        const std::shared_ptr<const TexturePicture> picture = next.lock();
        // The budget is checked before each picture, not after: one of 1000 by 400 still goes
        // through, and the next waits for another frame. Unfinished decodings are passed over, so
        // they hold up nothing.
        if (picture && picture->decoding() && picture->decoding()->isDone() && pixels < pixelsAheadPerFrame) {
            picture->prepare(renderer(), log_);
            pixels += picture->inked().width * picture->inked().height;
        }
        // Forgets pictures that are gone or that have been prepared, whether here or by being
        // drawn.
        return !picture || !picture->decoding();
    });
}

void Window::prepare(const Frame& frame)
{
    // All are queued before the first is waited for, so the workers can decode some while this
    // thread is busy with others.
    for (const Sheet& sheet : frame.sheets)
        hurryPicturesOf(sheet);
    for (const Sheet& sheet : frame.sheets) {
        for (const Quad& quad : sheet.quads) {
            if (quad.picture)
                static_cast<const TexturePicture*>(quad.picture)->prepare(renderer(), log_);
        }
    }
}

void Window::draw(const Frame& frame, const SDL_Rect& area)
{
    // Clearing ignores the viewport, so the margins around the frame turn black too. The viewport
    // then moves the origin to the frame's corner and clips to it.
    clear(renderer());
    SDL_RenderSetViewport(renderer(), &area);
    for (const Sheet& sheet : frame.sheets) {
        // Hurrying stands first so that it happens at any opacity. From 32 of 255 on, the sheet is
        // drawn even if that means waiting for its pictures.
        if (!hurryPicturesOf(sheet) && sheet.opacity < tooFaintToMiss)
            continue;
        if (sheet.opacity < 255) {
            drawApart(sheet, frame.size, area);
            continue;
        }
        for (const Geometry& geometry : geometryOf(sheet, frame.size, sizeOf(area)))
            geometry.draw(renderer());
    }
}

// Fading each quad by itself would let overlapping ones show through each other: two at half
// opacity would cover three quarters, not half.
void Window::drawApart(const Sheet& sheet, Size design, const SDL_Rect& area)
{
    SDL_Rect held{};
    // A new texture is needed when the area changes, as when the window is resized.
    if (!fadingSheet_ || SDL_QueryTexture(fadingSheet_.get(), nullptr, nullptr, &held.w, &held.h) != 0 ||
        sizeOf(held) != sizeOf(area)) {
        const Stopwatch stopwatch;
        fadingSheet_ = newTarget(sizeOf(area));
        log_.prepared("the sheet of a fading scene", stopwatch.elapsed());
    }

    // Not always the window: save() draws into a texture of its own, to which the sheet must
    // return.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer());
    SDL_SetRenderTarget(renderer(), fadingSheet_.get());
    // Opaque black, so the empty parts of the sheet fade over what lies beneath as well.
    clear(renderer());
    for (const Geometry& geometry : geometryOf(sheet, design, sizeOf(area)))
        geometry.draw(renderer());

    SDL_SetRenderTarget(renderer(), target);
    // Changing the target changes the viewport, so it is set again.
    SDL_RenderSetViewport(renderer(), &area);
    SDL_SetTextureBlendMode(fadingSheet_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(fadingSheet_.get(), static_cast<Uint8>(sheet.opacity));
    SDL_RenderCopy(renderer(), fadingSheet_.get(), nullptr, nullptr);
}

// A software renderer compiles code for each kind of quad when it first draws one, which takes longer than a frame.
// A kind is a target (the window or a fading sheet), a blending, and a texture: none, or one whose width and height
// each are a power of two or not. Drawing one of each while the first frame is up spares the frames of play, such as
// the first in which a scene fades in with pictures of a new shape.
void Window::drawEveryKindOfQuad()
{
    const auto texture = [this](int width, int height) {
        return Texture(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    };
    // In order: no texture, neither side a power of two, only the width, only the height, and
    // both.
    const std::array<Texture, 5> textures{Texture(), texture(3, 3), texture(2, 3), texture(3, 2), texture(2, 2)};
    const Texture sheet = newTarget({1, 1});

    // The quads have no area, so nothing is drawn.
    for (SDL_Texture* target : {static_cast<SDL_Texture*>(nullptr), sheet.get()}) {
        SDL_SetRenderTarget(renderer(), target);
        for (const Texture& picture : textures) {
            for (const SDL_BlendMode blending : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND})
                Geometry{picture.get(), blending, {}}.draw(renderer());
        }
    }
    SDL_SetRenderTarget(renderer(), nullptr);
    // SDL queues its drawing; this has it carried out now and not with the next frame.
    SDL_RenderFlush(renderer());
}

void Window::present(const Frame& frame)
{
    // Holds for a frame without sheets too, so the texture goes as soon as nothing fades.
    if (std::ranges::all_of(frame.sheets, [](const Sheet& sheet) { return sheet.opacity == 255; }))
        fadingSheet_.reset();
    if (!frame.changingScene)
        prepareSomePictures();
    draw(frame, frameInPixels());
    SDL_RenderPresent(renderer());
    // Comes after presenting, so the first frame is already up during the delay.
    if (!everyKindDrawn_) {
        drawEveryKindOfQuad();
        everyKindDrawn_ = true;
    }
}

bool Window::save(const Frame& frame, Size pixels, const fs::path& file)
{
    Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Texture target = newTarget(pixels);
    if (!target || SDL_SetRenderTarget(renderer(), target.get()) != 0)
        return false;
    draw(frame, {0, 0, bitmap.width, bitmap.height});
    // Reads from the current target, so the window becomes the target again only afterwards.
    const int failed = SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                                            bitmap.width * bytesPerPixel);
    SDL_SetRenderTarget(renderer(), nullptr);
    return !failed && images::savePng(bitmap, file);
}

} // namespace sdl
