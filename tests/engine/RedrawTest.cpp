// Render on change: the frame loop draws only frames that differ from the last drawn one, or that were asked
// for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Redraw.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "engine/Ui.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/NullRenderer.h"

namespace {

using engine::headless::ScriptedTouch;

// Steps a texture's pixels every `period` seconds, as the map's animations do.
class Animator : public engine::Component {
public:
    engine::TextureId texture = 0;
    float period = 0.1f;
    bool running = true;
    void Update() override {
        if (!running) return;
        // Counts the loop's fixed step of 1/60 s instead of measured time, so the rate does not
        // depend on how fast the test runs.
        elapsed += 1.0f / 60.0f;
        if (elapsed >= period) {
            // Taking off one period instead of setting zero keeps the remainder, so the average
            // rate holds when the period is not a whole number of frames.
            elapsed -= period;
            ++step;
            // Sixteen bytes are 2 by 2 pixels of four bytes. The value wraps after 255, yet
            // neighbouring steps still differ, so each update really changes the picture.
            engine::Texture::Update(texture, std::vector<std::uint8_t>(16, static_cast<std::uint8_t>(step)));
        }
        // Asks to be woken for the next step only: with a period of 0.1 and 0.04 elapsed, in 0.06
        // s. A stopped animator returns earlier and asks for nothing, which lets the loop sleep.
        engine::Redraw::RequestIn(period - elapsed);
    }
    float elapsed = 0.0f;
    int step = 0;
};

class RedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::SceneLoader::Register(0, "Test", [](engine::Scene&) {});
        engine::SceneLoader::LoadNow(0);
        loop = std::make_unique<engine::headless::HeadlessLoop>(1.0f / 60.0f, &renderer);
        engine::Scene& scene = *engine::SceneLoader::Current();
        scene.CreateObject("Main Camera", "MainCamera").AddComponent<engine::Camera>();
        texture = engine::Texture::Create(std::vector<std::uint8_t>(16, 200), 2, 2);
        auto& spriteObject = scene.CreateObject("Sprite", "");
        sprite = &spriteObject.AddComponent<engine::SpriteRenderer>();
        sprite->sprite.texture = texture;
        auto& textObject = scene.CreateObject("Clock", "");
        text = &textObject.AddComponent<engine::UiText>();
        text->text = "12:00";
        text->SetBox({0.5f, 0.9f}, {200.0f, 40.0f});
        auto& tilesObject = scene.CreateObject("Tiles", "");
        tiles = &tilesObject.AddComponent<engine::TileMap>();
        animator = &scene.CreateObject("Animator", "").AddComponent<Animator>();
        animator->texture = engine::Texture::Create(std::vector<std::uint8_t>(16, 0), 2, 2);
        animator->running = false;
        // The animated texture is shown by a sprite on the same object, so a step changes
        // something on screen.
        animator->Object().AddComponent<engine::SpriteRenderer>().sprite.texture = animator->texture;
        // Uncounted frames draw the new scene and let it settle, so each test starts from a
        // picture that has already been drawn.
        loop->Run(3);
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Texture::DestroyAll();
    }
    // Frames drawn while running `frames` frames.
    int Drawn(int frames) {
        // The renderer's counter runs on for the whole test, so the difference gives the frames
        // drawn by this call alone.
        const int before = renderer.frames;
        loop->Run(frames);
        return renderer.frames - before;
    }

    // Declared before the loop, which holds a pointer to it: members are destroyed in reverse
    // order, so the renderer outlives the loop.
    engine::headless::NullRenderer renderer;
    std::unique_ptr<engine::headless::HeadlessLoop> loop;
    engine::TextureId texture = 0;
    engine::SpriteRenderer* sprite = nullptr;
    engine::UiText* text = nullptr;
    engine::TileMap* tiles = nullptr;
    Animator* animator = nullptr;
};

TEST_F(RedrawTest, StaticSceneDrawsNoNewFrameAndTheLoopMaySleep) {
    EXPECT_EQ(Drawn(120), 0);
    EXPECT_FALSE(engine::Redraw::LastFrameDrew());
    // The argument is the longest wait allowed; getting it back unchanged means nobody asked to be
    // woken sooner.
    EXPECT_FLOAT_EQ(engine::Redraw::SecondsUntilWake(engine::Redraw::IdleSeconds), engine::Redraw::IdleSeconds);
}

TEST_F(RedrawTest, EveryVisibleChangeDrawsExactlyOneFrame) {
    // Made ahead of the list, so that creating it is not part of the counted tile change.
    const engine::TextureId other = engine::Texture::Create(std::vector<std::uint8_t>(16, 9), 2, 2);
    // The changes run in this order on one scene, each on what the last one left. "object shown"
    // changes something only because "object hidden" came before it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"sprite moved", [&] { sprite->Object().transform.position.x += 0.5f; }},
        {"sprite recoloured",
         [&] {
             sprite->color = engine::Color{255, 0, 0, 255};
         }},
        {"texture pixels updated", [&] { engine::Texture::Update(texture, std::vector<std::uint8_t>(16, 7)); }},
        {"clock text", [&] { text->text = "12:01"; }},
        {"interface element moved", [&] { text->offsetMin.x += 3.0f; }},
        {"object hidden", [&] { sprite->Object().SetActive(false); }},
        {"object shown", [&] { sprite->Object().SetActive(true); }},
        {"tile set", [&] { tiles->SetTile(GridPos(0, 0, 0), std::make_shared<engine::Tile>(engine::Tile{{other}})); }},
        {"camera zoomed", [&] { engine::Camera::Main()->orthographicSize = 4.0f; }},
        {"camera moved",
         [&] {
             engine::Camera::Main()->SetPosition({1.0f, 0.0f, -10.0f});
         }},
        {"explicit request", [] { engine::Redraw::Request(); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // One of the 30 frames shows the change and the other 29 must stay undrawn, so both a
        // missed redraw and a repeated one fail.
        EXPECT_EQ(Drawn(30), 1) << name;
    }
}

TEST_F(RedrawTest, InputDrawsEveryFrameItArrives) {
    // The first frame that Drawn will run next; the three events fall on that frame and the two
    // after it.
    const int f = loop->FramesRun() + 1;
    loop->Script({{f, 1, ScriptedTouch::Kind::Down, {100, 100}},
                  {f + 1, 1, ScriptedTouch::Kind::Move, {100, 100}},
                  {f + 2, 1, ScriptedTouch::Kind::Up, {100, 100}}});
    // The move ends where the touch began, so nothing in the scene changes: the arrival of input
    // is itself the reason to draw.
    EXPECT_EQ(Drawn(3), 3);
    EXPECT_EQ(Drawn(30), 0);
}

TEST_F(RedrawTest, RunningAnimationDrawsAtItsOwnRateAndAsksToBeWoken) {
    animator->running = true;
    animator->period = 0.1f; // 10 steps a second
    // Sixty frames of 1/60 s make one second, or 10 steps of 0.1 s. The margin of 1 allows for
    // rounding that carries a step into the next frame.
    EXPECT_NEAR(Drawn(60), 10, 1);
    EXPECT_LE(engine::Redraw::SecondsUntilWake(engine::Redraw::IdleSeconds), 0.1f);
    animator->running = false;
    // Lets a last step or a wake request left by the animation run out before counting.
    loop->Run(2);
    EXPECT_EQ(Drawn(60), 0);
}

} // namespace
