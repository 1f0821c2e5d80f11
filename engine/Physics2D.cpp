/*
 * Answers a point query in two passes over the current scene, tile-map layers and then boxes,
 * returning at the first hit, so a tile on a collider layer hides every box beneath the point.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/TileMap.h"

namespace engine {

std::optional<PointHit> Physics2D::OverlapPoint(Vec2 world) {
    Scene* scene = SceneLoader::Current();
    if (!scene) return std::nullopt;

    auto layers = scene->FindActiveComponents<TileMap>();
    // Stable, so layers equal in level and order keep the order the scene returned them in.
    std::stable_sort(layers.begin(), layers.end(), [](const TileMap* a, const TileMap* b) {
        return a->level != b->level ? a->level > b->level : a->order > b->order;
    });
    for (TileMap* layer : layers) {
        if (!layer->collider || !layer->IsActiveAndEnabled()) continue;
        const GridPos cell = layer->WorldToCell(Vec3{world.x, world.y, 0.0f});
        // An empty cell lets the search fall through to the next layer down.
        if (layer->HasTile(cell)) return PointHit{&layer->Object(), layer->Object().tag, layer, cell};
    }

    auto boxes = scene->FindActiveComponents<BoxCollider2D>();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        BoxCollider2D* box = *it;
        if (!box->IsActiveAndEnabled()) continue;
        const Vec3 p = box->Object().transform.position;
        // The position plus offset is the centre: at x = 2 with width 1 the box covers 1.5 up to,
        // but not including, 2.5.
        const Rect area{p.x + box->offset.x - box->size.x * 0.5f, p.y + box->offset.y - box->size.y * 0.5f, box->size.x,
                        box->size.y};
        if (area.Contains(world)) return PointHit{&box->Object(), box->Object().tag, nullptr, {}};
    }
    return std::nullopt;
}

} // namespace engine
