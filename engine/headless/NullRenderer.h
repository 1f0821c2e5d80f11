// A renderer that draws nothing and keeps no pixels; counts what it was asked to draw (for tests).
#pragma once
#include "engine/Renderer.h"

namespace engine::headless {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Vec2 size = {540, 960}) : size(size) {}

    Vec2 OutputSize() const override { return size; }
    void BeginFrame(Color) override {
        ++frames;
        quads = 0;
        texts = 0;
        clipped = false;
    }
    void DrawTexture(TextureId, const Rect&, const Rect&, float, Color, bool) override { ++quads; }
    void FillRect(const Rect&, Color) override { ++quads; }
    void DrawText(std::string_view, Vec2, float, Color, TextAlign, bool) override { ++texts; }
    // Roughly DejaVu Sans: 0.6 em per character (0.65 bold), 1.2 em per line.
    Vec2 MeasureText(std::string_view text, float pixelSize, bool bold) override {
        return {static_cast<float>(text.size()) * pixelSize * (bold ? 0.65f : 0.6f), pixelSize * 1.2f};
    }
    void SetClip(const Rect* clip) override {
        clipped = clip != nullptr;
        if (clip) lastClip = *clip;
    }
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    bool SavePng(const std::filesystem::path&) override { return false; }

    int frames = 0;
    int quads = 0; // in the last frame
    int texts = 0; // in the last frame
    bool clipped = false;
    Rect lastClip{};

private:
    Vec2 size;
};

} // namespace engine::headless
