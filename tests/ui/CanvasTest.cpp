// The canvas scales the reference layout to the screen and lays it out again when the screen changes;
// rectangles follow anchors, pivots, parent scale and rotation; alpha and activity are inherited.
#include "UiFixture.h"

using engine::Rect;
using engine::Ui;
using engine::UiCanvas;

TEST(UiCanvasScale, FitsTheReferenceToTheScreenAndKeepsTouchTargetsOnWideScreens) {
    struct Case {
        Vec2 screen;
        float dpi;
        float scale;
    };
    const Case cases[] = {
        {{540, 960}, 0, 0.5f},                      // a desktop window: half the reference
        {{1080, 1920}, 0, 1.0f},                    // the reference phone
        {{1440, 3200}, 0, 4.0f / 3},                // a tall phone: by width
        {{1920, 1080}, 0, 0.5625f},                 // landscape: by height
        {{1920, 1080}, 400, 400 * 7 / 25.4f / 120}, // landscape at 400 dpi: 7 mm targets
        {{1080, 1920}, 400, 1.0f},                  // a phone: the floor stays below the width fit
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UiCanvas::ScaleFor(c.screen, c.dpi), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
}

TEST_F(UiFixture, ResizeLaysTheCanvasOutAgain) {
    auto& corner = scene->CreateObject("Corner").AddComponent<engine::UiImage>();
    corner.pivot = {1, 1};
    corner.SetBox({1, 1}, {200, 100}, {-20, -20}); // top-right, 20 units in
    loop->Run(1);
    EXPECT_EQ(Ui::Nodes().at(0).bounds, (Rect{540 - 110, 960 - 60, 100, 50}));

    engine::Screen::SetSize(1440, 3200);
    engine::Screen::SetSafeArea({0, 100, 1440, 3000}); // a notch strip above, a bar below
    loop->Run(1);
    const float s = 4.0f / 3;
    const Rect r = Ui::Nodes().at(0).bounds;
    EXPECT_NEAR(r.XMax(), 1440 - 20 * s, 1e-3);
    EXPECT_NEAR(r.height, 100 * s, 1e-3);
    EXPECT_NEAR(UiCanvas::Size().y, 2400, 1e-2);
    const Rect safe = UiCanvas::SafeArea();
    EXPECT_NEAR(safe.y, 75, 1e-3);
    EXPECT_NEAR(safe.height, 2250, 1e-2);
    const Rect anchors = UiCanvas::SafeAreaAnchors();
    EXPECT_NEAR(anchors.y, 100.0f / 3200, 1e-6);
    // A press lands where the element is now drawn.
    EXPECT_TRUE(Ui::IsPointerOverInterface(Vec2{1440 - 40, 3200 - 40}) == false); // images take no presses
    corner.raycastTarget = true;
    loop->Run(1);
    EXPECT_TRUE(Ui::IsPointerOverInterface(Vec2{1440 - 40, 3200 - 40}));
}

TEST_F(UiFixture, ChildrenFollowParentScaleRotationAlphaAndActivity) {
    auto& parentObject = scene->CreateObject("Parent");
    auto& parent = parentObject.AddComponent<engine::UiImage>();
    parent.SetBox({0.5f, 0.5f}, {400, 400}); // centre of the canvas: (540, 960)
    parent.localScale = {2, 2};
    parent.alpha = 0.5f;
    auto& childObject = scene->CreateObject("Child", "", &parentObject);
    auto& child = childObject.AddComponent<engine::UiImage>();
    child.pivot = {0, 0};
    child.SetBox({1, 1}, {100, 50}); // its bottom-left on the parent's top-right corner
    child.alpha = 0.5f;
    child.raycastTarget = true;
    loop->Run(1);
    const engine::UiNode* node = Ui::NodeOf(child);
    ASSERT_NE(node, nullptr);
    // Parent spans 540 +- 400 units after scaling; the child starts at its top-right, twice as large.
    EXPECT_EQ(node->bounds, (Rect{(540 + 400) * 0.5f, (960 + 400) * 0.5f, 100, 50}));
    EXPECT_EQ(child.ScreenRect(), node->bounds);
    EXPECT_FLOAT_EQ(node->alpha, 0.25f);

    // A quarter turn of the parent carries the child to its top-left, and presses follow.
    parent.rotation = 90;
    loop->Run(1);
    node = Ui::NodeOf(child);
    EXPECT_NEAR(node->bounds.XMax(), (540 - 400) * 0.5f, 1e-3);
    EXPECT_NEAR(node->bounds.y, (960 + 400) * 0.5f, 1e-3);
    EXPECT_TRUE(Ui::IsPointerOverInterface(Vec2{(540 - 400) * 0.5f - 10, (960 + 400) * 0.5f + 40}));

    parentObject.SetActive(false);
    EXPECT_EQ(Ui::NodeOf(child), nullptr);
    EXPECT_FALSE(Ui::IsPointerOverInterface(Vec2{(540 - 400) * 0.5f - 10, (960 + 400) * 0.5f + 40}));
}

TEST_F(UiFixture, AnUnchangedFrameKeepsTheTreeAndTheWrappedLines) {
    auto& text = scene->CreateObject("Text").AddComponent<engine::UiText>();
    text.SetBox({0.5f, 0.5f}, {400, 400});
    text.text = "a few words that wrap over lines";
    loop->Run(2);
    const int builds = Ui::TreeBuilds();
    const int wraps = text.WrapCount();
    loop->Run(3);
    EXPECT_EQ(Ui::TreeBuilds(), builds);
    EXPECT_EQ(text.WrapCount(), wraps);
    EXPECT_FALSE(Ui::ChangedThisFrame());
    EXPECT_GT(text.Lines().size(), 1u);

    text.color = {255, 0, 0, 255};
    loop->Run(1);
    EXPECT_TRUE(Ui::ChangedThisFrame());
    EXPECT_EQ(text.WrapCount(), wraps);
    text.text = "other";
    loop->Run(1);
    EXPECT_EQ(text.WrapCount(), wraps + 1);
    ASSERT_EQ(text.Lines().size(), 1u);
    EXPECT_EQ(Ui::TreeBuilds(), builds);
}
