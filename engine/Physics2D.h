// The 2D point query: which collider (box or tile-map layer) lies under a world point.
#pragma once
#include <optional>
#include <string>

#include "core/GridPos.h"
#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine {

class TileMap;
class SceneObject;

// A rectangle in world units around its object's position.
class BoxCollider2D : public Component {
public:
    Vec2 offset{};
    Vec2 size{1.0f, 1.0f};
};

struct PointHit {
    SceneObject* object = nullptr;
    std::string tag;            // the hit object's tag
    TileMap* tileMap = nullptr; // the tile-map layer hit, when the collider is one
    GridPos cell{};             // the cell hit on that layer
};

class Physics2D {
public:
    // Active colliders of the current scene. Tile-map layers are tried first, topmost (level, order) first;
    // then box colliders in reverse scene order (the last made lies on top).
    static std::optional<PointHit> OverlapPoint(Vec2 world);
};

} // namespace engine
