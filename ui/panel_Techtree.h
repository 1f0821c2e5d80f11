// panel_Techtree: every research of the table as a button in tiers by depth, prerequisite lines behind them,
// inside a scroll view that pans up and down the tree.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"

namespace engine {
class UiElement;
class UiScrollView;
} // namespace engine
class button_ResearchController;

class panel_Techtree : public engine::Component {
public:
    // Canvas units of the tree's grid.
    static constexpr float TierHeight = 250.0f;
    static constexpr float ButtonWidth = 300.0f;
    static constexpr float ButtonHeight = 170.0f;
    static constexpr float LineThickness = 32.0f * 0.5f;

    engine::UiScrollView* view = nullptr;
    engine::UiElement* content = nullptr;
    std::function<void(const std::string&)> onSelect;

    // Builds the buttons and lines once (later calls do nothing).
    void InitializeTechTree();
    void UpdateAllButtons();
    // Highlights the research's button and no other.
    void UpdateSelection(const std::string& researchType);
    // Scrolls so that the research's button is in view.
    void ScrollTo(const std::string& researchType);

    const std::map<std::string, button_ResearchController*>& Buttons() const { return researchButtons; }
    bool Initialized() const { return initialized; }

private:
    button_ResearchController* selected = nullptr;
    std::map<std::string, button_ResearchController*> researchButtons;
    bool initialized = false;
    float contentHeight = 0.0f;
};
