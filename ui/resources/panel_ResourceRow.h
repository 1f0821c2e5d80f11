// panel_ResourceRow: a row of the resource bar, a fixed number of resource displays filled in order.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "ui/resources/Panel_SingleResourceDisplayNEW.h"

class panel_ResourceRow {
public:
    static constexpr std::size_t DisplaysPerRow = 4;

    explicit panel_ResourceRow(std::size_t displays = DisplaysPerRow) : resourceDisplays(displays) {}

    // Gives the resource to the next free display; false when the row is full.
    bool TryAssignResource(const std::string& type);
    // Hides and frees every display.
    void ResetRow();
    bool Full() const { return displayCounter >= resourceDisplays.size(); }
    bool Shows(const std::string& type) const;
    // The resources shown, in display order.
    std::vector<std::string> Shown() const;
    // Updates the displays in use, unless the row is empty.
    void UpdateRow();

    std::vector<Panel_SingleResourceDisplayNEW> resourceDisplays;
    bool isEmpty = true;

private:
    std::size_t displayCounter = 0;
};
