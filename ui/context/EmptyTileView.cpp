/*
 * Shows the empty face as a horizontal strip of building cards. The blueprint must be built before
 * BuildList, which hangs the scroll view under the bound listArea; until then Sync handles only
 * the frame. Cards are added as constructPanels grows, one per index, and afterwards are only
 * shown, hidden or moved together.
 */
#include "ui/context/EmptyTileView.h"

#include "engine/Scene.h"
#include "ui/context/ContextMenuStyle.h"
#include "ui/context/PanelEmptyTile.h"

using engine::UiBlueprint;
namespace Style = ContextMenuStyle;

namespace {
// 760 - 130 - 48 = 582, which is 24 units less than the frame's body, since that gives up only the
// header and a bottom margin of 24.
constexpr float CardHeight = EmptyTileView::Height - Style::HeaderHeight - 48.0f;
}

UiBlueprint EmptyTileView::Blueprint(PanelEmptyTile& face, std::function<void()> onClose) {
    return frame.Blueprint("Empty", Height, face, std::move(onClose),
                           {
                               UiBlueprint::Group("ListArea").Fill().Bind(listArea),
                               UiBlueprint::Text("NoBuilding", "Nothing can be built here.")
                                   .Fill()
                                   .FontSize(42)
                                   .TextColor(Style::MutedColor)
                                   .Bind(noBuildingText)
                                   .Active(false),
                           });
}

void EmptyTileView::BuildList() {
    engine::Scene& scene = listArea->GetScene();
    engine::SceneObject& strip = scene.CreateObject("List", "", &listArea->Object());
    list = &strip.AddComponent<engine::UiScrollView>();
    list->Fill();
    list->color = engine::Color::Clear();
    list->vertical = false;
    list->horizontal = true;
    UiBlueprint::Group("Content").Anchors({0, 0}, {0, 1}).Bind(content).Build(scene, &strip);
    // content receives its pointer during Build, so it can be handed to the scroll view only now.
    list->content = content;
}

void EmptyTileView::Sync(PanelEmptyTile& face, float seconds) {
    frame.Sync(face, seconds);
    if (!content) return;
    // Card i stays tied to the panel at index i through its button handlers, so existing entries
    // must keep their places.
    while (cards.size() < face.constructPanels.size()) {
        const std::size_t i = cards.size();
        cards.emplace_back();
        panel_ConstructBuildingNEW& panel = *face.constructPanels[i].panel;
        // Built at once, so the card's pointers are filled before another emplace_back can move
        // the cards in memory.
        cards.back()
            .Blueprint("Construct[" + panel.BuildingData()->Type + "]", panel, CardHeight)
            .Build(content->GetScene(), &content->Object());
    }
    // Counts shown cards only, so hidden ones leave no gap in the strip.
    int slot = 0;
    std::vector<std::string> types;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const bool shown = i < face.constructPanels.size() && face.constructPanels[i].shown;
        if (i < face.constructPanels.size()) cards[i].Sync(*face.constructPanels[i].panel, shown, slot);
        if (shown) {
            ++slot;
            types.push_back(face.constructPanels[i].panel->BuildingData()->Type);
        }
    }
    // Three cards need 3 * 318 - 18 = 936 units: the gap after the last one is taken off.
    const float width = slot > 0 ? static_cast<float>(slot) * (ConstructCardView::Width + ConstructCardView::Gap) -
                                       ConstructCardView::Gap
                                 : 0.0f;
    content->offsetMax.x = content->offsetMin.x + width;
    // Another tile's list starts from its first card.
    if (types != shownTypes) list->SetScrollPosition({0.0f, 0.0f});
    shownTypes = std::move(types);
    noBuildingText->Object().SetActive(face.noBuildingTextShown);
}
