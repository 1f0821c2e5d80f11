// Presses reach the topmost drawn element, blockers stop them, and presses by path say why they cannot.
#include "UiFixture.h"

#include "engine/ui/UiBlueprint.h"

using engine::Ui;
using engine::UiButton;

// Builds two overlapping buttons per case and taps a point inside both, so the click counters tell
// which one was on top.
TEST_F(UiFixture, PressGoesToTheTopmostDrawnButtonWhateverTheCreationOrder) {
    struct Case {
        const char* what;
        int firstOrder, secondOrder;
        bool bringFirstToFront;
        int expectFirst, expectSecond;
    };
    // Without other settings the button created second wins. BringToFront reverses that, and so
    // does a sorting order of 5 against 0, although First was created earlier.
    const Case cases[] = {
        {"later sibling draws on top", 0, 0, false, 0, 1},
        {"brought to front", 0, 0, true, 1, 0},
        {"higher sorting order", 5, 0, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<engine::UiElement>();
        int first = 0, second = 0;
        UiButton& a = AddButton("First", {540, 960}, {400, 200}, first, &canvas);
        // First spans x 340 to 740 and Second 400 to 800, so the tap at x 560 lies on both.
        UiButton& b = AddButton("Second", {600, 960}, {400, 200}, second, &canvas);
        a.sortingOrder = c.firstOrder;
        b.sortingOrder = c.secondOrder;
        if (c.bringFirstToFront) a.BringToFront();
        Tap({560, 960});
        EXPECT_EQ(first, c.expectFirst);
        EXPECT_EQ(second, c.expectSecond);
        // The drawing order is the hit order.
        const auto& nodes = Ui::Nodes();
        // Finds the place of an element in the node list, or the end of the list if it has no
        // node.
        const auto at = [&](const engine::UiElement* e) {
            return std::find_if(nodes.begin(), nodes.end(), [&](const engine::UiNode& n) { return n.element == e; });
        };
        // A later node is drawn over an earlier one, so First must come after Second exactly when
        // it is expected to take the press.
        EXPECT_EQ(at(&a) > at(&b), c.expectFirst == 1);
        // The canvas takes both buttons with it, and a loop step runs before the next case puts
        // its own pair in the same place.
        canvas.Destroy();
        loop->Run(1);
    }
}

TEST_F(UiFixture, ModalBlockerStopsTheButtonsBelowAndCountsAsInterface) {
    int below = 0, ok = 0;
    AddButton("Below", {540, 400}, {400, 200}, below);
    engine::UiButton* okButton = nullptr;
    // The image fills the screen and takes raycasts, which makes it a blocker; its child button
    // still gets presses because it is drawn above it.
    engine::UiBlueprint::Image("Modal")
        .Fill()
        .Color({0, 0, 0, 120})
        .Raycast()
        .Child(engine::UiBlueprint::Button("OkButton", "OK")
                   .Box({0, 0}, {300, 150}, {540, 1000})
                   .OnClick([&] { ++ok; })
                   .Bind(okButton))
        .Build(*scene);
    // Bind fills the pointer while the blueprint is built; a null here means the button was never
    // made.
    ASSERT_NE(okButton, nullptr);
    Tap({540, 400});
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(Ui::IsPointerOverInterface(Vec2{270, 200}));
    Tap({540, 1000});
    EXPECT_EQ(ok, 1);

    // With the modal gone the button below takes presses again, and empty screen is no interface.
    Ui::Find("Modal")->Object().SetActive(false);
    Tap({540, 400});
    EXPECT_EQ(below, 1);
    EXPECT_FALSE(Ui::IsPointerOverInterface(Vec2{20, 20}));
}

// Press returns a result that tests as true on success and otherwise carries a reason. The
// refusals are tried in turn on one button, with each obstacle undone before the next.
TEST_F(UiFixture, PressByPathGoesThroughTheFingerRoutingAndSaysWhyNot) {
    int clicks = 0, coverClicks = 0;
    auto& menu = scene->CreateObject("Menu");
    menu.AddComponent<engine::UiElement>();
    auto& group = scene->CreateObject("Group", "", &menu);
    auto& groupElement = group.AddComponent<engine::UiElement>();
    AddButton("Go[1]Button", {540, 960}, {300, 150}, clicks, &group);
    EXPECT_TRUE(Ui::Press("Menu/Group/Go[1]Button"));
    EXPECT_EQ(clicks, 1);

    EXPECT_EQ(Ui::Press("Menu/Nothing").reason, "no element at Menu/Nothing");
    // The flag is set on the group, not on the button, so this shows that a disabled parent
    // disables its children.
    groupElement.interactable = false;
    loop->Run(1);
    EXPECT_EQ(Ui::Press("Menu/Group/Go[1]Button").reason, "Menu/Group/Go[1]Button is disabled");
    // A finger tap must fail here as well; the click count, still 1 at the end, covers it.
    Tap({540, 960});
    groupElement.interactable = true;
    group.SetActive(false);
    // The reason names the inactive ancestor, not the button, which is itself still active.
    EXPECT_EQ(Ui::Press("Menu/Group/Go[1]Button").reason, "Menu/Group/Go[1]Button is hidden (Group is inactive)");
    group.SetActive(true);
    // Centred on the button, larger than it, and added to the menu after the group, so it is drawn
    // on top.
    AddButton("Cover", {540, 960}, {600, 600}, coverClicks, &menu);
    EXPECT_EQ(Ui::Press("Menu/Group/Go[1]Button").reason, "Menu/Group/Go[1]Button is covered by Menu/Cover");
    EXPECT_EQ(clicks, 1);
    // A refused press is dropped and not passed on to the element in the way.
    EXPECT_EQ(coverClicks, 0);
}

TEST_F(UiFixture, ReleaseElsewhereOrOnACoverDoesNotClick) {
    int clicks = 0;
    AddButton("Button", {540, 960}, {300, 150}, clicks);
    using K = engine::headless::ScriptedTouch::Kind;
    // Scripted touches are in screen units, so canvas positions are multiplied by the canvas
    // scale.
    const float s = engine::UiCanvas::Scale();
    // The finger moves 540 units from the centre, far beyond the button's half height of 75,
    // before it lifts.
    loop->Script({{1, 0, K::Down, Vec2{540, 960} * s},
                  {2, 0, K::Move, Vec2{540, 1500} * s},
                  {3, 0, K::Up, Vec2{540, 1500} * s}});
    loop->Run(3);
    EXPECT_EQ(clicks, 0);
    // Pressed, then a panel opens over it before the release.
    loop->Script({{4, 0, K::Down, Vec2{540, 960} * s}, {6, 0, K::Up, Vec2{540, 960} * s}});
    // One step reaches the press at frame 4 but not the release at frame 6, which leaves time to
    // open the cover in between.
    loop->Run(1);
    EXPECT_TRUE(Ui::Find<UiButton>("Button")->Pressed());
    engine::UiBlueprint::Image("Cover").Fill().Raycast().Build(*scene);
    loop->Run(2);
    EXPECT_EQ(clicks, 0);
}
