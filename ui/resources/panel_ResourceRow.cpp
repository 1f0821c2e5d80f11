/*
 * Fills its displays in order and keeps a counter as the border between used and free ones;
 * lookups, listings and updates stop there. ResetRow empties the displays and moves the border
 * back to zero.
 */
#include "ui/resources/panel_ResourceRow.h"

bool panel_ResourceRow::TryAssignResource(const std::string& type) {
    isEmpty = false;
    if (Full()) return false;
    // The index is read before it moves on: the first type goes to display 0 and leaves the
    // counter at 1.
    resourceDisplays[displayCounter++].SetResource(type);
    return true;
}

void panel_ResourceRow::ResetRow() {
    for (auto& display : resourceDisplays) display.SetResource("");
    displayCounter = 0;
    isEmpty = true;
}

bool panel_ResourceRow::Shows(const std::string& type) const {
    for (std::size_t i = 0; i < displayCounter; ++i)
        if (resourceDisplays[i].Resource() == type) return true;
    return false;
}

std::vector<std::string> panel_ResourceRow::Shown() const {
    std::vector<std::string> types;
    for (std::size_t i = 0; i < displayCounter; ++i) types.push_back(resourceDisplays[i].Resource());
    return types;
}

void panel_ResourceRow::UpdateRow() {
    if (isEmpty) return;
    for (std::size_t i = 0; i < displayCounter; ++i) resourceDisplays[i].UpdateUI();
}
