// The Renderer over WebGL (2 where the browser has it, else 1): batched textured quads, with text drawn
// from a baked glyph atlas, since the browser build has no font library.
#pragma once
#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/GlyphAtlas.h"
#include "engine/Renderer.h"

namespace engine::web {

class WebGlRenderer : public Renderer {
public:
    // Over the current WebGL context; `webgl2` allows mipmaps of pictures of any size. Text in the bold face
    // falls back to the regular one when the bold atlas is empty.
    WebGlRenderer(bool webgl2, GlyphAtlas regular, GlyphAtlas bold);
    ~WebGlRenderer() override;
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    void SetOutputSize(int width, int height);

    Vec2 OutputSize() const override { return {static_cast<float>(width), static_cast<float>(height)}; }
    void BeginFrame(Color clear) override;
    void DrawTexture(TextureId texture, const Rect& source, const Rect& destination, float angle, Color tint,
                     bool flipX) override;
    void FillRect(const Rect& destination, Color color) override;
    void DrawText(std::string_view text, Vec2 anchor, float pixelSize, Color color, TextAlign align,
                  bool bold) override;
    Vec2 MeasureText(std::string_view text, float pixelSize, bool bold) override;
    void SetClip(const Rect* clip) override;
    void EndFrame() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    bool SavePng(const std::filesystem::path& file) override;

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    struct Uploaded {
        GLuint texture = 0;
        std::uint32_t revision = 0;
        int width = 0;
        int height = 0;
    };
    struct Face {
        GlyphAtlas atlas;
        GLuint texture = 0;
    };
    const Face& FaceOf(bool bold) const { return bold && bolds.texture ? bolds : regular; }
    GLuint Upload(TextureId id, int& w, int& h);
    GLuint MakeTexture(const std::uint8_t* premultiplied, int w, int h, bool mipmaps);
    // Four corners, clockwise from the top-left, in output pixels; uv of the same corners.
    void Quad(GLuint texture, const Vec2 (&corners)[4], float u0, float v0, float u1, float v1, Color tint);
    void Flush();
    void DropDestroyedTextures();

    bool webgl2;
    Face regular;
    Face bolds;
    int width = 1;
    int height = 1;
    GLuint program = 0;
    GLuint buffer = 0;
    GLint screenUniform = -1;
    GLuint white = 0;
    GLuint batchTexture = 0;
    std::vector<Vertex> batch;
    std::unordered_map<TextureId, Uploaded> textures;
    std::uint64_t frame = 0;
};

} // namespace engine::web
