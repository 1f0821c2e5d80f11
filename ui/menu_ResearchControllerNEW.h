// menu_ResearchControllerNEW: the research menu. The tech tree below, the selected research above it with
// its costs and the button that buys it.
#pragma once
#include <string>

#include "progression/Research.h"
#include "ui/Menu.h"

class panel_Techtree;
class panel_TechnologyNEW;

class menu_ResearchControllerNEW : public Menu {
public:
    enum class ResearchState { Completed, Available, Discovered, Undiscovered };

    menu_ResearchControllerNEW() { slideSeconds = 0.6f; }
    std::string StateKey() const override { return "ResearchMenu"; }
    // The component on the object tagged "ResearchMenu".
    static menu_ResearchControllerNEW* Instance();

    // How the tech tree shows a research (the first state that applies).
    static ResearchState StateOf(const Research& research);

    // Only a research that can be bought (or is complete) can be selected.
    static void Select(const std::string& researchType);
    static const std::string& Selected() { return selected; }
    static void ClearSelection() { selected.clear(); }
    // Buys the selected research: pays its cost and completes it at once.
    static void Research();

    // The tree button's touch: the technology panel shows the research and the tree highlights it.
    void SelectResearch(const std::string& researchType);
    void UpdateUI();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    panel_Techtree* techTreeView = nullptr;
    panel_TechnologyNEW* technologyView = nullptr;

protected:
    void OnOpen() override;
    void OnClosed() override;

private:
    static inline std::string selected;
    static inline menu_ResearchControllerNEW* instance = nullptr;
};
