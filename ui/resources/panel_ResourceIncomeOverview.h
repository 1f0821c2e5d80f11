// panel_ResourceIncomeOverview: a resource's real production against its base capacity, its net rate and what
// each consumer takes of it.
#pragma once
#include <string>
#include <vector>

#include "ui/TextTone.h"

class panel_ResourceIncomeOverview {
public:
    struct Expense {
        std::string dependent;
        std::string iconSprite;
        std::string expenseText;
        TextTone expenseTone = TextTone::Black;
        std::string expensePercentText;
    };

    void SetResource(const std::string& type);
    // From the current evaluation.
    void UpdateUI();

    std::string resource;
    std::string iconSprite;
    std::string revenueAmountText;
    std::string productionPercentText;
    std::string grossAmountText;
    TextTone grossTone = TextTone::Black;
    std::string grossPercentText;
    std::vector<Expense> expensesPanels;

    // A share as a rounded percent (halves to even) of a float ratio.
    static int Percent(double part, double whole);
};
