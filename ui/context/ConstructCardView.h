// ConstructCardView: the card of one building type in the empty face's list: picture, product, name, costs
// coloured by affordability and the build button; locked (a padlock, no costs) until its research is done.
#pragma once
#include <string>
#include <vector>

#include "engine/Ui.h"

class panel_ConstructBuildingNEW;

class ConstructCardView {
public:
    static constexpr float Width = 300.0f;
    static constexpr float Gap = 18.0f;
    static constexpr int CostSlots = 6;

    engine::UiBlueprint Blueprint(const std::string& name, panel_ConstructBuildingNEW& panel, float height);
    void Sync(const panel_ConstructBuildingNEW& panel, bool shown, int slot);

    engine::UiImage* card = nullptr;
    engine::UiImage* picture = nullptr;
    engine::UiImage* lockIcon = nullptr;
    engine::UiImage* productIcon = nullptr;
    engine::UiText* displayName = nullptr;
    engine::UiText* lockedText = nullptr;
    engine::UiButton* constructButton = nullptr;
    engine::UiButton* infoButton = nullptr;
    struct CostView {
        engine::UiElement* group = nullptr;
        engine::UiImage* icon = nullptr;
        engine::UiText* text = nullptr;
    };
    std::vector<CostView> costs;

private:
    std::string shownPicture;
    std::string shownProduct;
};
