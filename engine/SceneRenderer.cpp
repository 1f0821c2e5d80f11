#include "engine/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DebugOverlay.h"
#include "engine/FrameRecorder.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTextLayout.h"

namespace engine {

namespace {
struct View {
    Renderer& renderer;
    Vec2 size;
    const Camera* camera;
    // The camera's, read once a frame (every sprite needs them).
    Vec3 eye{};
    float ppu = 0.0f;

    View(Renderer& renderer, Vec2 size, const Camera* camera) : renderer(renderer), size(size), camera(camera) {
        if (!camera) return;
        eye = camera->Position();
        ppu = size.y / (2.0f * camera->orthographicSize);
    }

    // Screen space (y up) to renderer space (y down).
    Rect ToRenderer(const Rect& screen) const {
        return Rect{screen.x, size.y - screen.y - screen.height, screen.width, screen.height};
    }
    bool Visible(const Rect& r) const { return r.XMax() >= 0 && r.x <= size.x && r.YMax() >= 0 && r.y <= size.y; }

    // What drawing needs of a sprite's picture. Neighbouring cells mostly show the same one, so the last is
    // kept (textures do not change during a frame).
    struct Picture {
        TextureId texture = 0;
        Rect source{};
        Vec2 textureSize{};
        float pixelsPerUnit = 0.0f;
        bool drawable = false;
        bool noted = false; // marked drawn in this frame (Texture::NoteDrawn)
        Rect sourceRect{};
        Vec2 world{};
    };
    Picture last;

    const Picture& PictureOf(const Sprite& sprite) {
        if (sprite.texture == last.texture && sprite.pixelsPerUnit == last.pixelsPerUnit &&
            sprite.source.x == last.source.x && sprite.source.y == last.source.y &&
            sprite.source.width == last.source.width && sprite.source.height == last.source.height &&
            sprite.textureSize.x == last.textureSize.x && sprite.textureSize.y == last.textureSize.y)
            return last;
        last.texture = sprite.texture;
        last.source = sprite.source;
        last.textureSize = sprite.textureSize;
        last.pixelsPerUnit = sprite.pixelsPerUnit;
        last.drawable = sprite.Valid() && Texture::Exists(sprite.texture);
        last.noted = false;
        if (last.drawable) {
            last.sourceRect = sprite.SourceRect();
            last.world = sprite.WorldSize();
        }
        return last;
    }

    // The same sums as Camera::WorldToScreen, with the camera's values read once.
    void DrawWorldSprite(const Sprite& sprite, Vec3 position, Vec3 scale, float rotation, Color tint, bool flipX) {
        const Picture& picture = PictureOf(sprite);
        if (!picture.drawable) return;
        const Vec2 world = picture.world;
        const float w = world.x * scale.x * ppu;
        const float h = world.y * scale.y * ppu;
        const Vec2 at{size.x * 0.5f + (position.x - eye.x) * ppu, size.y * 0.5f + (position.y - eye.y) * ppu};
        const Rect screen{at.x - sprite.pivot.x * w, at.y - sprite.pivot.y * h, w, h};
        const Rect dest = ToRenderer(screen);
        if (!Visible(dest)) return;
        if (!picture.noted) {
            Texture::NoteDrawn(sprite.texture);
            last.noted = true;
        }
        renderer.DrawTexture(sprite.texture, picture.sourceRect, dest, -rotation, tint, flipX);
    }
};

// The layer's cells whose pictures can reach into the view, back to front as in TileMap::DrawOrder: the
// view rectangle, widened by how far the layer's pictures reach from their cells, turned onto the grid.
void DrawVisibleCells(View& view, const TileMap& layer) {
    const TileMap::DrawTable& table = layer.Drawing();
    if (table.order.empty()) return;
    const Vec3 origin = layer.Attached() ? layer.Object().transform.position : Vec3{};
    const Vec3 eye = view.eye;
    const float halfHeight = view.camera->orthographicSize;
    const float halfWidth = halfHeight * view.size.x / view.size.y;
    // Cell centres (layer space) that can matter, with half a cell's margin against rounding.
    const float x0 = eye.x - origin.x - halfWidth - table.right - 0.5f;
    const float x1 = eye.x - origin.x + halfWidth + table.left + 0.5f;
    const float y0 = eye.y - origin.y - halfHeight - table.above - 0.25f;
    const float y1 = eye.y - origin.y + halfHeight + table.below + 0.25f;
    // Centre ((x - y) / 2, (x + y) / 4): the sum s = x + y fixes the height, then x the place along the row.
    const float sTop = std::min(static_cast<float>(table.sumMax), std::floor(4.0f * y1));
    const float sBottom = std::max(static_cast<float>(table.sumMin), std::ceil(4.0f * y0));
    if (sTop < sBottom) return;
    const auto begin = table.order.begin();
    for (int s = static_cast<int>(sTop); s >= static_cast<int>(sBottom); --s) {
        const std::size_t k = static_cast<std::size_t>(table.sumMax - s);
        const auto first = begin + static_cast<std::ptrdiff_t>(table.runs[k]);
        const auto last = begin + static_cast<std::ptrdiff_t>(table.runs[k + 1]);
        if (first == last) continue;
        const float xFrom = std::ceil(x0 + static_cast<float>(s) * 0.5f);
        const float xTo = std::floor(x1 + static_cast<float>(s) * 0.5f);
        auto at = std::lower_bound(first, last, xFrom,
                                   [](const auto& e, float x) { return static_cast<float>(e.first.x) < x; });
        for (; at != last && static_cast<float>(at->first.x) <= xTo; ++at)
            view.DrawWorldSprite(at->second->sprite, TileMap::CellCenter(at->first) + origin, {1, 1, 1}, 0.0f,
                                 at->second->color, false);
    }
}

// Kept between frames (drawing is on the main thread only), so a frame allocates nothing.
std::vector<const TileMap*> layers;
std::vector<const SpriteRenderer*> sprites;

void DrawTileMaps(View& view, const Scene& scene) {
    const auto& live = scene.LiveComponents<TileMap>();
    layers.assign(live.begin(), live.end());
    std::stable_sort(layers.begin(), layers.end(), [](const TileMap* a, const TileMap* b) {
        return a->level != b->level ? a->level < b->level : a->order < b->order;
    });
    for (const TileMap* layer : layers) DrawVisibleCells(view, *layer);
}

void DrawSprites(View& view, bool below) {
    for (const SpriteRenderer* s : sprites) {
        if ((s->sortingOrder < 0) != below) continue;
        const Transform& t = s->Object().transform;
        view.DrawWorldSprite(s->sprite, t.position, t.scale, t.rotation, s->color, s->flipX);
    }
}

void DrawParticles(View& view, const Scene& scene) {
    for (const ParticleSystem* system : scene.LiveComponents<ParticleSystem>()) {
        for (const ParticleSystem::Particle& p : system->Particles()) {
            const float size = system->SizeOf(p);
            view.DrawWorldSprite(system->sprite, p.position, {size, size, 1}, p.rotation, system->ColorOf(p), false);
        }
    }
}

void DrawDebugOverlay(View& view) {
    const float size = std::max(12.0f, view.size.y / 64.0f);
    const float lineHeight = view.renderer.MeasureText("Ag", size).y;
    const Color shade{0, 0, 0, 110};
    const Color ink{235, 235, 200, 255};
    if (DebugOverlay::ShowFrameRate()) {
        char fps[32];
        std::snprintf(fps, sizeof fps, "%.0f fps", static_cast<double>(DebugOverlay::FramesPerSecond()));
        const Vec2 m = view.renderer.MeasureText(fps, size);
        view.renderer.FillRect({view.size.x - m.x - 8, 0, m.x + 8, lineHeight + 4}, shade);
        view.renderer.DrawText(fps, {view.size.x - 4, 2}, size, ink, TextAlign::Right);
    }
    // Long lines wrap; the newest lines that fit in the bottom strip are shown.
    std::vector<std::string> wrapped;
    std::vector<std::string> parts;
    const auto width = [&](std::string_view text) { return view.renderer.MeasureText(text, size).x; };
    for (const auto& line : DebugOverlay::Lines()) {
        WrapText(line, view.size.x - 8, width, parts);
        for (auto& part : parts) wrapped.push_back(std::move(part));
    }
    const std::size_t shown = std::min<std::size_t>(wrapped.size(), 12);
    if (shown == 0) return;
    const float top = view.size.y - lineHeight * static_cast<float>(shown) - 6;
    view.renderer.FillRect({0, top - 2, view.size.x, view.size.y - top + 2}, shade);
    float y = top;
    for (std::size_t i = wrapped.size() - shown; i < wrapped.size(); ++i) {
        view.renderer.DrawText(wrapped[i], {4, y}, size, ink, TextAlign::Left);
        y += lineHeight;
    }
}
} // namespace

void SceneRenderer::Draw(const Scene* scene, Renderer& renderer) {
    Texture::BeginDrawing();
    const Vec2 size = renderer.OutputSize();
    const Camera* camera = nullptr;
    if (scene)
        if (SceneObject* o = scene->FindWithTag("MainCamera"); o && o->ActiveInHierarchy())
            camera = o->GetComponent<Camera>();
    renderer.BeginFrame(camera ? camera->backgroundColor : Color::Black());
    View view{renderer, size, camera};
    if (scene) {
        if (camera && camera->IsActiveAndEnabled()) {
            const auto& live = scene->LiveComponents<SpriteRenderer>();
            sprites.assign(live.begin(), live.end());
            std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
                return a->sortingOrder < b->sortingOrder;
            });
            // The world under the sprites (background, sprites below 0, the tile layers) changes far less often
            // than what is drawn over it (particles, the interface): a renderer that keeps layers redraws it
            // only when its calls differ.
            const auto drawWorld = [&](View& into) {
                if (camera->backgroundTexture && Texture::Exists(camera->backgroundTexture)) {
                    Sprite s{camera->backgroundTexture, {}, {}, 1.0f};
                    into.renderer.DrawTexture(camera->backgroundTexture, s.SourceRect(), {0, 0, size.x, size.y}, 0.0f,
                                              Color::White());
                }
                DrawSprites(into, true);
                DrawTileMaps(into, *scene);
            };
            if (renderer.KeepsLayers()) {
                FrameRecorder world(renderer);
                world.BeginFrame(camera->backgroundColor);
                View worldView{world, size, camera};
                drawWorld(worldView);
                if (renderer.BeginLayer(world.Hash())) {
                    world.ReplayCalls(renderer);
                    renderer.EndLayer();
                }
            } else {
                drawWorld(view);
            }
            DrawSprites(view, false);
            DrawParticles(view, *scene);
        }
        Ui::Draw(*scene, renderer);
    }
    if (DebugOverlay::Visible() && Application::IsDevelopmentBuild()) DrawDebugOverlay(view);
    renderer.EndFrame();
}

} // namespace engine
