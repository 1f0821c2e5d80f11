// A renderer that draws nothing and keeps no pixels; counts what it was asked to draw (for tests).
#pragma once
#include "engine/Renderer.h"

namespace engine::headless {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Vec2 size = {540, 960}) : size(size) {}

    Vec2 OutputSize() const override { return size; }
    void BeginFrame(Color) override { ++frames; quads = 0; texts = 0; }
    void DrawTexture(TextureId, const Rect&, const Rect&, float, Color, bool) override { ++quads; }
    void FillRect(const Rect&, Color) override { ++quads; }
    void DrawText(std::string_view, Vec2, float, Color, TextAlign) override { ++texts; }
    // Roughly DejaVu Sans: 0.6 em per character, 1.2 em per line.
    Vec2 MeasureText(std::string_view text, float pixelSize) override {
        return {static_cast<float>(text.size()) * pixelSize * 0.6f, pixelSize * 1.2f};
    }
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    bool SavePng(const std::filesystem::path&) override { return false; }

    int frames = 0;
    int quads = 0; // in the last frame
    int texts = 0; // in the last frame

private:
    Vec2 size;
};

} // namespace engine::headless
