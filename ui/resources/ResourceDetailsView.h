// ResourceDetailsView: the content of a resource's details message (the notification's frame gives the name,
// icon and close button): the stock, production against capacity with what each consumer takes, the net rate,
// what the resource is made from and what uses it, and the bonuses running on it.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ui.h"
#include "ui/resources/ResourceDetailsStatsController.h"
#include "ui/resources/panel_ComponentsView.h"
#include "ui/resources/panel_DependentsView.h"
#include "ui/resources/panel_ModifierOverview.h"
#include "ui/resources/panel_ResourceIncomeOverview.h"

class ResourceDetailsView : public engine::Component {
public:
    // Where the frame keeps room for the content.
    static inline const std::string DetailsPath = "Notifications/ResourceDetails/Box/Details";
    static constexpr int ExpenseRows = 4;
    static constexpr int CounterSlots = 6;
    static constexpr int BonusLines = 4;

    void OnDestroy() override;
    void LateUpdate() override;

    // Sets every view for the resource (the message opened on it).
    void SetResource(const std::string& type);

    ResourceDetailsStatsController statsController;
    panel_ResourceIncomeOverview incomeOverview;
    panel_ComponentsView componentsView;
    panel_DependentsView dependentsView;
    panel_ModifierOverview bonusOverview;

private:
    struct Row {
        engine::UiElement* group = nullptr;
        engine::UiImage* icon = nullptr;
        engine::UiText* label = nullptr;
        engine::UiText* amount = nullptr;
        engine::UiText* percent = nullptr;
    };
    struct Counter {
        engine::UiElement* group = nullptr;
        engine::UiImage* icon = nullptr;
        engine::UiText* text = nullptr;
    };
    struct BonusLine {
        engine::UiElement* group = nullptr;
        engine::UiText* arrow = nullptr;
        engine::UiText* name = nullptr;
        engine::UiText* time = nullptr;
    };
    bool Build();
    static engine::UiBlueprint RowSpec(const std::string& name, Row& row, float top);
    static engine::UiBlueprint CountersSpec(const std::string& name, const std::string& title,
                                            std::vector<Counter>& slots, engine::UiText*& none, float top);
    static void ShowCounters(std::vector<Counter>& slots, engine::UiText* none,
                             const std::vector<panel_ResourceCounterDisplay>& counters, bool noneShown);
    void Sync();

    engine::UiElement* details = nullptr;
    engine::UiElement* lower = nullptr;
    float expensesEnd = 0.0f;
    std::string shownResource;
    bool listening = false;
    engine::UiText* assetsText = nullptr;
    Row revenue;
    std::vector<Row> expenses;
    Row gross;
    std::vector<Counter> components;
    engine::UiText* noComponents = nullptr;
    std::vector<Counter> dependents;
    engine::UiText* noDependents = nullptr;
    std::vector<BonusLine> bonuses;
    engine::UiText* noBonuses = nullptr;
};
