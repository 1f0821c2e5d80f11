// A renderer that keeps a frame's draw calls instead of drawing them, with a hash of everything that
// decides the frame's pixels, so that an unchanged frame can be recognised and skipped (see Redraw.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class FrameRecorder : public Renderer {
public:
    // Text is measured by the real renderer (line breaks depend on it).
    explicit FrameRecorder(Renderer& target) : target(target) {}

    Vec2 OutputSize() const override { return target.OutputSize(); }
    void BeginFrame(Color clear) override;
    void DrawTexture(TextureId texture, const Rect& source, const Rect& destination, float angle, Color tint,
                     bool flipX = false) override;
    void FillRect(const Rect& destination, Color color) override;
    void DrawText(std::string_view text, Vec2 anchor, float pixelSize, Color color, TextAlign align,
                  bool bold) override;
    Vec2 MeasureText(std::string_view text, float pixelSize, bool bold) override {
        return target.MeasureText(text, pixelSize, bold);
    }
    void SetClip(const Rect* clip) override;
    void EndFrame() override {}
    bool KeepsLayers() const override { return target.KeepsLayers(); }
    bool BeginLayer(std::uint64_t key) override;
    void EndLayer() override;
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    bool SavePng(const std::filesystem::path&) override { return false; }

    // The hash of the recorded frame: output size, clear colour, every call with its arguments in order,
    // and each drawn texture's revision.
    std::uint64_t Hash() const { return hash; }
    std::size_t CallCount() const { return calls.size(); }
    // Draws the recorded frame into the real renderer (BeginFrame ... EndFrame).
    void Replay();
    // Draws the recorded calls (not the frame's clear) into a renderer.
    void ReplayCalls(Renderer& into) const;

private:
    enum class Kind : std::uint8_t { Texture, Fill, Text, Clip, Layer, LayerEnd };
    struct Call {
        Kind kind;
        TextureId texture = 0;
        Rect source{};
        Rect destination{};
        float angle = 0.0f;
        Color color{};
        bool flipX = false; // texture: mirrored; text: bold; clip: set (else lifted)
        float pixelSize = 0.0f;
        TextAlign align = TextAlign::Left;
        std::size_t text = 0;  // index into texts; layer: the index of its end
        std::uint64_t key = 0; // layer
    };
    void Mix(const void* data, std::size_t size);
    template <class T>
    void Mix(const T& value) {
        Mix(&value, sizeof value);
    }

    Renderer& target;
    Color clear{};
    std::vector<Call> calls;
    std::vector<std::string> texts;
    std::uint64_t hash = 0;
    std::size_t layerOpen = static_cast<std::size_t>(-1);
};

} // namespace engine
