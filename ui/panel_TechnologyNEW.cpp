/*
 * Shows one research and keeps its costs and button in step with what the player holds.
 * SetResearchType only picks the research and writes its texts; UpdateUI must follow it to set the
 * costs, the mark and the button. After that LateUpdate recolours the costs each frame and calls
 * UpdateUI again only when shownAffordable no longer matches.
 */
#include "ui/panel_TechnologyNEW.h"

#include "economy/ResourcesData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"
#include "rules/PlayRules.h"
#include "ui/Config.h"
#include "ui/menus/MenuSheet.h"

void panel_TechnologyNEW::SetResearchType(const std::string& type) {
    const Research* research = ResearchesData::GetData(type);
    // An unknown type also leaves researchType alone, so the costs and the button still belong to
    // the texts on show.
    if (!research) return;
    researchType = type;
    if (title) title->text = research->Name();
    if (description) description->text = research->Description();
}

bool panel_TechnologyNEW::CanAfford() const {
    // WhyNotResearch gives a reason as text; an empty reason means that the research is allowed.
    return !researchType.empty() && PlayRules::WhyNotResearch(researchType).empty();
}

void panel_TechnologyNEW::ShowCost(int index) {
    // There may be fewer texts than costs, and a text may be unset; such a cost is skipped.
    if (index >= static_cast<int>(costTexts.size()) || !costTexts[index]) return;
    const panel_CostControllerNEW& cost = costControllers[index];
    const Resource* resource = ResourcesData::GetDataOriginal(cost.Cost().resource);
    costTexts[index]->text = cost.cost + " " + (resource ? resource->DisplayName : cost.Cost().resource);
    costTexts[index]->color = cost.tone == TextTone::Red ? Config::TextRed() : MenuSheet::Ink;
}

void panel_TechnologyNEW::UpdateUI() {
    const Research* research = ResearchesData::GetData(researchType);
    const bool complete = research && Researches::IsComplete(*research);
    if (researchComplete) researchComplete->Object().SetActive(complete);
    // Zero for an unknown or completed research, which hides every cost line in the loop below.
    const int costs = research && !complete ? static_cast<int>(research->Cost().size()) : 0;
    for (int i = 0; i < static_cast<int>(costTexts.size()); ++i) {
        const bool shown = i < costs && i < MaxCosts;
        if (costTexts[i]) costTexts[i]->Object().SetActive(shown);
        if (!shown) continue;
        costControllers[i].SetCost(research->Cost()[i]);
        ShowCost(i);
    }
    shownAffordable = CanAfford();
    if (researchButton) {
        researchButton->Object().SetActive(research && !complete);
        researchButton->interactable = shownAffordable;
        researchButton->color = shownAffordable ? Config::ButtonGreen() : Config::ButtonDisabled();
    }
}

void panel_TechnologyNEW::LateUpdate() {
    const Research* research = ResearchesData::GetData(researchType);
    // A completed research is left alone here, so the change to the done mark needs a call of
    // UpdateUI from outside.
    if (!research || Researches::IsComplete(*research)) return;
    const int costs = std::min(static_cast<int>(research->Cost().size()), MaxCosts);
    for (int i = 0; i < costs; ++i) {
        costControllers[i].Recolour();
        ShowCost(i);
    }
    if (CanAfford() != shownAffordable) UpdateUI();
}
