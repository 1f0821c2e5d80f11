/*
 * Builds a single static scene that shows the interface widgets side by side in their various
 * states. Register makes Build the loader's scene 0; Build then creates a camera, a root over the
 * safe area and one group per kind of widget. The small helpers above it each return a blueprint
 * with position, art or text added, and nothing enters the scene until Build is called on that
 * blueprint. Positions are fixed canvas units measured from the top-left of the parent, so moving
 * a group moves all it holds.
 */
#include "ui/UiGallery.h"

#include <string>
#include <vector>

#include "assets/UiArt.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Ui.h"

namespace UiGallery {

namespace {
using engine::UiBlueprint;

const engine::Color Ink{46, 52, 64, 255};
const engine::Color White{255, 255, 255, 255};

// Places an element by its top-left corner, `x` from the left and `y` down from the top of its parent.
void At(engine::UiElement& e, float x, float y, float w, float h) {
    // Offsets count upwards from the parent's top edge, so `y` changes sign. The Tabs group at 20,
    // 190 with size 1040 by 330 gets offsetMin (20, -520) and offsetMax (1060, -190).
    e.anchorMin = e.anchorMax = {0.0f, 1.0f};
    e.pivot = {0.5f, 0.5f};
    e.offsetMin = {x, -y - h};
    e.offsetMax = {x + w, -y};
}

UiBlueprint Place(UiBlueprint blueprint, float x, float y, float w, float h) {
    // The numbers are captured by value, so the callback does not depend on this call's parameters
    // still existing when it runs.
    return std::move(blueprint.With<engine::UiElement>([=](engine::UiElement& e) { At(e, x, y, w, h); }));
}

UiBlueprint Art(UiBlueprint blueprint, const std::string& name) {
    return std::move(blueprint.With<engine::UiImage>([name](engine::UiImage& i) { UiArt::Apply(i, name); }));
}

UiBlueprint Label(const std::string& name, const std::string& text, float x, float y, float w, float h, float size,
                  engine::Color colour = Ink) {
    return Place(UiBlueprint::Text(name, text), x, y, w, h).FontSize(size).TextColor(colour);
}

UiBlueprint ArtButton(const std::string& name, const std::string& label, const std::string& art, float x, float y,
                      float w, float h) {
    // The name and label are separate: the name identifies the object, the label is what the
    // player reads.
    UiBlueprint b = Place(UiBlueprint::Button(name, label), x, y, w, h).FontSize(44).Bold().TextColor(White);
    b.With<engine::UiButton>([art](engine::UiButton& button) {
        UiArt::Apply(button, art);
        button.pressedTexture = UiArt::Texture(art + "/pressed");
        // White leaves the pressed picture in its own colours.
        button.pressedTint = engine::Color::White();
        // Disabled buttons turn grey and faint, whatever their colour.
        button.disabledTexture = UiArt::Texture("button/gray");
        button.disabledTint = {235, 235, 235, 170};
    });
    return b;
}

// A scroll view of every resource and item icon with its name, scrolled half-way.
void BuildList(engine::Scene& scene, engine::SceneObject& parent) {
    // Three nested objects: the frame draws the border, the view inside it is clear and scrolls,
    // and the content holds the rows. The frame gets no placement here, unlike most other pieces.
    auto& frame = Art(UiBlueprint::Image("ListFrame"), "panel/indented").Build(scene, &parent);
    auto& viewObject = scene.CreateObject("List", "", &frame);
    auto& view = viewObject.AddComponent<engine::UiScrollView>();
    view.color = engine::Color::Clear();
    view.Fill(14);
    auto& contentObject = scene.CreateObject("Content", "", &viewObject);
    auto& content = contentObject.AddComponent<engine::UiElement>();
    // Content hangs from the view's top edge and spans its width. Its height comes from the
    // column, which fits itself to the rows.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    auto& column = contentObject.AddComponent<engine::UiVerticalLayout>();
    column.spacing = 8;
    column.padding = {8, 8, 8, 8};
    column.fitContent = true;
    view.content = &content;
    std::vector<std::string> icons;
    // Only names that begin with "icon/" are taken, and those five characters are cut, since the
    // remainder serves as the row's label. The prefix is put back when the picture is applied.
    for (const auto& name : UiArt::Names())
        if (name.rfind("icon/", 0) == 0) icons.push_back(name.substr(5));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto& row =
            Art(UiBlueprint::Button("Row" + std::to_string(i)), i % 2 ? "button/white" : "button/white")
                .Color(i % 2 ? engine::Color{236, 226, 200, 255} : engine::Color{248, 242, 226, 255})
                .Child(Place(Art(UiBlueprint::Image("Icon"), "icon/" + icons[i]).PreserveAspect(), 12, 8, 96, 96))
                .Child(Label("Name", icons[i], 124, 8, 300, 96, 40).Align(engine::TextAlign::Left))
                .Build(scene, &contentObject);
        // The icon's 96 units plus 8 above and 8 below. Change this together with the icon's size
        // and position.
        row.AddComponent<engine::UiLayoutElement>().preferredHeight = 112;
    }
    // Set after the rows are added, because half-way is relative to the content's full height.
    view.SetVerticalNormalizedPosition(0.5f);
}
} // namespace

void Build(engine::Scene& scene) {
    auto& cameraObject = scene.CreateObject("Main Camera", "MainCamera");
    cameraObject.AddComponent<engine::Camera>().backgroundColor = {31, 95, 148, 255};

    // Everything lies in the safe area; the strips outside it keep the sea.
    auto& root = scene.CreateObject("Gallery");
    // The safe area is given as fractions of the canvas, which suits anchors directly: a rectangle
    // at y 0.05 with height 0.9 gives anchors from 0.05 to 0.95.
    auto& rootElement = root.AddComponent<engine::UiElement>();
    const engine::Rect safe = engine::UiCanvas::SafeAreaAnchors();
    rootElement.anchorMin = {safe.x, safe.y};
    rootElement.anchorMax = {safe.x + safe.width, safe.y + safe.height};

    // Header.
    Place(Art(UiBlueprint::Image("Header"), "panel"), 20, 20, 1040, 150)
        .Child(Label("Title", "Interface gallery", 40, 20, 760, 110, 64).Bold().Align(engine::TextAlign::Left))
        .Child(Place(Art(UiBlueprint::Button("CloseButton"), "close").PreserveAspect(), 900, 20, 110, 110))
        .Build(scene, &root);

    // Tabs over a panel: left, centre (selected, in front), right.
    auto& tabs = Place(UiBlueprint::Group("Tabs"), 20, 190, 1040, 330).Build(scene, &root);
    // The panel starts at 96 while the tabs end at 110 (selected) or 120 (the others), so the tabs
    // overlap it by 14 or 24 units.
    Place(Art(UiBlueprint::Image("TabPanel"), "panel"), 0, 96, 1040, 234)
        .Child(Label("TabText", "The selected tab stands in front of its neighbours and joins the panel below it.", 40,
                     30, 960, 170, 40)
                   .Align(engine::TextAlign::Left, engine::TextVerticalAlign::Top))
        .Build(scene, &tabs);
    // Names and art are paired by index, and index 1 is the selected tab: it stands 10 units
    // higher and in bold. Tabs are 340 wide at steps of 330, so neighbours overlap by 10.
    const char* tabNames[] = {"Build", "Research", "Shop"};
    const char* tabArt[] = {"tab/left", "tab/center/selected", "tab/right"};
    for (int i = 0; i < 3; ++i)
        Place(Art(UiBlueprint::Button(std::string(tabNames[i]) + "Tab", tabNames[i]), tabArt[i]), 20.0f + i * 330.0f,
              i == 1 ? 0.0f : 10.0f, 340, 110)
            .FontSize(44)
            .Bold(i == 1)
            .TextColor(Ink)
            .Build(scene, &tabs);
    // The paths are made from the object names above ("Research" plus "Tab"), and the results are
    // used without a null check, so a renamed tab or group must be renamed here too.
    engine::Ui::Find("Gallery/Tabs/ResearchTab")->BringToFront();
    // The panel goes behind its siblings, so the selected tab covers the panel's top edge where
    // they overlap.
    engine::Ui::Find("Gallery/Tabs/TabPanel")->Object().SetAsFirstSibling();

    // Buttons: colours, pressed, disabled.
    auto& buttons = Place(UiBlueprint::Group("Buttons"), 20, 540, 1040, 290).Build(scene, &root);
    // Four buttons of 250 at steps of 263 end at 1039, just inside the group's 1040.
    ArtButton("OkButton", "OK", "button/default", 0, 0, 250, 130).Build(scene, &buttons);
    ArtButton("BuildButton", "Build", "button/green", 263, 0, 250, 130).Build(scene, &buttons);
    ArtButton("SellButton", "Sell", "button/red", 526, 0, 250, 130).Build(scene, &buttons);
    ArtButton("MoreButton", "More", "button/gray", 789, 0, 250, 130).Build(scene, &buttons);
    // The pressed picture serves as the normal one here, so the state shows without a touch.
    ArtButton("PressedButton", "Pressed", "button/default/pressed", 0, 150, 330, 130).Build(scene, &buttons);
    ArtButton("DisabledButton", "Disabled", "button/green", 350, 150, 330, 130)
        .Interactable(false)
        .Build(scene, &buttons);
    // Toggles.
    for (int i = 0; i < 2; ++i) {
        engine::UiToggle* toggle = nullptr;
        auto& t = scene.CreateObject(i ? "SoundToggle" : "MusicToggle", "", &buttons);
        toggle = &t.AddComponent<engine::UiToggle>();
        UiArt::Apply(*toggle, "panel/white");
        At(*toggle, 700.0f + i * 170.0f, 150, 130, 130);
        // A margin of 15 on each side centres the 100-unit mark in the 130-unit toggle.
        auto& mark =
            Place(Art(UiBlueprint::Image("Check"), "check").PreserveAspect(), 15, 15, 100, 100).Build(scene, &t);
        toggle->checkMark = mark.GetComponent<engine::UiElement>();
        // The first toggle starts on and the second off, so both states are on view.
        toggle->SetIsOn(i == 0, false);
    }

    // Sliders: ten steps at 3, and a disabled one.
    auto& sliders = Place(UiBlueprint::Group("Sliders"), 20, 850, 1040, 190).Build(scene, &root);
    for (int i = 0; i < 2; ++i) {
        auto& o = scene.CreateObject(i ? "DisabledSlider" : "WorkersSlider", "", &sliders);
        auto& slider = o.AddComponent<engine::UiSlider>();
        UiArt::Apply(slider, "panel/indented");
        At(slider, 0, i * 100.0f, 760, 76);
        slider.maxValue = 10;
        slider.wholeNumbers = true;
        auto& fill = Art(UiBlueprint::Image("Fill"), "button/green").Build(scene, &o);
        auto* fillElement = fill.GetComponent<engine::UiElement>();
        // The fill keeps 6 units from the left, top and bottom; its right edge lies exactly on its
        // right anchor.
        fillElement->offsetMin = {6, 6};
        fillElement->offsetMax = {0, -6};
        auto& handle = Art(UiBlueprint::Image("Handle"), "button/white").Build(scene, &o);
        auto* handleElement = handle.GetComponent<engine::UiElement>();
        // Only the vertical anchors are set. The handle spans the slider's 76 units and stands out
        // 10 at both ends, 96 in all, and is 80 wide.
        handleElement->anchorMin.y = 0;
        handleElement->anchorMax.y = 1;
        handleElement->offsetMin = {-40, -10};
        handleElement->offsetMax = {40, 10};
        slider.fill = fillElement;
        slider.handle = handleElement;
        // Range, fill and handle are in place before the value is set. The text beside the slider
        // is fixed and does not follow it, so change both together.
        slider.SetValue(i ? 7.0f : 3.0f, false);
        if (i) slider.interactable = false;
        Label(i ? "DisabledValue" : "Value", i ? "7 (off)" : "3 / 10", 790, i * 100.0f, 250, 76, 44)
            .Bold()
            .TextColor(White)
            .Build(scene, &sliders);
    }

    // Badges and symbols.
    auto& symbols = Place(UiBlueprint::Group("Symbols"), 20, 1050, 1040, 200).Build(scene, &root);
    // The loops below use fixed counts, 7 badges and 9 symbols; a new entry needs its count raised
    // and room in the row.
    const char* badges[] = {"badge/0", "badge/1", "badge/2", "badge/3", "badge/5", "badge/9", "badge/9+"};
    for (int i = 0; i < 7; ++i)
        Place(Art(UiBlueprint::Image(std::string("Badge") + std::to_string(i)), badges[i]).PreserveAspect(), i * 86.0f,
              0, 80, 80)
            .Build(scene, &symbols);
    // Nine symbols at steps of 115 end at 8 * 115 + 96 = 1016, within the group's 1040.
    const char* marks[] = {"close",      "add",      "minus",      "check",      "lock",
                           "arrow/left", "arrow/up", "arrow/down", "arrow/right"};
    for (int i = 0; i < 9; ++i)
        Place(Art(UiBlueprint::Image(std::string("Symbol") + std::to_string(i)), marks[i]).PreserveAspect(), i * 115.0f,
              100, 96, 96)
            .Build(scene, &symbols);

    // A 9-slice panel at three sizes, and texts.
    auto& panels = Place(UiBlueprint::Group("Panels"), 20, 1270, 520, 600).Build(scene, &root);
    Place(Art(UiBlueprint::Image("SmallPanel"), "panel/bronze"), 0, 0, 120, 120).Build(scene, &panels);
    Place(Art(UiBlueprint::Image("MediumPanel"), "panel/silver"), 140, 0, 380, 120).Build(scene, &panels);
    // Its texts are stacked by hand: 30 to 280, 280 to 340, 340 to 390 and 392 to 436, inside a
    // height of 460.
    Place(Art(UiBlueprint::Image("LargePanel"), "panel/gold"), 0, 140, 520, 460)
        .Child(Label("Wrapped",
                     "Wrapped text keeps to its box and breaks at blanks; its measured height lets the "
                     "layout groups stack it.",
                     30, 30, 460, 250, 38)
                   .Align(engine::TextAlign::Left, engine::TextVerticalAlign::Top))
        .Child(Label("Bold", "Bold and centred", 30, 280, 460, 60, 44).Bold())
        .Child(Label("Right", "Right-aligned", 30, 340, 460, 50, 36).Align(engine::TextAlign::Right))
        .Child(Place(UiBlueprint::Text("BestFit", "Best fit shrinks long text to its box"), 30, 392, 460, 44)
                   .BestFit(16, 60)
                   .Wrap(false)
                   .TextColor(Ink))
        .Build(scene, &panels);

    // The list, scrolled half-way.
    // It reaches down to the bottom of the safe area, so taller screens show more rows.
    auto& list = Place(UiBlueprint::Group("Inventory"), 560, 1270, 500, 600).Build(scene, &root);
    // Place hung both edges from the top, with the bottom at -1270 - 600 = -1870. Moving the lower
    // anchor to 0 makes that offset count from the parent's bottom, so it must be replaced too; 50
    // leaves a gap there. The top edge stays 1270 down, and the 600 passed above no longer
    // matters.
    auto* listElement = list.GetComponent<engine::UiElement>();
    listElement->anchorMin.y = 0.0f;
    listElement->offsetMin.y = 50.0f;
    BuildList(scene, list);
    Log::Print("(UiGallery.Build) {0} art pictures", UiArt::Names().size());
}

void Register() {
    // Earlier registrations are dropped first, leaving the gallery as the only scene registered at
    // this point.
    engine::SceneLoader::ClearRegistry();
    engine::SceneLoader::Register(0, "UiGallery", &Build);
}

} // namespace UiGallery
