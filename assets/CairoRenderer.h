// An offscreen renderer that draws the engine's frames with cairo into a pixel buffer (screenshots and
// benchmarks without a window or SDL).
#pragma once
#include <cairo.h>

#include <map>
#include <vector>

#include "engine/Renderer.h"

class CairoRenderer : public engine::Renderer {
public:
    CairoRenderer(int width, int height);
    ~CairoRenderer() override;
    CairoRenderer(const CairoRenderer&) = delete;
    CairoRenderer& operator=(const CairoRenderer&) = delete;

    Vec2 OutputSize() const override { return {static_cast<float>(width), static_cast<float>(height)}; }
    void BeginFrame(engine::Color clear) override;
    void DrawTexture(engine::TextureId texture, const engine::Rect& source, const engine::Rect& destination,
                     float angle, engine::Color tint, bool flipX = false) override;
    void FillRect(const engine::Rect& destination, engine::Color color) override;
    void DrawText(std::string_view text, Vec2 anchor, float pixelSize, engine::Color color, engine::TextAlign align,
                  bool bold) override;
    Vec2 MeasureText(std::string_view text, float pixelSize, bool bold) override;
    void SetClip(const engine::Rect* clip) override;
    void EndFrame() override;
    bool KeepsLayers() const override { return keepLayers; }
    bool BeginLayer(std::uint64_t key) override;
    void EndLayer() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    bool SavePng(const std::filesystem::path& file) override;

    // Area-averaged filtering when part of a picture is drawn below half its size (whole pictures come from
    // halved copies then); bilinear otherwise, many times faster.
    bool smoothDownscale = true;

    // Whether the frame's opening part is kept as one picture (see engine::Renderer::BeginLayer).
    bool keepLayers = true;

    // Textures drawn in the last frame.
    int DrawCalls() const { return drawCalls; }

private:
    cairo_surface_t* SurfaceOf(engine::TextureId texture);

    struct Cached {
        std::uint32_t revision = 0;
        cairo_surface_t* surface = nullptr;
        // Copies of half the size of the one before, made when a frame draws the picture that small.
        std::vector<cairo_surface_t*> halves;
    };
    // The copy to draw a whole picture from at a scale below one half: the smallest one still at least as large
    // as the destination, so filtering only ever shrinks it less than twofold.
    cairo_surface_t* ScaledFor(Cached& cached, double scale, int& level);
    void PaintLayer();

    int width;
    int height;
    // The kept layer, what it shows, and the output's context while the layer is drawn into.
    cairo_surface_t* layer = nullptr;
    std::uint64_t layerKey = 0;
    bool layerKept = false;
    cairo_t* outer = nullptr;
    engine::Color clearColor{};
    int drawCalls = 0;
    cairo_surface_t* target = nullptr;
    cairo_t* cr = nullptr;
    std::map<engine::TextureId, Cached> textures;
};
