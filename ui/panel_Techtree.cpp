/*
 * Builds the research tree once from the research table and then only changes the state of its
 * buttons. InitializeTechTree lays out the tiers, sizes the scroll content, and creates the lines
 * and then the buttons, recording each button's controller in researchButtons. UpdateAllButtons,
 * UpdateSelection and ScrollTo all work through that map, so before the build they find nothing to
 * change. A touch goes from the button to its controller and from there to onSelect.
 */
#include "ui/panel_Techtree.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "progression/ResearchesData.h"
#include "ui/Config.h"
#include "ui/TechTreeLayout.h"
#include "ui/UILineSegment.h"
#include "ui/button_ResearchController.h"
#include "ui/menus/MenuSheet.h"
#include "ui/shell/ShellArt.h"

void panel_Techtree::InitializeTechTree() {
    // Without content the flag stays false, so a later call can still build the tree.
    if (initialized || !content) return;
    initialized = true;
    engine::Scene& scene = Object().GetScene();

    std::vector<TechTreeNode> nodes;
    for (const Research& research : ResearchesData::ResearchList())
        nodes.push_back({research.Type(), research.Prerequisites()});
    const std::vector<TechTreeSlot> slots = LayOutTechTree(nodes);
    int tiers = 0;
    // Tiers count from 0, so the deepest tier plus one is the number of tiers.
    for (const TechTreeSlot& slot : slots) tiers = std::max(tiers, slot.tier + 1);
    // Three tiers give 3 * 250 + 60 = 810: the 60 units are a margin of 30 above and 30 below.
    contentHeight = tiers * TierHeight + 60.0f;
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    // The content hangs from its parent's top edge and reaches contentHeight downwards, whatever
    // the parent's height.
    content->offsetMin = {0.0f, -contentHeight};
    content->offsetMax = {0.0f, 0.0f};

    // Button centres in the content's frame: tier 0 at the top; columns spread over the width.
    const float width = content->RectSize().x > 0.0f ? content->RectSize().x : 1000.0f;
    std::map<std::string, Vec2> centres;
    std::map<std::string, int> columnsOf;
    for (const TechTreeSlot& slot : slots) columnsOf[slot.type] = slot.columns;
    // y runs upwards from the content's bottom. With three tiers (height 810), tier 0 lies at 810
    // - 30 - 125 = 655 and tier 2 at 155. Column 1 of 4 in a width of 1000 lies at 1000 * 1.5 / 4
    // = 375.
    for (const TechTreeSlot& slot : slots)
        centres[slot.type] = {width * (static_cast<float>(slot.column) + 0.5f) / static_cast<float>(slot.columns),
                              contentHeight - 30.0f - TierHeight * (static_cast<float>(slot.tier) + 0.5f)};

    // Lines first, so that they are drawn behind the buttons.
    std::map<std::string, std::vector<UILineSegment*>> linesTo;
    for (const Research& research : ResearchesData::ResearchList())
        for (const std::string& prerequisite : research.Prerequisites()) {
            // A prerequisite without a slot gets no line; reading it with [] below would add a
            // centre at the origin and draw the line there.
            if (!centres.count(prerequisite)) continue;
            auto& object = scene.CreateObject(research.Type() + "-" + prerequisite, "", &content->Object());
            auto& image = object.AddComponent<engine::UiImage>();
            image.color = Config::HeaderGray();
            auto& line = object.AddComponent<UILineSegment>();
            line.SetEnds(centres[prerequisite], centres[research.Type()], LineThickness);
            linesTo[research.Type()].push_back(&line);
        }

    for (const Research& research : ResearchesData::ResearchList()) {
        const Vec2 centre = centres[research.Type()];
        engine::UiButton* button = nullptr;
        engine::UiImage* icon = nullptr;
        engine::UiText* label = nullptr;
        engine::SceneObject& object =
            MenuSheet::Art(engine::UiBlueprint::Button(research.Type()), "button/white")
                .Anchors({0, 0}, {0, 0})
                .Bind(button)
                .Child(engine::UiBlueprint::Image("Icon").Box({0.5f, 1.0f}, {96, 96}, {0, -58}).Bind(icon))
                .Child(engine::UiBlueprint::Text("Name", research.Name())
                           .Anchors({0, 0}, {1, 0}, {8, 8}, {-8, 66})
                           .BestFit(24, 34)
                           .Bold()
                           .TextColor(MenuSheet::Ink)
                           .Bind(label))
                .Build(scene, &content->Object());
        if (!button) {
            Log::Print("(menu_ResearchController.Start) Button exception! " + research.Type());
            continue;
        }
        // Buttons narrow when a tier is crowded: four columns in 1000 units leave 250 - 24 = 226
        // each, while two columns would allow 476 and are held to ButtonWidth, 300.
        const float columnWidth = width / static_cast<float>(columnsOf[research.Type()]);
        button->disabledTint = engine::Color::White();
        button->SetBox({0, 0}, {std::min(ButtonWidth, columnWidth - 24.0f), ButtonHeight}, centre);
        auto& controller = object.AddComponent<button_ResearchController>();
        controller.researchType = research.Type();
        controller.button = button;
        controller.icon = icon;
        controller.label = label;
        // Each controller receives the lines that lead from its prerequisites to it, not those
        // that lead on to later researches.
        for (UILineSegment* line : linesTo[research.Type()]) controller.AddLine(line);
        // onSelect is looked up at the touch, so it may be set or replaced after the tree is
        // built.
        controller.onTouch = [this](const std::string& type) {
            if (onSelect) onSelect(type);
        };
        button->Click.Add(&controller, [&controller] { controller.ButtonTouch(); });
        // The map does not own the controllers; they are components of the scene objects and must
        // outlive their use here.
        researchButtons[research.Type()] = &controller;
    }
    UpdateAllButtons();
}

void panel_Techtree::UpdateAllButtons() {
    for (auto& [type, button] : researchButtons) button->UpdateState();
}

void panel_Techtree::UpdateSelection(const std::string& researchType) {
    // An unknown type gives a null `next`, which clears the selection. Choosing the selected
    // button again does not switch it off in between.
    const auto found = researchButtons.find(researchType);
    button_ResearchController* next = found == researchButtons.end() ? nullptr : found->second;
    if (selected && selected != next) selected->SetSelected(false);
    selected = next;
    if (selected) selected->SetSelected(true);
}

void panel_Techtree::ScrollTo(const std::string& researchType) {
    const auto found = researchButtons.find(researchType);
    if (!view || found == researchButtons.end() || !found->second->button) return;
    const float viewHeight = view->RectSize().y;
    // The button's position counts from the bottom and the scroll position from the top, hence the
    // subtraction.
    const float y = contentHeight - found->second->button->AnchoredPosition().y; // from the top
    // Puts the button in the middle of the view, as far as the ends of the content allow. For tier
    // 2 in a content of 810 and a view of 500, 655 - 250 = 405 is cut to the largest scroll, 310.
    // The inner max keeps the upper bound from falling below 0 when the content is shorter than
    // the view, as std::clamp requires.
    view->SetScrollPosition(
        {0.0f, std::clamp(y - viewHeight * 0.5f, 0.0f, std::max(contentHeight - viewHeight, 0.0f))});
}
