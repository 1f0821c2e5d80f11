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
    bool KeepsLayers() const override;
    bool BeginLayer(std::uint64_t key) override;
    void EndLayer() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    bool SavePng(const std::filesystem::path& file) override;

    SDL_Renderer* Native() const { return renderer; }
    // Pictures drawn smaller than they are come from copies of the drawn size (software renderers only);
    // off, every picture is scaled as it is drawn (comparisons).
    bool shrunkCopies = true;
    // The kept layer's pixels are gone (the driver lost its target textures): it is drawn again when next used.
    void ForgetKeptLayer() { layerKept = false; }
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
    struct Shrunk {
        SDL_Texture* texture = nullptr;
        std::uint32_t revision = 0;
        int width = 0;
        int height = 0;
        // The part of the shrunk picture that is not fully transparent, which is all the copy holds.
        SDL_Rect kept{};
        // The size last asked for and when, so a copy is made only once a size holds (not while zooming).
        int askedWidth = 0;
        int askedHeight = 0;
        std::uint64_t askedFrame = 0;
    };
    SDL_Texture* Upload(TextureId id);
    const Shrunk* ShrunkCopy(TextureId id, int width, int height);
    void ClearIfPending();
    TTF_Font* Font(int pixelSize, bool bold);
    void DropUnusedText();

    void DrawKeptLayer();

    SDL_Renderer* renderer;
    SDL_Surface* surface;
    // The kept layer: a target texture of the output's size, what it shows, and whether it is being drawn.
    SDL_Texture* layer = nullptr;
    int layerWidth = 0;
    int layerHeight = 0;
    std::uint64_t layerKey = 0;
    bool layerKept = false;
    bool drawingLayer = false;
    Color clearColor{};
    // The frame's clear waits for the first drawing: a kept layer covers the whole output anyway.
    bool clearPending = false;
    std::unordered_map<TextureId, Uploaded> textures;
    // A software renderer copies a picture pixel for pixel many times faster than it scales one: pictures
    // drawn smaller than they are get a copy of the size they are drawn at.
    bool software = false;
    std::unordered_map<TextureId, Shrunk> shrunk;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, std::uint32_t, bool>, CachedText> texts;
    std::uint64_t frame = 0;
    bool fontMissingReported = false;
    std::filesystem::path captureFile;
};

} // namespace engine::sdl
