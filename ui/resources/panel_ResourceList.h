// panel_ResourceList: the opened resource bar, every known resource in rows that are added as needed.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "ui/resources/panel_ResourceRow.h"

class panel_ResourceList {
public:
    // A resource already shown is ignored; a full last row gets a new row after it.
    void AddResource(const std::string& type);
    // Forgets the shown types and resets every row (rows stay for reuse).
    void ClearList();
    void UpdateList();
    // Rows holding at least one resource.
    std::size_t ActiveRows() const;

    std::vector<panel_ResourceRow> rows;
    std::set<std::string> displayedResources;
};
