/*
 * Shows a technology card above a scrollable research tree and keeps both on one selected
 * research. A tap in the tree goes to SelectResearch, which stores the type and updates card and
 * tree; the card's button goes to Research, which passes the stored type to PlayRules. The
 * selection is shared by the static methods, so it can be set or used without a menu object. While
 * the menu is open, research events lead to UpdateUI, which redraws everything around the current
 * selection.
 */
#include "ui/menu_ResearchControllerNEW.h"

#include "assets/UiArt.h"
#include "audio/AudioUI.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"
#include "rules/PlayRules.h"
#include "ui/Config.h"
#include "ui/menus/MenuSheet.h"
#include "ui/panel_TechnologyNEW.h"
#include "ui/panel_Techtree.h"
#include "ui/shell/ShellArt.h"

using engine::UiBlueprint;

// Returns the registered menu or searches for it by tag. The result can be null, which is why
// Research checks it before refreshing.
menu_ResearchControllerNEW* menu_ResearchControllerNEW::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("ResearchMenu"))
            instance = object->GetComponent<menu_ResearchControllerNEW>();
    return instance;
}

// The order of the checks decides the result: a completed research is reported as Completed
// whatever Available says, and an available one is never reported as merely Discovered.
menu_ResearchControllerNEW::ResearchState menu_ResearchControllerNEW::StateOf(const ::Research& research) {
    if (Researches::IsComplete(research)) return ResearchState::Completed;
    if (research.Available()) return ResearchState::Available;
    if (research.Discovered()) return ResearchState::Discovered;
    return ResearchState::Undiscovered;
}

// Does nothing without a selection. The rules decide whether the research goes through; the menu
// is refreshed either way, and directly, because its event subscription exists only while it is
// open.
void menu_ResearchControllerNEW::Research() {
    if (selected.empty()) return;
    PlayRules::Research(selected);
    if (menu_ResearchControllerNEW* menu = Instance()) menu->UpdateUI();
}

// Only stores the choice and draws nothing, so it takes effect on screen with the next UpdateUI.
// Unknown, undiscovered or merely discovered types leave the earlier selection in place, a
// stricter rule than the one in SelectResearch.
void menu_ResearchControllerNEW::Select(const std::string& researchType) {
    const ::Research* research = ResearchesData::GetData(researchType);
    if (!research) return;
    const ResearchState state = StateOf(*research);
    if (state == ResearchState::Completed || state == ResearchState::Available) selected = researchType;
}

void menu_ResearchControllerNEW::OnCreate() {
    instance = this;
    engine::UiText* title = nullptr;
    engine::UiText* description = nullptr;
    engine::UiButton* researchButton = nullptr;
    engine::UiElement* done = nullptr;
    std::vector<UiBlueprint> costs;
    // Sized in full up front because Bind refers to the individual elements until Build fills
    // them. Growing the vector in between would move the elements and leave those references
    // dangling.
    std::vector<engine::UiText*> costTexts(panel_TechnologyNEW::MaxCosts, nullptr);
    for (int i = 0; i < panel_TechnologyNEW::MaxCosts; ++i)
        costs.push_back(MenuSheet::Label("Cost" + std::to_string(i), "", 38, true)
                            .Anchors({0, 1}, {0.55f, 1}, {24, -300 - 52.0f * i}, {0, -250 - 52.0f * i})
                            .Align(engine::TextAlign::Left)
                            .Bind(costTexts[i]));
    UiBlueprint technology = MenuSheet::Card("Technology")
                                 .Anchors({0, 1}, {1, 1}, {0, -500}, {0, 0})
                                 .Child(MenuSheet::Label("Title", "", 50, true)
                                            .Anchors({0, 1}, {1, 1}, {24, -90}, {-24, -16})
                                            .Align(engine::TextAlign::Left)
                                            .Bind(title))
                                 .Child(MenuSheet::Label("Description", "", 34)
                                            .Anchors({0, 1}, {1, 1}, {24, -240}, {-24, -96})
                                            .Align(engine::TextAlign::Left, engine::TextVerticalAlign::Top)
                                            .Wrap(true)
                                            .TextColor(MenuSheet::SoftInk)
                                            .Bind(description))
                                 .Children(std::move(costs))
                                 .Child(MenuSheet::ActionButton("ResearchButton", "Research")
                                            .Anchors({1, 0}, {1, 0}, {-400, 24}, {-24, 164})
                                            .OnClick([] { menu_ResearchControllerNEW::Research(); })
                                            .Bind(researchButton))
                                 .Child(UiBlueprint::Text("Completed", "\u2714 Researched")
                                            .Anchors({1, 0}, {1, 0}, {-420, 24}, {-24, 164})
                                            .FontSize(46)
                                            .Bold()
                                            .TextColor(Config::TextGreen())
                                            .Bind(done));
    engine::SceneObject& panel =
        MenuSheet::Sheet("ResearchPanel", "Research", 1450.0f, [this] { Toggle(); }, {std::move(technology)})
            .Build(Object().GetScene(), &Object());
    mainPanel = panel.GetComponent<engine::UiElement>();

    // The tree: a scroll view under the technology card, its content holding the buttons and lines.
    engine::SceneObject* content = panel.FindChild("Content");
    engine::Scene& scene = Object().GetScene();
    auto& viewObject = scene.CreateObject("Techtree", "", content);
    auto& view = viewObject.AddComponent<engine::UiScrollView>();
    // The view stretches over the whole content area except the top 520 units, which leaves the
    // 500 high card and a gap of 20. A change to the card's height has to be repeated here.
    view.anchorMin = {0.0f, 0.0f};
    view.anchorMax = {1.0f, 1.0f};
    view.offsetMin = {0.0f, 0.0f};
    view.offsetMax = {0.0f, -520.0f};
    UiArt::Apply(view, "panel/indented");
    auto& treeContent = scene.CreateObject("Content", "", &viewObject).AddComponent<engine::UiElement>();
    view.content = &treeContent;
    techTreeView = &viewObject.AddComponent<panel_Techtree>();
    techTreeView->view = &view;
    techTreeView->content = &treeContent;
    techTreeView->onSelect = [this](const std::string& type) { SelectResearch(type); };

    // The path depends on the card being named Technology. Its component is added after Build, so
    // the bound widgets can be handed over at once.
    technologyView = &panel.FindChild("Content/Technology")->AddComponent<panel_TechnologyNEW>();
    technologyView->title = title;
    technologyView->description = description;
    technologyView->researchButton = researchButton;
    technologyView->researchComplete = done;
    technologyView->costTexts = costTexts;
    panel.SetActive(false);
}

void menu_ResearchControllerNEW::OnFirstFrame() {
    Menu::OnFirstFrame();
    if (techTreeView) techTreeView->InitializeTechTree();
}

// Covers the case of a menu destroyed while open, when the handler would otherwise keep a pointer
// to a dead object.
void menu_ResearchControllerNEW::OnDestroy() {
    Researches::ResearchEvent.Remove(this);
    if (instance == this) instance = nullptr;
}

// The order matters: the tree is initialised before UpdateUI touches its buttons, and scrolling
// comes last because on the first opening UpdateUI is what fills the selection.
void menu_ResearchControllerNEW::OnOpen() {
    Researches::ResearchEvent.Remove(this);
    Researches::ResearchEvent.Add(this, [this](const ResearchEventArgs&) { UpdateUI(); });
    if (techTreeView) techTreeView->InitializeTechTree();
    UpdateUI();
    if (techTreeView) techTreeView->ScrollTo(selected);
}

void menu_ResearchControllerNEW::OnClosed() { Researches::ResearchEvent.Remove(this); }

void menu_ResearchControllerNEW::UpdateUI() {
    // Button states are refreshed before the selection is applied, on both paths below.
    if (techTreeView) techTreeView->UpdateAllButtons();
    // The first time: the first research of the table.
    if (selected.empty() && !ResearchesData::ResearchList().empty()) {
        SelectResearch(ResearchesData::ResearchList().front().Type());
        return;
    }
    // Selecting the same research again is how the card gets redrawn, for example after its state
    // changed from Available to Completed.
    SelectResearch(selected);
}

// An unknown type is ignored and the earlier selection stays. Any type found in the table is
// accepted, so undiscovered ones can be looked at too. UpdateUI passes the stored string itself,
// so the assignment below may be a harmless self-assignment.
void menu_ResearchControllerNEW::SelectResearch(const std::string& researchType) {
    if (!ResearchesData::GetData(researchType)) return;
    selected = researchType;
    if (technologyView) {
        // The card needs the new type before its UpdateUI, which would otherwise draw the previous
        // research.
        technologyView->SetResearchType(researchType);
        technologyView->UpdateUI();
    }
    if (techTreeView) techTreeView->UpdateSelection(researchType);
}
