/*
 * Keeps two models, a single quick row and a full list of known resources, and mirrors them into
 * widgets. In() subscribes to game events whose handlers refill the models, and Out() removes
 * those handlers. A tick refreshes whichever model is on display, as told by updateQuickbar and
 * updateFullDisplay. LateUpdate then runs the height animation and copies both models into their
 * widgets, so a handler has only to change a model for the screen to follow.
 */
#include "ui/menu_ResourceControllerNEW.h"

#include <algorithm>

#include "core/Log.h"
#include "core/SceneController.h"
#include "economy/Buildings.h"
#include "economy/ManualHarvest.h"
#include "economy/ResourcePool.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "ui/Notifications.h"
#include "ui/ResourceDetailsNotification.h"
#include "ui/UiIcons.h"
#include "ui/resources/ResourceBarContents.h"
#include "ui/shell/ShellArt.h"
#include "ui/shell/ShellLook.h"

using engine::UiBlueprint;

// A failed lookup leaves the cache null, so a later call searches again. OnCreate fills the cache
// directly, and OnDestroy empties it.
menu_ResourceControllerNEW* menu_ResourceControllerNEW::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("ResourceList"))
            instance = object->GetComponent<menu_ResourceControllerNEW>();
    return instance;
}

menu_ResourceControllerNEW::menu_ResourceControllerNEW() = default;
menu_ResourceControllerNEW::~menu_ResourceControllerNEW() = default;

// Lays out one row whose upper edge lies `top` units below the parent's top. The quick bar passes
// AddedHeight / 2, which is 10, so its row spans -10 down to -10 - RowHeight and half the padding
// stays on each side.
UiBlueprint menu_ResourceControllerNEW::RowSpec(const std::string& name, std::vector<ResourceDisplayView>& views,
                                                float top, const std::function<const panel_ResourceRow*()>& row) {
    views.resize(panel_ResourceRow::DisplaysPerRow);
    UiBlueprint blueprint = UiBlueprint::Group(name).Anchors({0, 1}, {1, 1}, {8, -top - RowHeight}, {-8, -top});
    for (std::size_t i = 0; i < views.size(); ++i)
        blueprint.Child(views[i].Blueprint("Display" + std::to_string(i), static_cast<int>(i), [this, row, i] {
            // The row is looked up at the touch, not when the widget is built, because the list
            // can be refilled or its storage can move in between. A missing row or display makes
            // the touch do nothing.
            const panel_ResourceRow* shownRow = row();
            if (shownRow && i < shownRow->resourceDisplays.size())
                OpenDetails(shownRow->resourceDisplays[i].Resource());
        }));
    return blueprint;
}

void menu_ResourceControllerNEW::OnCreate() {
    instance = this;
    engine::Scene& scene = GetScene();
    // The panel hangs from the top edge with a fixed upper offset of -16, so its height lives only
    // in the lower offset. The tab sits 26 units under that lower edge. SetHeight repeats both
    // formulas, and they have to change together.
    UiBlueprint::Group("SafeZone")
        .Bind(safeZone)
        .Child(UiBlueprint::Image("Panel")
                   .Anchors({0, 1}, {1, 1}, {16, -16 - ClosedHeight()}, {-16, -16})
                   .Texture(ShellArt::Rounded())
                   .Slice(ShellArt::RoundedBorders(), 2)
                   .Color(ShellLook::Bar)
                   .Clip()
                   .Raycast()
                   .Bind(panel)
                   .Child(RowSpec("Quickbar", quickbarViews, AddedHeight / 2, [this] { return &quickbar; }))
                   .Child(UiBlueprint::Group("List").Fill().Bind(listRows).Active(false)))
        .Child(UiBlueprint::Button("DropdownTab")
                   .Box({0.5f, 1.0f}, {200, 64}, {0.0f, -16 - ClosedHeight() - 26})
                   .Texture(ShellArt::Rounded())
                   .Slice(ShellArt::RoundedBorders(), 2)
                   .Color(ShellLook::Bar)
                   .OnClick([this] { BtnDropdown(); })
                   .Bind(dropdownTab)
                   .Active(false)
                   .Child(UiBlueprint::Text("Arrow", "\xE2\x96\xBC").Fill().FontSize(34).Bind(dropdownArrow)))
        .Build(scene, &Object());
    // The quick bar's rows are found through the quick bar itself; the list's rows are made on demand.
    quickbarRow = quickbarViews.front().button ? quickbarViews.front().button->ParentElement() : nullptr;
    // Matches the offsets just built, so the first animation starts from the height that is on
    // screen.
    panelHeight = ClosedHeight();
}

void menu_ResourceControllerNEW::OnFirstFrame() { SetQuickbarDefault(); }

// Out() comes first because the handlers capture this object. The cache is cleared only if it
// still points here, so another instance that has registered since stays reachable.
void menu_ResourceControllerNEW::OnDestroy() {
    Out();
    if (instance == this) instance = nullptr;
}

void menu_ResourceControllerNEW::In() {
    // Set before UpdateFullDisplay() below, which shows the drop-down tab only while this is true.
    shown = true;
    Map::SelectionChangedEvent.Add(this, [this](const Map::SelectionEventArgs&) { SetQuickbarForSelection(); });
    Buildings::BuildingEvent.Add(this, [this](const BuildingEventArgs& e) {
        const MapTile* selected = Map::Selected();
        // Only an event on the selected tile concerns the quick bar. Positions are compared, and a
        // removed building falls back to the default row because its own resources no longer
        // apply.
        if (!selected || !e.TriggeringBuilding || e.TriggeringBuilding->MapPosition() != selected->Position()) return;
        if (e.IsRemoved)
            SetQuickbarDefault();
        else
            ResourceBarContents::SetBuildingQuickbar(quickbar, e.TriggeringBuilding);
    });
    // The refill can change the number of rows, so an open bar glides to its new height. The false
    // keeps the list visible when that slide ends.
    ResourcePool::ResourceNetworkChanged.Add(this, [this](const GameLoopEventArgs&) {
        UpdateFullDisplay();
        if (isOpen) AnimateHeightTo(OpenedHeight(), false);
    });
    ResourcePool::ResourceDiscoveredEvent.Add(this, [this](const std::string&) {
        const MapTile* selected = Map::Selected();
        if (selected && !selected->Building()) SetQuickbarDefault();
    });
    ManualHarvest::HarvestEvent.Add(this, [this](GridPos, const Stock&) { UpdateFullDisplay(); });
    SceneController::Tick1().TickEvent.Add(this, [this](Corvex::Ticker*, const Corvex::TickEventArgs&) { OnTick(); });
    UpdateFullDisplay();
    // isOpen survives Out(), so the bar comes back as it was left. Flags, visibility and height
    // are all set from it here at once, without a slide.
    updateQuickbar = !isOpen;
    updateFullDisplay = isOpen;
    if (listRows) listRows->Object().SetActive(isOpen);
    if (quickbarRow) quickbarRow->Object().SetActive(!isOpen);
    SetHeight(isOpen ? OpenedHeight() : ClosedHeight());
}

// Each Add in In() has its Remove here, keyed by `this`. A new subscription there needs a matching
// line, or its handler would outlive the object.
void menu_ResourceControllerNEW::Out() {
    shown = false;
    Map::SelectionChangedEvent.Remove(this);
    Buildings::BuildingEvent.Remove(this);
    ResourcePool::ResourceNetworkChanged.Remove(this);
    ResourcePool::ResourceDiscoveredEvent.Remove(this);
    ManualHarvest::HarvestEvent.Remove(this);
    SceneController::Tick1().TickEvent.Remove(this);
}

// Both flags are true while the bar is closing, since the quick row is already back and the list
// is still visible beneath the shrinking edge.
void menu_ResourceControllerNEW::OnTick() {
    if (updateFullDisplay) resourceList.UpdateList();
    if (updateQuickbar) quickbar.UpdateRow();
}

void menu_ResourceControllerNEW::SetQuickbarDefault() { ResourceBarContents::SetDefaultQuickbar(quickbar); }

void menu_ResourceControllerNEW::SetQuickbarForSelection() {
    const MapTile* selected = Map::Selected();
    if (selected && selected->Building())
        ResourceBarContents::SetBuildingQuickbar(quickbar, selected->Building());
    else
        SetQuickbarDefault();
}

// Refills the list from nothing, in the order KnownResources() gives. The row count may change
// here, but the panel's height does not: a caller with an open bar has to animate it.
void menu_ResourceControllerNEW::UpdateFullDisplay() {
    const std::vector<std::string> known = ResourceBarContents::KnownResources();
    resourceList.ClearList();
    for (const std::string& type : known) resourceList.AddResource(type);
    dropdownShown = ResourceBarContents::DropdownShown(known.size());
    if (dropdownTab) dropdownTab->Object().SetActive(dropdownShown && shown);
}

// Counts at least one row, so an empty list gives RowHeight + 20, the same as ClosedHeight().
// Three active rows give 3 * RowHeight + 20.
float menu_ResourceControllerNEW::OpenedHeight() const {
    return static_cast<float>(std::max<std::size_t>(resourceList.ActiveRows(), 1)) * RowHeight + AddedHeight;
}

void menu_ResourceControllerNEW::BtnDropdown() {
    isOpen = !isOpen;
    if (isOpen) {
        updateQuickbar = false;
        updateFullDisplay = true;
        // Refreshed now instead of at the next tick, so the list is current when it appears.
        resourceList.UpdateList();
        if (quickbarRow) quickbarRow->Object().SetActive(false);
        if (listRows) listRows->Object().SetActive(true);
        AnimateHeightTo(OpenedHeight(), false);
    } else {
        // The list is left active and updating here. LateUpdate turns both off once the panel has
        // finished shrinking, otherwise the rows would vanish at the start of the slide.
        updateQuickbar = true;
        quickbar.UpdateRow();
        if (quickbarRow) quickbarRow->Object().SetActive(true);
        AnimateHeightTo(ClosedHeight(), true);
    }
    // The arrow turns over: it points the way the bar will move.
    if (dropdownArrow) dropdownArrow->text = isOpen ? "\xE2\x96\xB2" : "\xE2\x96\xBC";
}

// Starts from the current height, so a second touch in mid-slide reverses without a jump.
// Replacing the whole struct also drops a pending hideListAtEnd, which keeps the list visible when
// the bar is reopened during a close.
void menu_ResourceControllerNEW::AnimateHeightTo(float height, bool hideListAtEnd) {
    animation = {panelHeight, height, 0.0f, true, hideListAtEnd};
}

void menu_ResourceControllerNEW::SetHeight(float height) {
    panelHeight = height;
    if (panel) panel->offsetMin.y = -16.0f - height;
    if (dropdownTab) dropdownTab->SetAnchoredPosition({0.0f, -16.0f - height - 26.0f});
}

void menu_ResourceControllerNEW::OpenDetails(const std::string& resource) {
    // A display without a resource has an empty name and opens nothing.
    if (resource.empty()) return;
    ResourceDetailsNotification* details = Notifications::DisplayNotificationResource(resource);
    if (!details) return;
    // Input is limited only once a notification exists, because its OnClose is what returns the
    // player to the play state.
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
    details->OnClose = [] { PlayerInput::TransitionTo(PlayerInput::PlayState()); };
}

void menu_ResourceControllerNEW::LateUpdate() {
    if (safeZone) {
        // Read again every frame, so the bar follows a change of the safe area.
        const engine::Rect safe = engine::UiCanvas::SafeAreaAnchors();
        safeZone->anchorMin = {safe.x, safe.y};
        safeZone->anchorMax = {safe.XMax(), safe.YMax()};
    }
    if (animation.running) {
        animation.time += engine::Time::DeltaTime();
        const float t = std::clamp(animation.time / animationDuration, 0.0f, 1.0f);
        // Smoothstep, slow at both ends. With the default 0.25 s, 0.0625 s gives t = 0.25 and
        // eased = 0.0625 * 2.5, about 0.16; t = 1 gives 1, so the slide ends on its target.
        const float eased = t * t * (3.0f - 2.0f * t);
        SetHeight(animation.from + (animation.to - animation.from) * eased);
        if (t >= 1.0f) {
            animation.running = false;
            if (animation.hideListAtEnd) {
                updateFullDisplay = false;
                if (listRows) listRows->Object().SetActive(false);
            }
        }
    }
    SyncWidgets();
}

void menu_ResourceControllerNEW::SyncWidgets() {
    if (!panel) return;
    for (std::size_t i = 0; i < quickbarViews.size(); ++i) quickbarViews[i].Show(quickbar.resourceDisplays[i]);
    // Row widgets are made when the list first needs them and are never removed. Growing the outer
    // vector moves the inner ones without moving their elements, so existing views keep their
    // addresses.
    while (listViews.size() < resourceList.rows.size()) {
        const std::size_t index = listViews.size();
        listViews.emplace_back();
        RowSpec("Row" + std::to_string(index), listViews.back(),
                AddedHeight / 2 + RowHeight * static_cast<float>(index),
                [this, index] { return index < resourceList.rows.size() ? &resourceList.rows[index] : nullptr; })
            .Build(GetScene(), &listRows->Object());
    }
    for (std::size_t r = 0; r < listViews.size(); ++r)
        for (std::size_t i = 0; i < listViews[r].size(); ++i)
            listViews[r][i].Show(resourceList.rows[r].resourceDisplays[i]);
}
