/*
 * Draws textures, rectangles and text through SDL and keeps the results of its slow steps:
 * uploaded pictures, shrunk copies, rendered strings, opened fonts and one layer of the output's
 * size. BeginFrame only notes the clear colour; the first drawing or the end of the frame carries
 * out the clear, unless a layer covers the output first. When BeginLayer returns true, the caller
 * draws the contents and closes with EndLayer. The frame counter decides when a shrunk copy is
 * worth making and which cached texts are stale.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/ImageScale.h"

#include "engine/Log.h"
#include "engine/sdl/SdlBackend.h"

namespace engine::sdl {

namespace {
SDL_FRect ToSdl(const Rect& r) { return SDL_FRect{r.x, r.y, r.width, r.height}; }
// Gives each colour its own number for the text cache key: red 255, green 128, blue 0, alpha 255
// becomes 0xFF8000FF.
std::uint32_t Pack(Color c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}
} // namespace

// Blending is set once here so that FillRect honours the alpha of its colour. If SDL cannot
// describe the renderer, it counts as not software and no shrunk copies are made.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : renderer(renderer), surface(surface) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (!TTF_WasInit()) TTF_Init();
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, up] : textures) SDL_DestroyTexture(up.texture);
    for (auto& [id, copy] : shrunk)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    for (auto& [key, t] : texts) SDL_DestroyTexture(t.texture);
    if (layer) SDL_DestroyTexture(layer);
    for (auto& [size, font] : fonts)
        if (font) TTF_CloseFont(font);
    // The textures above belong to this renderer, so they go before it. The surface goes last,
    // since a software renderer draws into it.
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::BeginFrame(Color clear) {
    ++frame;
    clearColor = clear;
    // A layer left open by the last frame is closed first, so that this frame's drawing goes to
    // the output and not into the layer.
    if (drawingLayer) EndLayer();
    SDL_RenderSetClipRect(renderer, nullptr);
    clearPending = true;
}

// Called first by whatever draws or reads pixels. SDL_RenderClear ignores the clip rectangle, so a
// clip set before the first drawing does not limit the clear.
void SdlRenderer::ClearIfPending() {
    if (!clearPending) return;
    clearPending = false;
    SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer);
}

// Returns the driver's copy of a picture, sending the pixels again only when the revision has
// changed. Null means there is nothing to draw: revision 0, no pixels, or no texture to be had.
SDL_Texture* SdlRenderer::Upload(TextureId id) {
    const std::uint32_t revision = Texture::Revision(id);
    if (revision == 0) return nullptr;
    if (auto found = textures.find(id);
        found != textures.end() && found->second.texture && found->second.revision == revision)
        return found->second.texture;
    const auto* pixels = Texture::Pixels(id);
    if (!pixels) return nullptr;
    Uploaded& up = textures[id];
    const int w = Texture::Width(id);
    const int h = Texture::Height(id);
    // The texture is made only once; a later revision overwrites its pixels in place.
    if (!up.texture) {
        up.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!up.texture) {
            // The entry goes too, so the next draw starts afresh.
            textures.erase(id);
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(up.texture, nullptr, pixels->data(), w * 4);
    up.revision = revision;
    // The driver holds the picture now; a lazy texture can make its pixels again if ever needed.
    Texture::ReleasePixels(id);
    return up.texture;
}

// Returns a copy scaled to width by height, or null when the caller should scale the full texture
// itself. There is one copy per picture, so a new size replaces the old one, and the pointer's
// contents hold only until the next call for that picture.
const SdlRenderer::Shrunk* SdlRenderer::ShrunkCopy(TextureId id, int width, int height) {
    Shrunk& copy = shrunk[id];
    const std::uint32_t revision = Texture::Revision(id);
    // Revision 0 marks an entry that holds no copy yet; Upload has already turned away pictures
    // whose own revision is 0.
    const bool sameSize = copy.width == width && copy.height == height && copy.revision != 0;
    if (sameSize && copy.revision == revision) return copy.texture ? &copy : nullptr;
    // A new size is used shrunk on the fly until it is asked for again in a later frame; a new picture at
    // the same size (a moving picture's next step) gets its copy at once.
    const bool sizeHeld = copy.askedWidth == width && copy.askedHeight == height && copy.askedFrame < frame;
    // Asked for 100x50 in frame 10, the size is only noted; asked again in frame 11, it gets its
    // copy. If frame 11 asks for 104x52 instead, the wait starts over. A second request within
    // frame 10 still waits.
    if (!sameSize && !sizeHeld) {
        if (copy.askedWidth != width || copy.askedHeight != height) {
            copy.askedWidth = width;
            copy.askedHeight = height;
            copy.askedFrame = frame;
        }
        return nullptr;
    }
    const std::vector<std::uint8_t>* pixels = Texture::Pixels(id);
    if (!pixels) return nullptr;
    const std::vector<std::uint8_t> small =
        ShrinkImage(*pixels, Texture::Width(id), Texture::Height(id), width, height);
    Texture::ReleasePixels(id);
    // Rows and columns at the sides that are clear to the eye (the shallows fade out over their cell) are left
    // out: drawing them costs as much as any.
    constexpr std::uint8_t NearlyClear = 4;
    // The bounds start inside out, so the first visible pixel sets all four, and x1 stays -1 if
    // there is none. With columns 10 to 89 visible, the kept width is 89 - 10 + 1 = 80.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (small[(static_cast<std::size_t>(y) * width + x) * 4 + 3] > NearlyClear) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    copy.texture = nullptr;
    copy.width = width;
    copy.height = height;
    copy.revision = revision;
    copy.kept = SDL_Rect{0, 0, 0, 0};
    if (x1 < 0) return &copy; // nothing to draw
    copy.kept = SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    copy.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, copy.kept.w, copy.kept.h);
    if (!copy.texture) {
        // With revision 0 the entry no longer passes for a copy of this size, so a later request
        // tries again.
        copy.revision = 0;
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    // Starts at the first kept pixel but steps by the full row, which skips the trimmed columns.
    // At width 100 with x0 = 10 and y0 = 5, that is byte (5 * 100 + 10) * 4 = 2040 and a step of
    // 400.
    SDL_UpdateTexture(copy.texture, nullptr, &small[(static_cast<std::size_t>(y0) * width + x0) * 4], width * 4);
    return &copy;
}

void SdlRenderer::DrawTexture(TextureId id, const Rect& source, const Rect& destination, float angle, Color tint,
                              bool flipX) {
    ClearIfPending();
    SDL_Texture* texture = Upload(id);
    if (!texture) return;
    // The copy holds the whole picture, upright and unflipped, so only such draws can use it. Both
    // sides must shrink enough: a picture 400 wide qualifies at 300 (1200 <= 1200) but not at 301.
    if (software && shrunkCopies && angle == 0.0f && !flipX && source.x == 0.0f && source.y == 0.0f) {
        const int w = Texture::Width(id);
        const int h = Texture::Height(id);
        const int dw = static_cast<int>(std::lround(destination.width));
        const int dh = static_cast<int>(std::lround(destination.height));
        // Whole pictures drawn at three quarters of their size or less.
        if (source.width == static_cast<float>(w) && source.height == static_cast<float>(h) && dw > 0 && dh > 0 &&
            dw * 4 <= w * 3 && dh * 4 <= h * 3)
            if (const Shrunk* small = ShrunkCopy(id, dw, dh)) {
                if (!small->texture) return; // fully transparent
                SDL_SetTextureColorMod(small->texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(small->texture, tint.a);
                // The copy lacks its clear margins, so it is moved by their size to land where the
                // full picture would.
                const SDL_Rect dst{static_cast<int>(std::lround(destination.x)) + small->kept.x,
                                   static_cast<int>(std::lround(destination.y)) + small->kept.y, small->kept.w,
                                   small->kept.h};
                SDL_RenderCopy(renderer, small->texture, nullptr, &dst);
                return;
            }
    }
    // SDL keeps these on the texture between draws, so they are set each time, or the last tint
    // would carry over.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                       static_cast<int>(source.height)};
    const SDL_FRect dst = ToSdl(destination);
    SDL_RenderCopyExF(renderer, texture, &src, &dst, static_cast<double>(angle), nullptr,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool SdlRenderer::KeepsLayers() const { return SDL_RenderTargetSupported(renderer) == SDL_TRUE; }

// Returns false when the layer kept under this key has been put on the output and the caller has
// nothing to draw. The key must stand for all that the layer shows, the clear colour included,
// since a change in anything else does not cause a redraw.
bool SdlRenderer::BeginLayer(std::uint64_t key) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (layer && (w != layerWidth || h != layerHeight)) {
        SDL_DestroyTexture(layer);
        layer = nullptr;
        layerKept = false;
    }
    if (layer && layerKept && key == layerKey) {
        clearPending = false;
        DrawKeptLayer();
        return false;
    }
    if (!layer) {
        // The output's own format, so that putting the layer on it is a plain copy.
        const Uint32 format = surface ? surface->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888};
        layer = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!layer) return true; // drawn straight onto the output, as without layers
        layerWidth = w;
        layerHeight = h;
    }
    // The layer's state changes only once the switch has worked. On failure the caller draws onto
    // the output, the pending clear still happens and EndLayer does nothing.
    if (SDL_SetRenderTarget(renderer, layer) != 0) return true;
    clearPending = false; // the layer covers the output
    drawingLayer = true;
    // Stays false until EndLayer, so a half-drawn layer is not taken for a finished one.
    layerKept = false;
    layerKey = key;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer);
    return true;
}

void SdlRenderer::EndLayer() {
    if (!drawingLayer) return;
    drawingLayer = false;
    // The target must be the output again before the copy, as a texture cannot be drawn onto
    // itself.
    SDL_SetRenderTarget(renderer, nullptr);
    layerKept = true;
    DrawKeptLayer();
}

// Replaces the output's pixels instead of blending with them, so a layer belongs before the
// frame's other drawings.
void SdlRenderer::DrawKeptLayer() {
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, layer, nullptr, nullptr);
}

void SdlRenderer::FillRect(const Rect& destination, Color color) {
    ClearIfPending();
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    const SDL_FRect r = ToSdl(destination);
    SDL_RenderFillRectF(renderer, &r);
}

// A failed open is stored as null and found like any other entry, so a missing file is not tried
// again for that size and face.
TTF_Font* SdlRenderer::Font(int pixelSize, bool bold) {
    const auto found = fonts.find({pixelSize, bold});
    if (found != fonts.end()) return found->second;
    const std::filesystem::path file = bold ? BoldFontPath() : FontPath();
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && bold) font = Font(pixelSize, false); // no bold face: the regular one
    if (!font && !fontMissingReported) {
        fontMissingReported = true;
        Log::PrintError("(SdlRenderer.Font) No font at {0}: {1}", file.string(), TTF_GetError());
    }
    fonts[{pixelSize, bold}] = font;
    return font;
}

void SdlRenderer::SetClip(const Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // Sizes are rounded first, so a clip 0.4 wide becomes 0 and hides everything; negative sizes
    // do the same.
    const SDL_Rect r{static_cast<int>(std::lround(clip->x)), static_cast<int>(std::lround(clip->y)),
                     std::max(0, static_cast<int>(std::lround(clip->width))),
                     std::max(0, static_cast<int>(std::lround(clip->height)))};
    // An empty clip rectangle means "no clip" to SDL: clip to a pixel outside the output instead.
    const SDL_Rect outside{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer, r.w > 0 && r.h > 0 ? &r : &outside);
}

Vec2 SdlRenderer::MeasureText(std::string_view text, float pixelSize, bool bold) {
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    TTF_Font* font = Font(size, bold);
    // Without a font the size is estimated from the byte count: 5 bytes at size 20 give 60 by 24.
    if (!font) return {static_cast<float>(text.size()) * pixelSize * 0.6f, pixelSize * 1.2f};
    int w = 0;
    int h = 0;
    // A string_view need not end in a null, which SDL_ttf requires.
    const std::string owned(text);
    TTF_SizeUTF8(font, owned.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(font))};
}

void SdlRenderer::DrawText(std::string_view text, Vec2 anchor, float pixelSize, Color color, TextAlign align,
                           bool bold) {
    ClearIfPending();
    if (text.empty()) return;
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    // The glyphs are rendered in their final colour, so colour and alpha are part of the key; a
    // fading text makes a new texture for each step.
    auto key = std::make_tuple(std::string(text), size, Pack(color), bold);
    auto found = texts.find(key);
    if (found == texts.end()) {
        TTF_Font* font = Font(size, bold);
        if (!font) return;
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{color.r, color.g, color.b, color.a});
        if (!rendered) return;
        CachedText cached;
        cached.texture = SDL_CreateTextureFromSurface(renderer, rendered);
        cached.width = rendered->w;
        cached.height = rendered->h;
        SDL_FreeSurface(rendered);
        if (!cached.texture) return;
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        found = texts.emplace(std::move(key), cached).first;
    }
    found->second.lastFrame = frame;
    float x = anchor.x;
    if (align == TextAlign::Center) x -= static_cast<float>(found->second.width) * 0.5f;
    if (align == TextAlign::Right) x -= static_cast<float>(found->second.width);
    // Whole pixels keep the glyphs sharp. Centred on 100, a text 41 wide starts at 79.5, which
    // rounds to 80.
    const SDL_FRect dst{std::round(x), std::round(anchor.y), static_cast<float>(found->second.width),
                        static_cast<float>(found->second.height)};
    SDL_RenderCopyF(renderer, found->second.texture, nullptr, &dst);
}

void SdlRenderer::DropUnusedText() {
    // Texts not drawn for a second go, so changing texts do not pile up.
    for (auto it = texts.begin(); it != texts.end();) {
        // Checked every 60 frames, a text lasts 61 to 120 frames after its last use: drawn in
        // frame 60 it survives the check at 120 (60 is not over 60) and goes at 180.
        if (frame - it->second.lastFrame > 60) {
            SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::EndFrame() {
    ClearIfPending();
    if (frame % 60 == 0) DropUnusedText();
    if (!captureFile.empty()) {
        const std::filesystem::path file = std::move(captureFile);
        // Emptied before saving, so one request gives one try, even if it fails.
        captureFile.clear();
        if (SavePng(file))
            Log::Print("(SdlRenderer.Capture) Wrote {0}", file.string());
        else
            Log::PrintError("(SdlRenderer.Capture) Could not write {0}", file.string());
    }
    SDL_RenderPresent(renderer);
}

bool SdlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    ClearIfPending();
    SDL_GetRendererOutputSize(renderer, &width, &height);
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

bool SdlRenderer::SavePng(const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgba;
    int w = 0;
    int h = 0;
    if (!ReadPixels(rgba, w, h)) return false;
    // The surface borrows the memory of rgba, which must outlive it; freeing the surface leaves
    // the pixels alone.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!image) return false;
    const bool ok = IMG_SavePNG(image, file.c_str()) == 0;
    SDL_FreeSurface(image);
    return ok;
}

} // namespace engine::sdl
