// An ordered scale of named terrain layers on which 0 is sea level (water at or below 0, land above).
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace WorldGeneration {

// Raised by Remap when two layer objects carry the same name.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TerrainLayer {
public:
    TerrainLayer(std::string name, double value) : Name(std::move(name)), Value(value) {}
    TerrainLayer(const TerrainLayer& other) = default;

    static int Compare(const TerrainLayer& a, const TerrainLayer& b) {
        if (a.Value > b.Value) return 1;
        if (a.Value < b.Value) return -1;
        return 0;
    }

    std::string Name;
    double Value;
};

class TerrainGradient {
public:
    TerrainGradient() = default;
    // New layer objects with the same names and values.
    TerrainGradient(const TerrainGradient& other);
    TerrainGradient& operator=(const TerrainGradient& other);
    TerrainGradient(TerrainGradient&&) noexcept = default;
    TerrainGradient& operator=(TerrainGradient&&) noexcept = default;

    int Count() const { return static_cast<int>(layerValues.size()); }
    double Min() const;
    double Max() const;

    double GetLayerValue(const std::string& name) const;
    void SetLayerValue(const std::string& name, double value);
    double operator[](const std::string& name) const { return GetLayerValue(name); }

    void AddLayer(const std::string& name, double value);
    void RemoveLayer(const std::string& name);
    void SetLayerName(const std::string& currentName, const std::string& newName);

    // The layer a height falls into; empty outside [Min, Max] or without layers.
    std::string ValueToLayerName(double value) const;
    // Rebuilds the name index from the list, after layer objects were renamed directly.
    void Remap();

    // Layers in ascending value. The objects are shared with the name index.
    const std::vector<std::shared_ptr<TerrainLayer>>& Layers() const { return layerValues; }
    std::vector<std::string> LayerNames() const;
    std::vector<double> LayerValues() const;

private:
    void Sort();
    const std::shared_ptr<TerrainLayer>& Find(const std::string& name) const;

    std::vector<std::shared_ptr<TerrainLayer>> layerValues;
    std::unordered_map<std::string, std::shared_ptr<TerrainLayer>> layerNameLookup;
};

} // namespace WorldGeneration
