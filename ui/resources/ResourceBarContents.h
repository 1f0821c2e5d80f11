// ResourceBarContents: which resources the resource bar shows: the quick bar of the held resources or of the
// selected building, and the known resources of the opened list.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class Building;
class panel_ResourceRow;

namespace ResourceBarContents {

// The opened list is reached through the drop-down tab only when the quick bar cannot show everything.
constexpr std::size_t DropdownAbove = 4;
inline bool DropdownShown(std::size_t knownResources) { return knownResources > DropdownAbove; }

// The held resources that come last in the definitions table, last first.
void SetDefaultQuickbar(panel_ResourceRow& row);
// The building's product, then its next upgrade's costs except workers, then the product's components.
// Without a building: the default, and an error line.
void SetBuildingQuickbar(panel_ResourceRow& row, const Building* building);

// Resources with an asset entry or a capacity, last table entry first.
std::vector<std::string> KnownResources();

} // namespace ResourceBarContents
