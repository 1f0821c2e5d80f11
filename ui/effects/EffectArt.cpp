/*
 * Hands out effect textures that are drawn from the art atlas on first use. Each function keeps
 * its id in a static of its own, which Cached checks and fills.
 */
#include "ui/effects/EffectArt.h"

#include <string>
#include <utility>

#include "assets/ArtAtlas.h"
#include "core/Log.h"

namespace EffectArt {

namespace {
// One texture per process, made again only when the texture table was cleared.
engine::TextureId Cached(engine::TextureId& id, const std::string& name) {
    // The id refers to the caller's static; a stale one falls through and is replaced.
    if (id && engine::Texture::Exists(id)) return id;
    ArtImage image;
    if (!ArtAtlas::Draw(name, image)) {
        Log::PrintError("(EffectArt) No art named '{0}'", name);
        // Zero means no texture, so a failed drawing is tried, and logged, again on the next call.
        return id = 0;
    }
    id = engine::Texture::Create(std::move(image.rgba), image.width, image.height);
    return id;
}
} // namespace

engine::TextureId SmokePuff() {
    static engine::TextureId id = 0;
    return Cached(id, "effect/smoke");
}

engine::TextureId PointingHand() {
    static engine::TextureId id = 0;
    return Cached(id, "effect/hand");
}

engine::TextureId Badge() {
    static engine::TextureId id = 0;
    return Cached(id, "effect/badge");
}

engine::UiBorders BadgeBorders() { return {26, 26, 26, 26}; }

engine::TextureId Sparkle() {
    static engine::TextureId id = 0;
    return Cached(id, "effect/sparkle");
}

} // namespace EffectArt
