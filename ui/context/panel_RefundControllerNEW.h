// panel_RefundControllerNEW: what removing the selected building gives back and the production it loses.
#pragma once
#include <vector>

#include "ui/context/panel_RefundResourceController.h"
#include "ui/resources/panel_ResourceRateController.h"

class Building;
class ContextMenuState;

class panel_RefundControllerNEW {
public:
    explicit panel_RefundControllerNEW(const ContextMenuState* face = nullptr) : face(face) {}

    void RefreshRefundUI(const Building* building);
    // Removes the selected building when the face takes presses and the rules allow it.
    void Refund();

    std::vector<panel_RefundResourceController> refundControllers; // one per cost paid
    panel_ResourceRateController rateController{RateSign::Negative};

private:
    const ContextMenuState* face;
    const Building* building = nullptr;
};
