/*
 * Spreads resource types over rows in the order they arrive, with a set that stops a type from
 * taking a second display.
 */
#include "ui/resources/panel_ResourceList.h"

void panel_ResourceList::AddResource(const std::string& type) {
    if (displayedResources.count(type)) return;
    displayedResources.insert(type);
    if (rows.empty()) rows.emplace_back();
    // Full rows refuse, so the type lands in the first row with room: at four displays a row, the
    // fifth type creates row index 1.
    for (std::size_t i = 0;; ++i) {
        if (i == rows.size()) rows.emplace_back();
        if (rows[i].TryAssignResource(type)) return;
    }
}

void panel_ResourceList::ClearList() {
    displayedResources.clear();
    for (auto& row : rows) row.ResetRow();
}

void panel_ResourceList::UpdateList() {
    for (auto& row : rows) row.UpdateRow();
}

std::size_t panel_ResourceList::ActiveRows() const {
    std::size_t active = 0;
    for (const auto& row : rows)
        if (!row.isEmpty) ++active;
    return active;
}
