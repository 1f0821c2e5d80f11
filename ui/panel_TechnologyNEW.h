// panel_TechnologyNEW: the selected research: its name, description and costs, and the button that buys it
// (or the mark that it is done).
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/context/panel_CostControllerNEW.h"

namespace engine {
class UiButton;
class UiElement;
class UiText;
} // namespace engine

class panel_TechnologyNEW : public engine::Component {
public:
    static constexpr int MaxCosts = 4;

    engine::UiText* title = nullptr;
    engine::UiText* description = nullptr;
    engine::UiButton* researchButton = nullptr;
    engine::UiElement* researchComplete = nullptr;
    std::vector<engine::UiText*> costTexts; // one per cost line
    std::vector<panel_CostControllerNEW> costControllers{MaxCosts};

    const std::string& ResearchType() const { return researchType; }
    // Shows the research's name and description; an unknown type leaves the texts as they are.
    void SetResearchType(const std::string& type);
    // Done: costs hidden, the mark shown, the button off. Otherwise the costs, and the button on (green)
    // exactly when the research can be bought.
    void UpdateUI();
    // The research can be bought now (its rules, its cost).
    bool CanAfford() const;

    void LateUpdate() override;

private:
    void ShowCost(int index);

    std::string researchType;
    bool shownAffordable = false;
};
