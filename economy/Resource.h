// Resource: the definition of one resource type (name, icon, components per unit, worth).
#pragma once
#include <string>
#include <vector>

#include "economy/Stock.h"

class Resource {
public:
    std::string DisplayName;
    std::string Type;
    std::string Sprite; // icon name, drawn by the interface
    std::vector<Stock> Components;
    float Value = 0.0f;

    Resource() = default;
    // Copies hold their own component list, so changing a copy's amounts leaves the source untouched.
    Resource(const Resource& original) = default;
    Resource& operator=(const Resource&) = default;
};
