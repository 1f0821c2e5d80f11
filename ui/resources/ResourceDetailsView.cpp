/*
 * Shows the details of the resource named by the details notification. LateUpdate drives it all:
 * it follows the opening and closing, builds the elements on first use, hands a new resource to
 * the sub-views and then calls Sync. The sub-views hold the figures and texts, and Sync copies
 * them into the elements through pointers bound during Build, so Build must succeed before Sync
 * runs. Rows, counters and bonus lines are created once in fixed numbers and then only switched on
 * or off.
 */
#include "ui/resources/ResourceDetailsView.h"

#include <algorithm>

#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "ui/Notifications.h"
#include "ui/ResourceDetailsNotification.h"
#include "ui/TextToneColor.h"
#include "ui/UiIcons.h"
#include "ui/shell/ShellLook.h"

using engine::UiBlueprint;

namespace {
constexpr float RowHeight = 64.0f;
constexpr float CounterWidth = 140.0f;

// `top` is the distance down from the parent's top edge, and offsets count upwards, hence the
// minus signs. With top 84 the heading spans -84 to -140.
UiBlueprint Heading(const std::string& name, const std::string& text, float top) {
    return UiBlueprint::Text(name, text)
        .Anchors({0, 1}, {1, 1}, {0, -top - 56}, {0, -top})
        .FontSize(36)
        .Bold()
        .TextColor(ShellLook::SoftInk)
        .Align(engine::TextAlign::Left)
        .Wrap(false);
}
} // namespace

// The blueprint is built after this returns, and its bindings fill the pointers in `row` then. The
// row must therefore stay at the same address until the build is done. Label, amount and percent
// share the width at 45, 35 and 20 percent.
UiBlueprint ResourceDetailsView::RowSpec(const std::string& name, Row& row, float top) {
    return UiBlueprint::Group(name)
        .Anchors({0, 1}, {1, 1}, {0, -top - RowHeight}, {0, -top})
        .Bind(row.group)
        .Children({
            UiBlueprint::Image("Icon").Box({0, 0.5f}, {52, 52}, {30, 0}).PreserveAspect().Bind(row.icon),
            UiBlueprint::Text("Label", "")
                .Anchors({0, 0}, {0.45f, 1}, {72, 0}, {0, 0})
                .FontSize(36)
                .TextColor(ShellLook::Ink)
                .Align(engine::TextAlign::Left)
                .Wrap(false)
                .BestFit(26, 36)
                .Bind(row.label),
            UiBlueprint::Text("Amount", "")
                .Anchors({0.45f, 0}, {0.8f, 1})
                .FontSize(38)
                .Bold()
                .Align(engine::TextAlign::Right)
                .Wrap(false)
                .BestFit(26, 38)
                .Bind(row.amount),
            UiBlueprint::Text("Percent", "")
                .Anchors({0.8f, 0}, {1, 1})
                .FontSize(36)
                .TextColor(ShellLook::SoftInk)
                .Align(engine::TextAlign::Right)
                .Wrap(false)
                .Bind(row.percent),
        });
}

UiBlueprint ResourceDetailsView::CountersSpec(const std::string& name, const std::string& title,
                                              std::vector<Counter>& slots, engine::UiText*& none, float top) {
    // Sized before any slot is bound, since growing the vector later could move the slots away
    // from their bindings.
    slots.resize(CounterSlots);
    UiBlueprint group = UiBlueprint::Group(name).Anchors({0, 1}, {1, 1}, {0, -top - 130}, {0, -top});
    group.Child(Heading("Heading", title, 0));
    // Lies in the same strip as the counters; ShowCounters shows either this text or the counters.
    group.Child(UiBlueprint::Text("None", "Nothing")
                    .Anchors({0, 0}, {1, 0}, {0, 0}, {0, 70})
                    .FontSize(34)
                    .TextColor(ShellLook::SoftInk)
                    .Align(engine::TextAlign::Left)
                    .Bind(none));
    for (int i = 0; i < CounterSlots; ++i) {
        // Slots stand side by side: slot 2 starts at 280 and ends at 420.
        const float left = CounterWidth * static_cast<float>(i);
        Counter& slot = slots[static_cast<std::size_t>(i)];
        group.Child(
            UiBlueprint::Group("Counter" + std::to_string(i))
                .Anchors({0, 0}, {0, 0}, {left, 0}, {left + CounterWidth, 70})
                .Bind(slot.group)
                .Children({
                    UiBlueprint::Image("Icon").Box({0, 0.5f}, {52, 52}, {28, 0}).PreserveAspect().Bind(slot.icon),
                    UiBlueprint::Text("Count", "")
                        .Anchors({0, 0}, {1, 1}, {58, 0}, {-4, 0})
                        .FontSize(34)
                        .Bold()
                        .TextColor(ShellLook::Ink)
                        .Align(engine::TextAlign::Left)
                        .Wrap(false)
                        .BestFit(24, 34)
                        .Bind(slot.text),
                }));
    }
    return group;
}

bool ResourceDetailsView::Build() {
    details = engine::Ui::Find(DetailsPath);
    // `details` stays null on failure, so LateUpdate tries again on the next frame while the
    // notification is open.
    if (!details) return false;
    float top = 0.0f;
    UiBlueprint content = UiBlueprint::Group("Content").Fill();
    content.Child(UiBlueprint::Text("Stock", "")
                      .Anchors({0, 1}, {1, 1}, {0, -70}, {0, 0})
                      .FontSize(46)
                      .Bold()
                      .TextColor(ShellLook::Ink)
                      .Align(engine::TextAlign::Left)
                      .Wrap(false)
                      .Bind(assetsText));
    // From here `top` adds up the heights used so far: the income heading starts at 84, the
    // revenue row at 140 and the first expense at 204.
    top += 84.0f;
    content.Child(Heading("IncomeHeading", "Income per second", top));
    top += 56.0f;
    content.Child(RowSpec("Revenue", revenue, top));
    top += RowHeight;
    // As with the counters, the vector gets its final size before its rows are bound.
    expenses.resize(ExpenseRows);
    for (int i = 0; i < ExpenseRows; ++i) {
        content.Child(RowSpec("Expense" + std::to_string(i), expenses[static_cast<std::size_t>(i)], top));
        top += RowHeight;
    }
    // What follows the expenses moves up to the last expense shown.
    expensesEnd = top;
    // Holds everything under the expenses in one group, so that Sync can move it by changing a
    // single offset.
    UiBlueprint rest = UiBlueprint::Group("Below").Anchors({0, 0}, {1, 1}, {0, 0}, {0, -top}).Bind(lower);
    // Children of the lower group measure from that group's own top edge, so the count starts
    // again.
    top = 0.0f;
    rest.Child(
        UiBlueprint::Image("Rule").Anchors({0, 1}, {1, 1}, {0, -top - 4}, {0, -top}).Color(ShellLook::PaperShade));
    top += 8.0f;
    rest.Child(RowSpec("Gross", gross, top));
    top += RowHeight + 16.0f;
    rest.Child(CountersSpec("Components", "Made from", components, noComponents, top));
    top += 140.0f;
    rest.Child(CountersSpec("Dependents", "Used by", dependents, noDependents, top));
    top += 140.0f;
    rest.Child(Heading("BonusHeading", "Bonuses", top));
    top += 56.0f;
    rest.Child(UiBlueprint::Text("NoBonuses", "No bonuses")
                   .Anchors({0, 1}, {1, 1}, {0, -top - 56}, {0, -top})
                   .FontSize(34)
                   .TextColor(ShellLook::SoftInk)
                   .Align(engine::TextAlign::Left)
                   .Bind(noBonuses));
    // Sized before the loop binds the lines, for the same reason as the expenses.
    bonuses.resize(BonusLines);
    for (int i = 0; i < BonusLines; ++i) {
        BonusLine& line = bonuses[static_cast<std::size_t>(i)];
        rest.Child(UiBlueprint::Group("Bonus" + std::to_string(i))
                       .Anchors({0, 1}, {1, 1}, {0, -top - 56}, {0, -top})
                       .Bind(line.group)
                       .Children({
                           UiBlueprint::Text("Arrow", "\xE2\x96\xB2")
                               .Anchors({0, 0}, {0, 1}, {0, 0}, {48, 0})
                               .FontSize(34)
                               .Bold()
                               .Bind(line.arrow),
                           UiBlueprint::Text("Name", "")
                               .Anchors({0, 0}, {0.65f, 1}, {56, 0}, {0, 0})
                               .FontSize(36)
                               .Bold()
                               .TextColor(ShellLook::Ink)
                               .Align(engine::TextAlign::Left)
                               .Wrap(false)
                               .Bind(line.name),
                           UiBlueprint::Text("Time", "")
                               .Anchors({0.65f, 0}, {1, 1})
                               .FontSize(34)
                               .TextColor(ShellLook::SoftInk)
                               .Align(engine::TextAlign::Right)
                               .Wrap(false)
                               .Bind(line.time),
                       }));
        top += 56.0f;
    }
    content.Child(std::move(rest));
    // This one call creates the whole tree and fills the bound pointers; until then Sync has
    // nothing to write to.
    content.Build(details->GetScene(), &details->Object());
    return true;
}

// Hands the type to every sub-view, so that no section still shows the resource from before.
void ResourceDetailsView::SetResource(const std::string& type) {
    shownResource = type;
    statsController.SetResource(type);
    statsController.UpdateUI();
    incomeOverview.SetResource(type);
    componentsView.Set(type);
    dependentsView.Set(type);
    bonusOverview.Set(type);
}

// The handler holds `this`, so it must not stay registered after the component is gone.
void ResourceDetailsView::OnDestroy() { ResourcePool::ResourceNetworkChanged.Remove(this); }

void ResourceDetailsView::LateUpdate() {
    const ResourceDetailsNotification& notification = Notifications::ResourceDetails();
    const bool open = notification.Active() && !notification.resourceType.empty();
    // Acts only when the state changes, so the handler is added once per opening and removed once
    // per closing.
    if (open != listening) {
        listening = open;
        // While open, a change of the network refreshes the income and the bonuses.
        if (open)
            ResourcePool::ResourceNetworkChanged.Add(this, [this](const GameLoopEventArgs&) {
                incomeOverview.UpdateUI();
                dependentsView.Set(shownResource);
                bonusOverview.Set(shownResource);
            });
        else
            ResourcePool::ResourceNetworkChanged.Remove(this);
    }
    if (!open) {
        // Forgetting the type makes the next opening call SetResource even for the same resource,
        // which refreshes figures that went stale while nothing was listening.
        shownResource.clear();
        return;
    }
    if (!details && !Build()) return;
    if (notification.resourceType != shownResource) SetResource(notification.resourceType);
    // Stock and bonuses are refreshed every frame; the income and the dependents wait for a change
    // of the network or of the resource.
    statsController.UpdateUI();
    bonusOverview.UpdateUI();
    Sync();
}

// noneShown wins over the list: the slots are then hidden even if counters exist. Otherwise three
// counters fill slots 0 to 2 and hide the others, and counters beyond the last slot are not shown.
void ResourceDetailsView::ShowCounters(std::vector<Counter>& slots, engine::UiText* none,
                                       const std::vector<panel_ResourceCounterDisplay>& counters, bool noneShown) {
    none->Object().SetActive(noneShown);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool used = !noneShown && i < counters.size();
        slots[i].group->Object().SetActive(used);
        if (!used) continue;
        slots[i].icon->texture = UiIcons::Resource(counters[i].iconSprite);
        slots[i].text->text = counters[i].counterText;
    }
}

// Only copies: the figures must be up to date before the call. It writes every element each time,
// so a slot used for an earlier resource cannot keep its old content on show.
void ResourceDetailsView::Sync() {
    assetsText->Object().SetActive(statsController.assetsShown);
    assetsText->text = "In stock: " + statsController.assetsText;

    // Production and net are about the resource itself and share its icon; each expense row shows
    // the icon its own panel supplies.
    const engine::TextureId icon = UiIcons::Resource(incomeOverview.iconSprite);
    revenue.icon->texture = icon;
    revenue.label->text = "Production";
    revenue.amount->text = incomeOverview.revenueAmountText;
    revenue.amount->color = ShellLook::Ink;
    revenue.percent->text = incomeOverview.productionPercentText;
    for (std::size_t i = 0; i < expenses.size(); ++i) {
        const bool used = i < incomeOverview.expensesPanels.size();
        expenses[i].group->Object().SetActive(used);
        if (!used) continue;
        const auto& expense = incomeOverview.expensesPanels[i];
        const ::Resource* consumer = ResourcesData::GetDataOriginal(expense.dependent);
        expenses[i].icon->texture = UiIcons::Resource(expense.iconSprite);
        // A consumer without a definition is shown by its raw type name.
        expenses[i].label->text = consumer ? consumer->DisplayName : expense.dependent;
        expenses[i].amount->text = expense.expenseText;
        expenses[i].amount->color = ToneColor(expense.expenseTone, ShellLook::Ink);
        expenses[i].percent->text = expense.expensePercentText;
    }
    // There may be more expenses than rows, so the count stops at the number of rows.
    const float shownRows = static_cast<float>(std::min(expenses.size(), incomeOverview.expensesPanels.size()));
    // Moves the top edge of the lower group up by one RowHeight for each unused row. With one
    // expense shown the edge lies at 204 + 64 = 268 below the top; with none it lies at 204, right
    // under the revenue row.
    lower->offsetMax.y = -(expensesEnd - RowHeight * (ExpenseRows - shownRows));
    gross.icon->texture = icon;
    gross.label->text = "Net";
    gross.amount->text = incomeOverview.grossAmountText;
    gross.amount->color = ToneColor(incomeOverview.grossTone, ShellLook::Ink);
    gross.percent->text = incomeOverview.grossPercentText;

    ShowCounters(components, noComponents, componentsView.componentPanels, componentsView.nonePanelShown);
    ShowCounters(dependents, noDependents, dependentsView.dependentPanels, dependentsView.nonePanelShown);

    bool anyLine = false;
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        // Null when there are fewer displays than lines, which hides the line below.
        const panel_ModifierDisplay* display =
            i < bonusOverview.modifierDisplays.size() ? &bonusOverview.modifierDisplays[i] : nullptr;
        // Line i belongs to display i, so an invisible display leaves its own line empty and the
        // later ones do not move up.
        const bool used = display && display->visible;
        bonuses[i].group->Object().SetActive(used);
        if (!used) continue;
        anyLine = true;
        bonuses[i].arrow->color = display->arrow == panel_ModifierDisplay::Arrow::Perpetual
                                      ? engine::Color{89, 89, 89, 255}
                                      : engine::Color{0, 255, 255, 255};
        bonuses[i].name->text = display->modificationNameText;
        bonuses[i].time->text = display->timeRemainingText;
    }
    // The text appears when no line is in use, whether there are no displays at all or only
    // invisible ones.
    noBonuses->Object().SetActive(!anyLine);
}
