// The Renderer over an SDL_Renderer (window or software surface), with SDL2_ttf text.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/Renderer.h"

namespace engine::sdl {

class SdlRenderer : public Renderer {
public:
    // Takes ownership of the renderer and, when given, of the surface it draws into.
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 OutputSize() const override;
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

    SDL_Renderer* Native() const { return renderer; }
    // Saves the next frame as a PNG just before it is presented (a window's pixels are gone after that).
    void RequestCapture(std::filesystem::path file) { captureFile = std::move(file); }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint32_t revision = 0;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };
    SDL_Texture* Upload(TextureId id);
    TTF_Font* Font(int pixelSize, bool bold);
    void DropUnusedText();

    SDL_Renderer* renderer;
    SDL_Surface* surface;
    std::unordered_map<TextureId, Uploaded> textures;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, std::uint32_t, bool>, CachedText> texts;
    std::uint64_t frame = 0;
    bool fontMissingReported = false;
    std::filesystem::path captureFile;
};

} // namespace engine::sdl
