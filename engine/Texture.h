// Textures made from RGBA pixel buffers, kept by the engine so that any renderer can upload them when drawn.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using TextureId = std::uint32_t; // 0 is "no texture"

class Texture {
public:
    // Pixels: straight (not premultiplied) RGBA, one byte each, rows from the top, width * height * 4 bytes.
    // Throws std::invalid_argument when the buffer does not match the size.
    static TextureId Create(std::vector<std::uint8_t> rgba, int width, int height);
    // A texture whose pixels are made only when first asked for (a renderer's upload) by `make`, which returns
    // width * height * 4 bytes: drawing through a renderer that keeps no pixels never makes them.
    static TextureId CreateLazy(int width, int height, std::function<std::vector<std::uint8_t>()> make);
    // Lets go of a lazy texture's pixels once a renderer holds its own copy; they are made again when next
    // asked for. Other textures keep theirs (nothing could make them again).
    static void ReleasePixels(TextureId id);
    static void Update(TextureId id, std::vector<std::uint8_t> rgba);
    static void Destroy(TextureId id);
    static void DestroyAll();

    static bool Exists(TextureId id);
    static int Width(TextureId id);
    static int Height(TextureId id);
    // Makes a lazy texture's pixels first; none for an unknown texture, or a lazy one whose maker failed.
    static const std::vector<std::uint8_t>* Pixels(TextureId id);
    // Grows on every Update, so renderers know when to upload again.
    static std::uint32_t Revision(TextureId id);

    // Which textures the last drawn scene showed (the scene renderer notes them), so that moving pictures
    // off screen need not be stepped. BeginDrawing starts a new scene's notes.
    static void BeginDrawing();
    static void NoteDrawn(TextureId id);
    static bool DrawnLastTime(TextureId id);
};

} // namespace engine
