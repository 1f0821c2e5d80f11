// The interface through the SDL software renderer that --screenshot uses: the gallery against its golden
// image, text measured alike in a window and offscreen, and clipping in the pixel renderers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GoldenImage.h"
#include "assets/CairoRenderer.h"
#include "engine/Application.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/Ui.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "ui/UiGallery.h"

namespace {
// Application, scene registry and screen are static state shared by the tests in this process, so
// they are reset on both sides of each test, and the screen size is put back at the end.
class GoldenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Screen::ClearSafeArea();
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Screen::ClearSafeArea();
        engine::Screen::SetSize(540, 960);
    }
};
} // namespace

TEST_F(GoldenFixture, GalleryMatchesItsGoldenImage) {
    auto renderer = engine::sdl::CreateOffscreenRenderer(540, 960);
    ASSERT_TRUE(renderer);
    {
        // The loop gets a bare pointer to the renderer, so it lives in an inner block and ends
        // before the renderer does.
        engine::headless::HeadlessLoop loop(1.0f / 60.0f, renderer.get());
        UiGallery::Register();
        // SetUp emptied the registry, so the gallery must be registered before scene 0 can be
        // loaded.
        engine::SceneLoader::LoadNow(0);
        loop.Run(3);
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
        const GoldenResult result = CompareWithGolden("ui-gallery-540x960", rgba, w, h);
        EXPECT_TRUE(result.ok) << result.message;
        engine::SceneLoader::Unload();
    }
    // The renderer is freed when the test body returns, before TearDown runs, so the application
    // has to let go of it here.
    engine::Application::SetRenderer(nullptr);
}

TEST_F(GoldenFixture, TextMeasuresAlikeInAWindowAndOffscreen) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("measure", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* native = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(native, nullptr) << SDL_GetError();
    {
        // Both renderers end with this block, before the window is destroyed and the video
        // subsystem is shut down.
        engine::sdl::SdlRenderer onWindow(native, nullptr);
        auto offscreen = engine::sdl::CreateOffscreenRenderer(320, 240);
        const char* texts[] = {"Ag", "Interface gallery", "Best fit shrinks long text", "9+ 1,234.5 workers"};
        for (const char* text : texts)
            for (float size : {12.0f, 20.0f, 37.0f, 64.0f})
                for (bool bold : {false, true}) {
                    const Vec2 a = onWindow.MeasureText(text, size, bold);
                    const Vec2 b = offscreen->MeasureText(text, size, bold);
                    EXPECT_EQ(a, b) << text << " at " << size << (bold ? " bold" : "");
                    // Keeps two renderers that both measure nothing from passing as equal.
                    EXPECT_GT(a.x, 0.0f);
                }
        // Bold is its own face: wider than the regular one.
        EXPECT_GT(offscreen->MeasureText("Interface gallery", 40, true).x,
                  offscreen->MeasureText("Interface gallery", 40, false).x);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(GoldenFixture, ClipLimitsDrawingInThePixelRenderers) {
    auto sdl = engine::sdl::CreateOffscreenRenderer(100, 100);
    CairoRenderer cairo(100, 100);
    // The casts give both pointers one type, which the braced list needs; both renderers then go
    // through the same steps.
    for (engine::Renderer* r : {static_cast<engine::Renderer*>(sdl.get()), static_cast<engine::Renderer*>(&cairo)}) {
        r->BeginFrame(engine::Color::Black());
        // Position and size, so the clip covers 10 to 29 both ways. The probe at (15, 25) tells
        // this from a reading as two corners, where 25 would lie outside.
        const engine::Rect clip{10, 10, 20, 20};
        r->SetClip(&clip);
        // Covers the whole frame, so whatever stays black outside the clip was held back by it.
        r->FillRect({0, 0, 100, 100}, engine::Color::White());
        r->SetClip(nullptr);
        r->FillRect({90, 90, 5, 5}, engine::Color::White());
        r->EndFrame();
        std::vector<std::uint8_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(r->ReadPixels(px, w, h));
        // Four bytes per pixel with red first: (15, 25) in a row of 100 is byte (25 * 100 + 15) *
        // 4 = 10060. Red alone is enough, as only black and white are drawn.
        const auto red = [&](int x, int y) { return px[(static_cast<std::size_t>(y) * w + x) * 4]; };
        EXPECT_EQ(red(5, 5), 0);     // outside the clip
        EXPECT_EQ(red(15, 25), 255); // inside
        EXPECT_EQ(red(50, 50), 0);   // outside
        EXPECT_EQ(red(92, 92), 255); // drawn after the clip was lifted
    }
}
