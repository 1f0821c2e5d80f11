#include "app/console/TouchMoves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "economy/Building.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/TileMap.h"
#include "engine/Time.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "persistence/IdleTime.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/ItemData.h"
#include "progression/ItemsData.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"

namespace {
constexpr const char* FacePrefix = "ContextMenu/SafeZone/";
constexpr const char* ConstructList = "ContextMenu/SafeZone/Empty/Body/ListArea/List/Content/";
constexpr const char* OccupiedBody = "ContextMenu/SafeZone/Occupied/Body/Tabbed/";
constexpr const char* ExplorationPanel = "ExplorationMenu/ExplorationPanel";
constexpr const char* ResearchPanel = "ResearchMenu/ResearchPanel";
constexpr const char* ObjectivesPanel = "ObjectivesMenu/ObjectivesPanel";
constexpr const char* InventoryPanel = "InventoryMenu/InventoryPanel";
constexpr const char* ShopPanel = "ShopMenu/ShopPanel";
constexpr const char* ChestAccept = "ChestOpen/Panel/Box/AcceptButton";
constexpr const char* ChestReward = "ChestOpen/Panel/Box/Reward/RewardText";
// Two taps on open sea this close in time make a double tap (the camera goes home): map taps keep apart.
constexpr double MapTapGapSeconds = 0.4;
constexpr float ScreenMargin = 24.0f; // pixels kept clear of the screen's edges for a map tap
constexpr int MaxDrags = 12;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The element as drawn this frame: active, laid out and with something to see.
const engine::UiNode* ShownNode(const std::string& path) {
    const engine::UiElement* element = engine::Ui::Find(path);
    if (!element || !element->Object().ActiveInHierarchy()) return nullptr;
    const engine::UiNode* node = engine::Ui::NodeOf(*element);
    return node && node->Visible() ? node : nullptr;
}

bool Shown(const std::string& path) { return ShownNode(path) != nullptr; }

// The element and every element above it at full size: no panel on the way is still growing or popping.
bool FullSize(const engine::UiElement& element) {
    for (const engine::UiElement* e = &element; e; e = e->ParentElement())
        if (e->localScale.x != 1.0f || e->localScale.y != 1.0f) return false;
    return true;
}

// Frames until the element is shown at full size and stays where it is from one frame to the next (no panel
// on the way still sliding or growing in); false if it is not shown by then.
bool WaitSteady(const std::string& path, int maxFrames) {
    engine::Rect last{};
    bool hadLast = false;
    for (int frame = 0; frame <= maxFrames; ++frame) {
        const engine::UiElement* element = engine::Ui::Find(path);
        // Laid out and not faded away; it may lie outside its scroll view, which is scrolled to it next.
        const engine::UiNode* node =
            element && element->Object().ActiveInHierarchy() ? engine::Ui::NodeOf(*element) : nullptr;
        if (node && node->alpha > 0.0f && FullSize(*element)) {
            if (hadLast && node->bounds == last) return true;
            last = node->bounds;
            hadLast = true;
        } else {
            hadLast = false;
        }
        if (frame < maxFrames) ConsoleSession::Frames(1);
    }
    return false;
}

// The first widget drawn this frame whose path starts and ends so (of those a press reaches, if asked).
std::string ShownPath(const std::string& prefix, const std::string& suffix, bool pressable = false) {
    for (const engine::UiNode& node : engine::Ui::Nodes()) {
        if (!node.element || !node.Visible() || (pressable && !node.interactable)) continue;
        const std::string path = node.element->Path();
        if (StartsWith(path, prefix) && EndsWith(path, suffix)) return path;
    }
    return {};
}

// Where a map tap is free to land: on the screen, away from its edges, with no widget over it.
bool ClearForMapTap(Vec2 at) {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    return at.x >= ScreenMargin && at.y >= ScreenMargin && at.x <= w - ScreenMargin && at.y <= h - ScreenMargin &&
           !engine::Ui::IsPointerOverInterface(at);
}

// The panel a widget belongs to, for the pictures: a message, a main menu, a face of the tile menu.
std::string PanelOf(const std::string& path) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.size() < 3) return {};
    if (parts[0] == "Notifications") return parts[0] + "-" + parts[1];
    if (parts[0] == "ContextMenu") return parts[0] + "-" + parts[2];
    if (parts[0] == "ChestOpen" && parts[1] == "Panel") return parts[0];
    if (EndsWith(parts[0], "Menu") && EndsWith(parts[1], "Panel")) return parts[0];
    return {};
}
} // namespace

TouchMoves::TouchMoves(Trace trace, std::filesystem::path shotsDir)
    : trace(std::move(trace)), shotsDir(std::move(shotsDir)) {}

void TouchMoves::Wait(int frames) { ConsoleSession::Frames(frames); }

void TouchMoves::Snap() {
    if (shotsDir.empty()) return;
    std::vector<std::string> fresh;
    if (!seen.count("Map")) fresh.push_back("Map");
    for (const engine::UiNode& node : engine::Ui::Nodes()) {
        if (!node.element || !node.Visible()) continue;
        const std::string panel = PanelOf(node.element->Path());
        if (!panel.empty() && !seen.count(panel) && std::find(fresh.begin(), fresh.end(), panel) == fresh.end())
            fresh.push_back(panel);
    }
    if (fresh.empty()) return;
    std::string name = fmt::format("{0:03}", ++shots);
    for (const std::string& panel : fresh) {
        seen.insert(panel);
        name += "-" + panel;
    }
    std::error_code error;
    std::filesystem::create_directories(shotsDir, error);
    const std::filesystem::path file = shotsDir / (name + ".png");
    trace(ConsoleSession::Shot(file) ? "shot " + file.string() : "cannot take shot " + file.string());
}

bool TouchMoves::Press(const std::string& path, int maxFrames) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const bool steady = WaitSteady(path, maxFrames);
        const engine::UiElement* element = engine::Ui::Find(path);
        if (steady) {
            ScrollIntoView(*element);
            Snap();
            const engine::UiPressResult result = engine::Ui::Press(path);
            if (result) {
                trace("tap " + path);
                Wait(1);
                return true;
            }
            trace("cannot tap " + path + ": " + result.reason);
        } else {
            trace("cannot tap " + path + ": not shown");
        }
        // A message that came up on its own (a tutorial's, a new building's) is answered first, or one on its
        // way out is let go.
        if (!MessageShown()) return false;
        if (!AnswerMessage()) WaitMessagesGone();
        if (MessageShown()) return false;
    }
    return false;
}

bool TouchMoves::ScrollIntoView(const engine::UiElement& element) {
    const engine::UiScrollView* view = nullptr;
    for (const engine::UiElement* e = element.ParentElement(); e && !view; e = e->ParentElement())
        view = dynamic_cast<const engine::UiScrollView*>(e);
    if (!view) return true;
    constexpr float Margin = 8.0f; // pixels of the view left around the element
    for (int drag = 0; drag < MaxDrags; ++drag) {
        const engine::UiNode* node = engine::Ui::NodeOf(element);
        const engine::UiNode* port = engine::Ui::NodeOf(*view);
        if (!node || !port) return false;
        const engine::Rect e = node->bounds, v = port->bounds;
        Vec2 d{};
        if (view->horizontal) {
            if (e.x < v.x)
                d.x = v.x - e.x + Margin;
            else if (e.XMax() > v.XMax())
                d.x = v.XMax() - e.XMax() - Margin;
        }
        if (view->vertical) {
            if (e.y < v.y)
                d.y = v.y - e.y + Margin;
            else if (e.YMax() > v.YMax())
                d.y = v.YMax() - e.YMax() - Margin;
        }
        if (d.x == 0.0f && d.y == 0.0f) return true;
        // One finger stroke stays inside the view; a long way takes several.
        d.x = std::clamp(d.x, -0.7f * v.width, 0.7f * v.width);
        d.y = std::clamp(d.y, -0.7f * v.height, 0.7f * v.height);
        const Vec2 from = v.Center() - d * 0.5f;
        const Vec2 before = view->ScrollPosition();
        ConsoleSession::DragScreen(from, from + d);
        Wait(2);
        trace(fmt::format("drag {0} by {1:.0f} {2:.0f}", view->Path(), d.x, d.y));
        if (view->ScrollPosition().x == before.x && view->ScrollPosition().y == before.y) return false;
    }
    return false;
}

bool TouchMoves::MessageShown() const { return Shown(ChestAccept) || !ShownPath("Notifications/", "/Box").empty(); }

void TouchMoves::WaitMessagesGone() {
    for (int frame = 0; frame < 90 && MessageShown(); ++frame) Wait(1);
}

bool TouchMoves::AnswerMessage() {
    // The answer that keeps things as they are: a tutorial's "Continue", a chest's "Later", a choice's "Cancel".
    static const char* const Answers[] = {"ContinueButton", "LaterButton", "CancelButton",
                                          "CloseButton",    "OkButton",    "AcceptButton"};
    std::string path = Shown(ChestAccept) ? ChestAccept : "";
    for (const char* answer : Answers) {
        if (!path.empty()) break;
        // Not one on its way out.
        path = ShownPath("Notifications/", std::string("/Box/") + answer, true);
        if (std::count(path.begin(), path.end(), '/') != 3) path.clear();
    }
    if (path.empty() || !WaitSteady(path, 400)) return false;
    Snap();
    const engine::UiPressResult result = engine::Ui::Press(path);
    trace(result ? "tap " + path : "cannot tap " + path + ": " + result.reason);
    // The message goes out before the next one (if any) comes in.
    Wait(30);
    return result.ok;
}

void TouchMoves::Tend() {
    Snap();
    // A message answered may bring the next one (the tutorial's are a sequence).
    int answered = 0;
    while (answered < 10 && AnswerMessage()) ++answered;
}

bool TouchMoves::OpenMenu(const std::string& tab, const std::string& panel) {
    if (Shown(panel)) return true;
    // The tile menu can lie over the tabs: it is closed first.
    CloseTileMenu();
    if (!Press("MainTabs/" + tab)) return false;
    return WaitSteady(panel, 60);
}

void TouchMoves::CloseMenus() {
    WaitMessagesGone();
    for (const char* panel : {ExplorationPanel, ResearchPanel, ObjectivesPanel, InventoryPanel, ShopPanel})
        if (Shown(panel)) {
            Press(std::string(panel) + "/CloseButton");
            Wait(30);
        }
}

bool TouchMoves::CloseTileMenu() {
    for (const char* face : {"Empty", "Occupied", "Unexplored"}) {
        const std::string close = std::string(FacePrefix) + face + "/Header/CloseButton";
        const engine::UiElement* element = engine::Ui::Find(close);
        // A face on its way out (a tile just built on) takes no presses and is left to go.
        const engine::UiNode* node = ShownNode(close);
        if (!node || !node->interactable || !FullSize(*element)) continue;
        if (!Press(close, 30)) return false;
        Wait(30);
        return true;
    }
    return false;
}

bool TouchMoves::BringOnScreen(GridPos cell, Vec2& at) {
    const engine::Camera* camera = engine::Camera::Main();
    const MapTile* tile = Map::GetMapTile(cell);
    if (!camera || !tile) return false;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    bool closedMenu = false;
    for (int drag = 0; drag <= MaxDrags; ++drag) {
        at = camera->WorldToScreen(Map::GetWorldPosition(*tile));
        if (ClearForMapTap(at)) return true;
        // The finger goes down on open map above the tile menu and pulls the cell towards the upper middle.
        const Vec2 grip{w * 0.5f, h * 0.72f};
        const Vec2 target{w * 0.5f, h * 0.62f};
        if (!ClearForMapTap(grip) || drag == MaxDrags) break;
        Vec2 d = target - at;
        // The whole stroke on the screen: a long way takes several.
        const float sx = d.x > 0 ? (w - ScreenMargin - grip.x) / d.x : d.x < 0 ? (ScreenMargin - grip.x) / d.x : 1.0f;
        const float sy = d.y > 0 ? (h - ScreenMargin - grip.y) / d.y : d.y < 0 ? (ScreenMargin - grip.y) / d.y : 1.0f;
        d = d * std::min({1.0f, sx, sy});
        const Vec3 before = camera->Position();
        ConsoleSession::DragScreen(grip, grip + d);
        Wait(1);
        trace(fmt::format("drag map by {0:.0f} {1:.0f}", d.x, d.y));
        const Vec3 after = camera->Position();
        if (after.x == before.x && after.y == before.y) {
            // Held at the map's edge: without the tile menu more of the screen is free.
            if (closedMenu || !CloseTileMenu()) break;
            closedMenu = true;
        }
    }
    at = camera->WorldToScreen(Map::GetWorldPosition(*tile));
    return ClearForMapTap(at);
}

bool TouchMoves::SelectCell(GridPos cell, const std::string& face) {
    const std::string facePath = FacePrefix + face;
    CloseMenus();
    const MapTile* selected = Map::Selected();
    if (selected && selected->Position() == cell && Shown(facePath)) return true;
    Vec2 at;
    if (!BringOnScreen(cell, at)) {
        trace(fmt::format("cannot bring cell {0} {1} on screen", cell.x, cell.y));
        return false;
    }
    const double since = engine::Time::TimeSinceStart() - lastMapTap;
    if (since < MapTapGapSeconds) Wait(static_cast<int>(std::ceil((MapTapGapSeconds - since) * 60.0)));
    ConsoleSession::TapScreen(at);
    lastMapTap = engine::Time::TimeSinceStart();
    WaitSteady(facePath, 60);
    selected = Map::Selected();
    const bool ok = selected && selected->Position() == cell && Shown(facePath);
    trace(fmt::format("tap cell {0} {1}{2}", cell.x, cell.y, ok ? "" : ": not selected"));
    return ok;
}

bool TouchMoves::Build(const std::string& type, GridPos tile) {
    if (!SelectCell(tile, "Empty")) return false;
    if (!Press(ConstructList + ("Construct[" + type + "]/ConstructButton"))) return false;
    const MapTile* at = Map::GetMapTile(tile);
    return at && at->Building() && at->Building()->Type() == type;
}

bool TouchMoves::Upgrade(GridPos tile) {
    const MapTile* at = Map::GetMapTile(tile);
    if (!at || !at->Building() || !SelectCell(tile, "Occupied")) return false;
    const int before = at->Building()->Level();
    const std::string page = std::string(OccupiedBody) + "Pages/UpgradePage";
    if (!Shown(page) && !Press(std::string(OccupiedBody) + "Tabs/UpgradeTab")) return false;
    if (!Press(page + "/UpgradeButton")) return false;
    return at->Building() && at->Building()->Level() > before;
}

bool TouchMoves::Explore(GridPos tile) {
    if (!SelectCell(tile, "Unexplored")) return false;
    if (!Press(std::string(FacePrefix) + "Unexplored/Body/ExploreButton")) return false;
    return Exploration::IsExplored(tile);
}

bool TouchMoves::CommitWorkers(int workers) {
    if (!OpenMenu("ExploreButton", ExplorationPanel)) return false;
    const std::string path = std::string(ExplorationPanel) + "/Content/WorkersSlider";
    // A message that opened with the menu first.
    if (MessageShown()) Tend();
    WaitSteady(path, 60);
    const engine::UiSlider* slider = engine::Ui::Find<engine::UiSlider>(path);
    const engine::UiNode* node = ShownNode(path);
    if (!slider || !node || slider->maxValue <= slider->minValue) return false;
    const float lo = slider->minValue, hi = slider->maxValue;
    if (workers < lo || workers > hi) return false;
    // The slider takes the value under the finger along its width; its far end is just inside it.
    const float x = std::min(node->size.x * (static_cast<float>(workers) - lo) / (hi - lo), node->size.x - 0.01f);
    ConsoleSession::TapScreen(node->toScreen.Apply({x, node->size.y * 0.5f}));
    Wait(1);
    trace(fmt::format("tap {0} at {1}", path, workers));
    return Exploration::WorkersCommitted() == workers;
}

bool TouchMoves::Research(const std::string& type) {
    if (!OpenMenu("ResearchButton", ResearchPanel)) return false;
    if (!Press(std::string(ResearchPanel) + "/Content/Techtree/Content/" + type)) return false;
    if (!Press(std::string(ResearchPanel) + "/Content/Technology/ResearchButton")) return false;
    return Researches::IsComplete(type);
}

bool TouchMoves::Claim(int slot) {
    const auto index = Objectives::ObjectiveIndex();
    if (!Objectives::Slot(slot) || !OpenMenu("ObjectivesButton", ObjectivesPanel)) return false;
    const std::string prefix = fmt::format("{0}/Content/Slot{1}/", ObjectivesPanel, slot);
    std::string button;
    if (MessageShown()) Tend();
    for (int frame = 0; frame < 60 && button.empty(); ++frame) {
        button = ShownPath(prefix, "/ClaimPanel/ClaimButton");
        if (button.empty()) Wait(1);
    }
    if (button.empty() || !Press(button)) return false;
    return Objectives::ObjectiveIndex() != index;
}

bool TouchMoves::TakeFreeChest() {
    if (!OpenMenu("ShopButton", ShopPanel) || !Press(std::string(ShopPanel) + "/Content/FreeChest/ChestButton"))
        return false;
    return !FreeChest::Available();
}

bool TouchMoves::RaiseIdleBudget() {
    const auto before = IdleTime::AvailableIdleTime();
    if (!OpenMenu("ShopButton", ShopPanel) || !Press(std::string(ShopPanel) + "/Content/IdleTime/IdleTimeButton"))
        return false;
    return IdleTime::AvailableIdleTime() != before;
}

bool TouchMoves::UseItem(const std::string& item, const std::string& resource) {
    const ItemData* data = ItemsData::GetData(item);
    const int before = Inventory::GetCount(item);
    if (!data || before <= 0 || !OpenMenu("InventoryButton", InventoryPanel)) return false;
    if (!Press(std::string(InventoryPanel) + "/Content/ItemList/Content/Item[" + item + "]")) return false;
    bool done = false;
    switch (data->ItemClass()) {
    case ItemData::Classification::Chest:
        // The chest opens in its own panel, whose reward is collected once it has shown.
        done = Press("Notifications/Treasure/Box/OpenButton");
        for (int frame = 0; done && frame < 300 && !Shown(ChestReward); ++frame) Wait(1);
        done = done && Press(ChestAccept, 400);
        break;
    case ItemData::Classification::Bonus: done = Press("Notifications/Bonus/Box/Resource_" + resource); break;
    default: done = Press("Notifications/BasicItem/Box/UseButton"); break;
    }
    if (!done) Tend(); // a message left open is put away
    WaitMessagesGone();
    return Inventory::GetCount(item) < before;
}
