/*
 * Draws pictures, filled rectangles and text as textured quads through one shader program and one
 * vertex buffer. Every draw call ends in Quad, which gathers vertices while the texture stays the
 * same; Flush sends them when the texture changes, the batch is full, the clip changes, pixels are
 * read or the frame ends. Pictures are premultiplied and uploaded when first drawn, then kept by
 * id and revision. Positions are output pixels from the top-left corner, y down. The GL context
 * must be current from construction on, and drawing belongs between BeginFrame and EndFrame.
 */
#include "engine/web/WebGlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine::web {

namespace {

// Gives 16384 vertices, the highest index being 16383, which fits the 16-bit indices. The vertex
// buffer, the index list and the check in Quad all depend on this one limit.
constexpr int MaxQuads = 4096;

// Turns pixels into clip space and flips y: on an 800 by 600 output, (0, 0) becomes (-1, 1) and
// (800, 600) becomes (1, -1).
const char* const VertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    // The tint, premultiplied like the textures.
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Texture and tint are both premultiplied, so their product is too, as the blend function expects.
const char* const FragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(uTexture, vUv) * vColor; }
)";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::PrintError("(WebGlRenderer.Compile) Shader failed: {0}", log);
    }
    return shader;
}

// A power of two has a single bit set, which v - 1 clears: 64 & 63 is 0, while 96 & 95 leaves 64.
bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

} // namespace

WebGlRenderer::WebGlRenderer(bool webgl2, GlyphAtlas regularAtlas, GlyphAtlas boldAtlas) : webgl2(webgl2) {
    program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    // Attribute locations take effect only at linking, so they are bound first; the vertex
    // pointers below use the same numbers.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    glUseProgram(program);
    screenUniform = glGetUniformLocation(program, "uScreen");
    // Texture unit 0, the one Flush activates. Setting a uniform needs the program linked and in
    // use.
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);

    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Storage for a full batch is allocated once; Flush then overwrites only the front part it
    // needs.
    glBufferData(GL_ARRAY_BUFFER, MaxQuads * 4 * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
    std::vector<std::uint16_t> indices;
    indices.reserve(MaxQuads * 6);
    // Two triangles per quad sharing the diagonal from corner 0 to corner 2; quad 1 gets 4, 5, 6,
    // 4, 6, 7. The indices never change, so they are uploaded once.
    for (int q = 0; q < MaxQuads; ++q)
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(q * 4 + i));
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Offsets in bytes: two floats of position, two of texture coordinates, then four colour bytes
    // that GL scales to 0..1. They must follow the layout of Vertex, and they refer to the buffer
    // bound at this moment.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // premultiplied alpha
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    // Lets FillRect use the same shader as pictures: white times the tint is the tint.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    white = MakeTexture(whitePixel, 1, 1, false);
    // The glyph images as premultiplied white: colour and coverage both from the glyph's alpha.
    for (auto [face, atlas] : {std::pair{&regular, &regularAtlas}, std::pair{&bolds, &boldAtlas}}) {
        face->atlas = std::move(*atlas);
        const GlyphAtlas& a = face->atlas;
        // An empty atlas gets no texture; DrawText returns early for a face without one.
        if (a.imageWidth <= 0 || a.imageHeight <= 0) continue;
        std::vector<std::uint8_t> rgba(a.alpha.size() * 4);
        for (std::size_t i = 0; i < a.alpha.size(); ++i) std::fill_n(&rgba[i * 4], 4, a.alpha[i]);
        face->texture = MakeTexture(rgba.data(), a.imageWidth, a.imageHeight, true);
    }
    batch.reserve(MaxQuads * 4);
}

// Needs the context still current. GL ignores the name 0, so textures that were never made need no
// check.
WebGlRenderer::~WebGlRenderer() {
    for (auto& [id, up] : textures) glDeleteTextures(1, &up.texture);
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &regular.texture);
    glDeleteTextures(1, &bolds.texture);
    glDeleteBuffers(1, &buffer);
    glDeleteProgram(program);
}

void WebGlRenderer::SetOutputSize(int w, int h) {
    // At least one pixel, because the vertex shader divides by the size. The viewport and the
    // shader's uniform follow at the next BeginFrame.
    width = std::max(1, w);
    height = std::max(1, h);
}

// Leaves the new texture bound and forgets the batch's texture, so a caller must flush waiting
// quads first or they would be drawn without theirs.
GLuint WebGlRenderer::MakeTexture(const std::uint8_t* premultiplied, int w, int h, bool mipmaps) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied);
    // WebGL 1 has mipmaps only for power-of-two sizes; pictures drawn far smaller than their pixels need
    // them.
    const bool mip = mipmaps && (webgl2 || (PowerOfTwo(w) && PowerOfTwo(h)));
    if (mip) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // WebGL 1 can sample sizes that are not powers of two only with clamped edges and no mipmaps.
    // Clamping also keeps the opposite edge from bleeding in when filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    batchTexture = 0; // the binding changed under the batch
    return texture;
}

// Returns the GL texture for an id, uploading it when there is none yet or the revision has moved
// on. On 0 the caller must draw nothing; w and h are then left as they were.
GLuint WebGlRenderer::Upload(TextureId id, int& w, int& h) {
    const std::uint32_t revision = Texture::Revision(id);
    if (revision == 0) return 0;
    Uploaded& up = textures[id];
    if (!up.texture || up.revision != revision) {
        const auto* pixels = Texture::Pixels(id);
        if (!pixels) return 0;
        // Waiting quads may still use the old texture, which is deleted below, and MakeTexture
        // resets the batch's texture.
        Flush();
        up.width = Texture::Width(id);
        up.height = Texture::Height(id);
        std::vector<std::uint8_t> premultiplied(pixels->size());
        // Adding 127 rounds to the nearest value: a channel of 201 at alpha 128 gives 25855 / 255
        // = 101, where plain division would give 100.
        for (std::size_t i = 0; i + 3 < pixels->size(); i += 4) {
            const unsigned a = (*pixels)[i + 3];
            for (std::size_t c = 0; c < 3; ++c)
                premultiplied[i + c] = static_cast<std::uint8_t>(((*pixels)[i + c] * a + 127) / 255);
            premultiplied[i + 3] = static_cast<std::uint8_t>(a);
        }
        if (up.texture) glDeleteTextures(1, &up.texture);
        up.texture = MakeTexture(premultiplied.data(), up.width, up.height, true);
        up.revision = revision;
        // The GPU holds the picture now; a lazy texture can make its pixels again if ever needed.
        Texture::ReleasePixels(id);
    }
    w = up.width;
    h = up.height;
    return up.texture;
}

void WebGlRenderer::BeginFrame(Color clear) {
    ++frame;
    glViewport(0, 0, width, height);
    glUseProgram(program);
    glUniform2f(screenUniform, static_cast<float>(width), static_cast<float>(height));
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    // Clearing obeys the scissor, so a clip left from the last frame would limit it to that
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    batch.clear();
    batchTexture = 0;
}

// Corners run top-left, top-right, bottom-right, bottom-left before any rotation; the texture
// coordinates below and the index pattern rely on that order.
void WebGlRenderer::Quad(GLuint texture, const Vec2 (&corners)[4], float u0, float v0, float u1, float v1, Color tint) {
    if (texture != batchTexture || batch.size() + 4 > MaxQuads * 4) {
        // Flushed before the new texture is stored, since Flush binds whatever batchTexture holds.
        Flush();
        batchTexture = texture;
    }
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        batch.push_back({corners[i].x, corners[i].y, us[i], vs[i], tint.r, tint.g, tint.b, tint.a});
}

void WebGlRenderer::Flush() {
    if (batch.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batch.size() * sizeof(Vertex)), batch.data());
    // Four vertices become six indices: three quads are 12 vertices and 18 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    batch.clear();
}

void WebGlRenderer::DrawTexture(TextureId id, const Rect& source, const Rect& destination, float angle, Color tint,
                                bool flipX) {
    int w = 0;
    int h = 0;
    const GLuint texture = Upload(id, w, h);
    if (!texture || w <= 0 || h <= 0) return;
    // The source is in texture pixels: in a picture 64 wide, x 16 and width 32 give 0.25 to 0.75.
    // Flipping swaps the two ends and leaves the corners alone.
    float u0 = source.x / static_cast<float>(w);
    float u1 = (source.x + source.width) / static_cast<float>(w);
    const float v0 = source.y / static_cast<float>(h);
    const float v1 = (source.y + source.height) / static_cast<float>(h);
    if (flipX) std::swap(u0, u1);
    const Rect& d = destination;
    Vec2 corners[4] = {{d.x, d.y}, {d.x + d.width, d.y}, {d.x + d.width, d.y + d.height}, {d.x, d.y + d.height}};
    if (angle != 0.0f) {
        // Clockwise on screen (y points down) about the destination's centre.
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const Vec2 centre{d.x + d.width * 0.5f, d.y + d.height * 0.5f};
        for (Vec2& p : corners) {
            const Vec2 o = p - centre;
            // At 90 degrees the offset (10, 0) becomes (0, 10), so the right side turns to the
            // bottom.
            p = {centre.x + o.x * c - o.y * s, centre.y + o.x * s + o.y * c};
        }
    }
    Quad(texture, corners, u0, v0, u1, v1, tint);
}

void WebGlRenderer::FillRect(const Rect& d, Color color) {
    const Vec2 corners[4] = {{d.x, d.y}, {d.x + d.width, d.y}, {d.x + d.width, d.y + d.height}, {d.x, d.y + d.height}};
    Quad(white, corners, 0, 0, 1, 1, color);
}

void WebGlRenderer::SetClip(const Rect* clip) {
    // The scissor applies when quads are drawn, not when they are gathered, so those waiting must
    // go out under the old clip.
    Flush();
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const int x = static_cast<int>(std::lround(clip->x));
    const int y = static_cast<int>(std::lround(clip->y));
    // GL rejects negative sizes; a clip of zero size hides everything.
    const int w = std::max(0, static_cast<int>(std::lround(clip->width)));
    const int h = std::max(0, static_cast<int>(std::lround(clip->height)));
    glEnable(GL_SCISSOR_TEST);
    // With a height of 600, a clip at y 50 and 100 high starts at row 450.
    glScissor(x, height - y - h, w, h); // GL counts rows from the bottom
}

Vec2 WebGlRenderer::MeasureText(std::string_view text, float pixelSize, bool bold) {
    // The same rounding as in DrawText, so measured widths match what is drawn.
    const float size = std::max(1.0f, std::round(pixelSize));
    return FaceOf(bold).atlas.Measure(text, size);
}

void WebGlRenderer::DrawText(std::string_view text, Vec2 anchor, float pixelSize, Color color, TextAlign align,
                             bool bold) {
    const Face& face = FaceOf(bold);
    const GlyphAtlas& glyphs = face.atlas;
    if (text.empty() || !face.texture) return;
    // Sizes rounded to whole pixels, as the desktop's font sizes are.
    const float size = std::max(1.0f, std::round(pixelSize));
    float x = anchor.x;
    const float width = glyphs.Measure(text, size).x;
    if (align == TextAlign::Center) x -= width * 0.5f;
    if (align == TextAlign::Right) x -= width;
    // Rounded after aligning, so the text starts on a whole pixel: a width of 101 centred at 200
    // gives 149.5, then 150.
    x = std::round(x);
    const float y = std::round(anchor.y);
    const float iw = static_cast<float>(glyphs.imageWidth);
    const float ih = static_cast<float>(glyphs.imageHeight);
    // Each glyph's place in the atlas image becomes its texture coordinates, and its size there is
    // scaled to the drawn size. One face means one texture, so a string shares a batch unless it
    // fills up.
    glyphs.Lay(text, size, [&](const Glyph& g, float gx, float gy, float scale) {
        const float left = x + gx;
        const float top = y + gy;
        const float w = static_cast<float>(g.width) * scale;
        const float h = static_cast<float>(g.height) * scale;
        const Vec2 corners[4] = {{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}};
        Quad(face.texture, corners, static_cast<float>(g.x) / iw, static_cast<float>(g.y) / ih,
             static_cast<float>(g.x + g.width) / iw, static_cast<float>(g.y + g.height) / ih, color);
    });
}

void WebGlRenderer::DropDestroyedTextures() {
    for (auto it = textures.begin(); it != textures.end();) {
        if (!Texture::Exists(it->first)) {
            glDeleteTextures(1, &it->second.texture);
            // Erasing returns the next entry, so the iterator advances by itself only when nothing
            // is removed.
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void WebGlRenderer::EndFrame() {
    // Flushed before the clean-up, so no waiting quad loses its texture. The clean-up runs every
    // 120th frame; until then a destroyed picture keeps its GL texture.
    Flush();
    if (frame % 120 == 0) DropDestroyedTextures();
}

bool WebGlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) {
    // Only within the frame's own animation callback: the browser clears the canvas once it is shown.
    Flush();
    w = width;
    h = height;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    rgba.resize(rows.size());
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    // Turns the picture upright: with three rows, output row 0 comes from GL row 2.
    for (int y = 0; y < h; ++y) // GL rows run from the bottom
        std::copy_n(&rows[static_cast<std::size_t>(h - 1 - y) * stride], stride,
                    &rgba[static_cast<std::size_t>(y) * stride]);
    return true;
}

bool WebGlRenderer::SavePng(const std::filesystem::path&) { return false; } // the browser takes screenshots itself

} // namespace engine::web
