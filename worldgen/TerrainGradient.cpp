/*
 * Keeps named layers in a list sorted by value and in a name index, both pointing at the same
 * layer objects. Edits by name look the layer up in the index, change both containers where needed
 * and sort again. The range and height queries read the list only and depend on its ascending
 * order.
 */
#include "worldgen/TerrainGradient.h"

#include <algorithm>

namespace WorldGeneration {

namespace {
std::string AlreadyExists(const std::string& name) { return "Layer with name '" + name + "' already exists"; }
std::string DoesNotExist(const std::string& name) { return "Layer with name '" + name + "' doesn't exist"; }
} // namespace

TerrainGradient::TerrainGradient(const TerrainGradient& other) { *this = other; }

TerrainGradient& TerrainGradient::operator=(const TerrainGradient& other) {
    if (this == &other) return *this;
    // Both containers are built aside first, so a failed allocation leaves the target as it was.
    // Each clone goes into both, which keeps list and index on the same object.
    std::vector<std::shared_ptr<TerrainLayer>> layers;
    std::unordered_map<std::string, std::shared_ptr<TerrainLayer>> lookup;
    for (const auto& layer : other.layerValues) {
        auto copy = std::make_shared<TerrainLayer>(*layer);
        lookup[copy->Name] = copy;
        layers.push_back(std::move(copy));
    }
    layerValues = std::move(layers);
    layerNameLookup = std::move(lookup);
    Sort();
    return *this;
}

// The sort is stable, so a layer added with a value already present lands after the existing ones.
void TerrainGradient::Sort() {
    std::stable_sort(layerValues.begin(), layerValues.end(),
                     [](const auto& a, const auto& b) { return TerrainLayer::Compare(*a, *b) < 0; });
}

double TerrainGradient::Min() const {
    // The range always includes sea level: layers at 5 and 10 give a minimum of 0 and a maximum of
    // 10.
    if (layerValues.empty() || layerValues.front()->Value >= 0.0) return 0.0;
    return layerValues.front()->Value;
}

double TerrainGradient::Max() const {
    if (layerValues.empty() || layerValues.back()->Value < 0.0) return 0.0;
    return layerValues.back()->Value;
}

const std::shared_ptr<TerrainLayer>& TerrainGradient::Find(const std::string& name) const {
    auto it = layerNameLookup.find(name);
    if (it == layerNameLookup.end()) throw std::invalid_argument(DoesNotExist(name));
    return it->second;
}

double TerrainGradient::GetLayerValue(const std::string& name) const { return Find(name)->Value; }

void TerrainGradient::SetLayerValue(const std::string& name, double value) {
    Find(name)->Value = value;
    Sort();
}

void TerrainGradient::AddLayer(const std::string& name, double value) {
    if (layerNameLookup.count(name) != 0) throw std::invalid_argument(AlreadyExists(name));
    auto layer = std::make_shared<TerrainLayer>(name, value);
    layerNameLookup[name] = layer;
    layerValues.push_back(std::move(layer));
    Sort();
}

void TerrainGradient::RemoveLayer(const std::string& name) {
    // Called for its exception: an unknown name throws before either container changes.
    Find(name);
    auto it = std::find_if(layerValues.begin(), layerValues.end(), [&](const auto& l) { return l->Name == name; });
    if (it != layerValues.end()) layerValues.erase(it);
    layerNameLookup.erase(name);
}

void TerrainGradient::SetLayerName(const std::string& currentName, const std::string& newName) {
    if (layerNameLookup.count(newName) != 0) throw std::invalid_argument(AlreadyExists(newName));
    // The value is read before removal drops the layer. Both name checks also come first, so a
    // rejected rename changes nothing. The renamed layer is a new object, and pointers taken
    // earlier still show the old one.
    const double value = Find(currentName)->Value;
    RemoveLayer(currentName);
    AddLayer(newName, value);
}

std::string TerrainGradient::ValueToLayerName(double value) const {
    if (layerValues.empty() || value < Min() || value > Max()) return {};
    const std::size_t n = layerValues.size();
    // At or below sea level a layer reaches upward from its own value to the next one, inclusive.
    // With layers -10, -5 and 3, a height of -7 or -5 gives the -10 layer and -2 gives the -5
    // layer.
    if (value <= 0.0) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const double next = layerValues[i + 1]->Value;
            if (next > 0.0 || value <= next) return layerValues[i]->Name;
        }
        return layerValues[n - 1]->Name;
    }
    // Above sea level a layer reaches downward instead, to just above the previous value or to 0.
    // With layers 3 and 8, a height of 5 gives the 8 layer and 3 gives the 3 layer.
    for (std::size_t a = n - 1; a > 0; --a) {
        const double below = layerValues[a - 1]->Value;
        if (below <= 0.0 || below < value) return layerValues[a]->Name;
    }
    return layerValues[0]->Name;
}

void TerrainGradient::Remap() {
    layerNameLookup.clear();
    for (const auto& layer : layerValues) {
        // A duplicate stops the rebuild with only the earlier layers indexed, so Remap has to
        // succeed before names are looked up again.
        if (!layerNameLookup.emplace(layer->Name, layer).second)
            throw FormatError("Remapping error, multiple TerrainLayers with the name '" + layer->Name + "' exist");
    }
}

std::vector<std::string> TerrainGradient::LayerNames() const {
    std::vector<std::string> names;
    for (const auto& layer : layerValues) names.push_back(layer->Name);
    return names;
}

std::vector<double> TerrainGradient::LayerValues() const {
    std::vector<double> values;
    for (const auto& layer : layerValues) values.push_back(layer->Value);
    return values;
}

} // namespace WorldGeneration
