// Sliders snap and report once per step, scroll views scroll instead of clicking and clip what they hide,
// layout groups place children, a 9-slice keeps its borders, toggles flip.
#include "UiFixture.h"

#include <vector>

#include "engine/SceneRenderer.h"
#include "engine/headless/NullRenderer.h"

using engine::Ui;
using K = engine::headless::ScriptedTouch::Kind;

namespace {
// Records the interface's quads.
class QuadRecorder : public engine::headless::NullRenderer {
public:
    struct Quad {
        engine::Rect source, destination;
    };
    void DrawTexture(engine::TextureId, const engine::Rect& source, const engine::Rect& destination, float,
                     engine::Color, bool) override {
        drawn.push_back({source, destination});
    }
    std::vector<Quad> drawn;
};

engine::TextureId Solid(int w, int h) {
    return engine::Texture::Create(std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255), w, h);
}
} // namespace

TEST_F(UiFixture, WholeNumberSliderSnapsAndReportsEachStepOnce) {
    auto& slider = scene->CreateObject("Slider").AddComponent<engine::UiSlider>();
    slider.pivot = {0, 0};
    slider.SetBox({0, 0}, {1000, 100}, {40, 900}); // x 40..1040 units
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> reported;
    slider.ValueChanged.Add(&reported, [&](float v) { reported.push_back(v); });
    const float s = engine::UiCanvas::Scale();
    const auto at = [&](float t) { return Vec2{40 + 1000 * t, 950} * s; };
    loop->Script({{1, 0, K::Down, at(0.31f)},  // 3.1 -> 3
                  {2, 0, K::Move, at(0.33f)},  // still 3: no report
                  {3, 0, K::Move, at(0.349f)}, // 3.49 -> 3
                  {4, 0, K::Move, at(0.36f)},  // 3.6 -> 4
                  {5, 0, K::Move, at(1.4f)},   // past the end: 10
                  {6, 0, K::Up, at(1.4f)}});
    loop->Run(6);
    EXPECT_EQ(reported, (std::vector<float>{3, 4, 10}));
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(-2);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(reported.back(), 0);
}

class ScrollFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A 600-unit viewport at y 600..1200 over a column of 20 buttons of 150 units with 10 between.
        auto& viewObject = scene->CreateObject("List");
        view = &viewObject.AddComponent<engine::UiScrollView>();
        view->pivot = {0, 0};
        view->SetBox({0, 0}, {800, 600}, {140, 600});
        auto& contentObject = scene->CreateObject("Content", "", &viewObject);
        auto& content = contentObject.AddComponent<engine::UiElement>();
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        auto& column = contentObject.AddComponent<engine::UiVerticalLayout>();
        column.spacing = 10;
        column.fitContent = true;
        view->content = &content;
        for (int i = 0; i < 20; ++i) {
            auto& b = AddButton(("Row" + std::to_string(i)).c_str(), {}, {800, 150}, clicks[i], &contentObject);
            b.Object().AddComponent<engine::UiLayoutElement>().preferredHeight = 150;
        }
        loop->Run(2);
    }
    // Canvas point to screen.
    static Vec2 S(float x, float y) { return Vec2{x, y} * engine::UiCanvas::Scale(); }
    engine::UiScrollView* view = nullptr;
    int clicks[20] = {};
};

TEST_F(ScrollFixture, ShortTapClicksADragScrollsWithoutClickingAndInertiaStaysClamped) {
    EXPECT_NEAR(view->ScrollRange().y, 20 * 150 + 19 * 10 - 600, 0.01);
    // Row 0 spans y 1050..1200; a tap on it clicks it.
    Tap({540, 1120});
    EXPECT_EQ(clicks[0], 1);

    // A slow drag of 300 units up from row 0: the list scrolls, row 0 does not click.
    const int f = loop->FramesRun() + 1;
    loop->Script({{f, 0, K::Down, S(540, 1120)},
                  {f + 1, 0, K::Move, S(540, 1135)},
                  {f + 2, 0, K::Move, S(540, 1300)},
                  {f + 3, 0, K::Move, S(540, 1420)},
                  {f + 4, 0, K::Move, S(540, 1420)},
                  {f + 5, 0, K::Up, S(540, 1420)}});
    loop->Run(6);
    EXPECT_EQ(clicks[0], 1);
    EXPECT_NEAR(view->ScrollPosition().y, 300, 0.5);
    // Row 0 is now above the viewport: not drawn there, and a press there misses it.
    EXPECT_EQ(Ui::Press("List/Content/Row0").reason, "List/Content/Row0 is scrolled out of view");
    EXPECT_FALSE(Ui::IsPointerOverInterface(S(540, 1250)));

    // A flick keeps gliding after the release, slows down and stops at the end.
    const int g = loop->FramesRun() + 1;
    loop->Script({{g, 0, K::Down, S(540, 700)},
                  {g + 1, 0, K::Move, S(540, 760)},
                  {g + 2, 0, K::Move, S(540, 1000)},
                  {g + 3, 0, K::Up, S(540, 1000)}});
    loop->Run(4);
    const float released = view->ScrollPosition().y;
    loop->Run(3);
    EXPECT_GT(view->ScrollPosition().y, released);
    loop->Run(600);
    EXPECT_EQ(view->Velocity().y, 0.0f);
    EXPECT_LE(view->ScrollPosition().y, view->ScrollRange().y);
    for (int c : clicks) EXPECT_LE(c, 1);
}

TEST_F(ScrollFixture, NormalisedPositionPlacesTheContent) {
    view->SetVerticalNormalizedPosition(0.5f);
    loop->Run(1);
    EXPECT_NEAR(view->ScrollPosition().y, view->ScrollRange().y * 0.5f, 0.01);
    // The row at the middle of the content is at the middle of the viewport.
    const engine::UiNode* row = Ui::NodeOf(*Ui::Find("List/Content/Row10"));
    ASSERT_NE(row, nullptr);
    const float contentTop = 1200 + view->ScrollPosition().y;
    EXPECT_NEAR(row->bounds.YMax() / engine::UiCanvas::Scale(), contentTop - 10 * 160, 0.01);
}

TEST_F(UiFixture, LinearAndGridLayoutsPlaceChildrenWithPaddingSpacingAndFlexibleShares) {
    auto& panelObject = scene->CreateObject("Panel");
    auto& panel = panelObject.AddComponent<engine::UiElement>();
    panel.pivot = {0, 0};
    panel.SetBox({0, 0}, {600, 1000}, {0, 0});
    auto& column = panelObject.AddComponent<engine::UiVerticalLayout>();
    column.padding = {10, 20, 30, 40};
    column.spacing = 5;
    std::vector<engine::UiElement*> rows;
    for (int i = 0; i < 3; ++i) {
        auto& o = scene->CreateObject("Row", "", &panelObject);
        rows.push_back(&o.AddComponent<engine::UiElement>());
        auto& le = o.AddComponent<engine::UiLayoutElement>();
        le.preferredHeight = 100;
        le.flexibleHeight = i == 2 ? 1.0f : 0.0f;
    }
    loop->Run(1);
    const auto rectOf = [](engine::UiElement* e) {
        const engine::Rect r = Ui::NodeOf(*e)->bounds;
        const float s = engine::UiCanvas::Scale();
        return engine::Rect{r.x / s, r.y / s, r.width / s, r.height / s};
    };
    EXPECT_EQ(rectOf(rows[0]), (engine::Rect{10, 1000 - 30 - 100, 570, 100}));
    EXPECT_EQ(rectOf(rows[1]), (engine::Rect{10, 1000 - 30 - 205, 570, 100}));
    // The flexible row takes the rest down to the bottom padding.
    EXPECT_EQ(rectOf(rows[2]), (engine::Rect{10, 40, 570, 1000 - 30 - 210 - 40}));

    // As a grid of 200-unit cells, three fit on a row; the third child is on the first row's right.
    panelObject.AddComponent<engine::UiLayoutElement>(); // no effect on the panel itself
    auto& other = scene->CreateObject("Grid");
    auto& grid = other.AddComponent<engine::UiElement>();
    grid.pivot = {0, 0};
    grid.SetBox({0, 0}, {640, 10}, {0, 0});
    auto& cells = other.AddComponent<engine::UiGridLayout>();
    cells.spacing = {20, 20};
    cells.fitContent = true;
    std::vector<engine::UiElement*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(&scene->CreateObject("Cell", "", &other).AddComponent<engine::UiElement>());
    loop->Run(1);
    EXPECT_NEAR(grid.RectSize().y, 420, 0.01); // two rows
    EXPECT_EQ(rectOf(items[2]), (engine::Rect{440, 220, 200, 200}));
    EXPECT_EQ(rectOf(items[3]), (engine::Rect{0, 0, 200, 200}));
}

TEST_F(UiFixture, NineSliceKeepsItsBordersAtEverySize) {
    auto& image = scene->CreateObject("Panel").AddComponent<engine::UiImage>();
    image.texture = Solid(64, 64);
    image.slice = {16, 16, 16, 16};
    image.pixelsPerUnit = 0.5f; // 16 texture pixels are 32 units: 16 screen pixels at scale 0.5
    image.pivot = {0, 0};
    for (const Vec2 size : {Vec2{80, 80}, Vec2{400, 200}, Vec2{1000, 1800}}) {
        SCOPED_TRACE(size.x);
        image.SetBox({0, 0}, size, {0, 0});
        QuadRecorder r;
        engine::SceneRenderer::Draw(scene, r);
        ASSERT_EQ(r.drawn.size(), 9u);
        // Bottom-left corner (drawn first): 16 x 16 pixels from the texture's bottom-left 16 x 16.
        EXPECT_EQ(r.drawn[0].destination, (engine::Rect{0, 960 - 16, 16, 16}));
        EXPECT_EQ(r.drawn[0].source, (engine::Rect{0, 48, 16, 16}));
        // Top-right corner (last): 16 x 16 at the far corner, from the texture's top-right.
        EXPECT_EQ(r.drawn[8].destination, (engine::Rect{size.x / 2 - 16, 960 - size.y / 2, 16, 16}));
        EXPECT_EQ(r.drawn[8].source, (engine::Rect{48, 0, 16, 16}));
        // The centre stretches over the rest.
        EXPECT_EQ(r.drawn[4].destination.width, size.x / 2 - 32);
    }
}

TEST_F(UiFixture, ToggleFlipsBeforeItsClickAndShowsItsCheckMark) {
    auto& toggleObject = scene->CreateObject("Sound");
    auto& toggle = toggleObject.AddComponent<engine::UiToggle>();
    toggle.SetBox({0.5f, 0.5f}, {200, 200});
    auto& mark = scene->CreateObject("Check", "", &toggleObject).AddComponent<engine::UiImage>();
    toggle.checkMark = &mark;
    toggle.SetIsOn(false, false);
    std::vector<bool> seen;
    toggle.ValueChanged.Add(&seen, [&](bool on) { seen.push_back(on); });
    bool onAtClick = false;
    toggle.Click.Add(&seen, [&] { onAtClick = toggle.IsOn(); });
    EXPECT_FALSE(mark.Object().ActiveSelf());
    EXPECT_TRUE(Ui::Press("Sound"));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(onAtClick);
    EXPECT_TRUE(mark.Object().ActiveSelf());
    EXPECT_TRUE(Ui::Press("Sound"));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}
