/*
 * Keeps textures in one store, where an id leads straight to its entry. Pixels are given at
 * creation or made by a function when Pixels first asks for them, and the revision tells renderers
 * when their copy is out of date. BeginDrawing and NoteDrawn stamp entries with the number of the
 * current scene drawing, which DrawnLastTime compares.
 */
#include "engine/Texture.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
struct Entry {
    bool alive = false;
    int width = 0;
    int height = 0;
    std::uint32_t revision = 1;
    std::vector<std::uint8_t> pixels;
    std::function<std::vector<std::uint8_t>()> make; // lazy textures only; dropped once Update sets pixels
    std::uint64_t drawnIn = 0;                       // the scene drawing that last showed it
};
// Indexed by id - 1: ids are handed out in sequence and never reused, and drawing asks about every sprite.
std::vector<Entry>& Store() {
    static std::vector<Entry> store;
    return store;
}
TextureId nextId = 1;
std::uint64_t drawing = 0; // the scene drawing the notes belong to

// Id 1 is slot 0. Unknown, destroyed and zero ids give null, which the queries turn into 0, false
// or null.
Entry* Find(TextureId id) {
    auto& store = Store();
    if (id == 0 || id > store.size()) return nullptr;
    Entry& entry = store[id - 1];
    return entry.alive ? &entry : nullptr;
}

void CheckDimensions(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::invalid_argument("Texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is out of range");
}

// Four bytes per pixel: a 2x3 texture needs exactly 24.
void CheckSize(const std::vector<std::uint8_t>& rgba, int width, int height) {
    CheckDimensions(width, height);
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("Texture pixels: " + std::to_string(rgba.size()) + " bytes for " +
                                    std::to_string(width) + "x" + std::to_string(height));
}
} // namespace

TextureId Texture::Create(std::vector<std::uint8_t> rgba, int width, int height) {
    // Checked before an id is taken, so a refused texture uses none up.
    CheckSize(rgba, width, height);
    const TextureId id = nextId++;
    auto& store = Store();
    if (store.size() < id) store.resize(id);
    store[id - 1] = Entry{true, width, height, 1, std::move(rgba), {}};
    return id;
}

TextureId Texture::CreateLazy(int width, int height, std::function<std::vector<std::uint8_t>()> make) {
    CheckDimensions(width, height);
    if (!make) throw std::invalid_argument("Lazy texture without a maker");
    const TextureId id = nextId++;
    auto& store = Store();
    if (store.size() < id) store.resize(id);
    store[id - 1] = Entry{true, width, height, 1, {}, std::move(make)};
    return id;
}

void Texture::ReleasePixels(TextureId id) {
    Entry* found = Find(id);
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    if (found && found->make) std::vector<std::uint8_t>().swap(found->pixels);
}

void Texture::Update(TextureId id, std::vector<std::uint8_t> rgba) {
    Entry* found = Find(id);
    if (!found) throw std::invalid_argument("Texture " + std::to_string(id) + " does not exist");
    // The size is fixed at creation; a buffer that does not fit throws before anything changes.
    CheckSize(rgba, found->width, found->height);
    found->pixels = std::move(rgba);
    // With the maker kept, ReleasePixels could drop the new pixels and Pixels would then bring
    // back the old picture.
    found->make = nullptr;
    ++found->revision;
}

void Texture::Destroy(TextureId id) {
    // Frees the pixels and the maker but keeps the slot, so the id stays unknown from now on.
    if (Entry* found = Find(id)) *found = Entry{};
}
void Texture::DestroyAll() {
    for (Entry& entry : Store()) entry = Entry{};
}
bool Texture::Exists(TextureId id) { return Find(id) != nullptr; }

int Texture::Width(TextureId id) {
    const Entry* found = Find(id);
    return found ? found->width : 0;
}

int Texture::Height(TextureId id) {
    const Entry* found = Find(id);
    return found ? found->height : 0;
}

// The pointer leads into the store, so use it before creating or destroying textures. A maker that
// returns the wrong size stores nothing and is asked again next time.
const std::vector<std::uint8_t>* Texture::Pixels(TextureId id) {
    Entry* found = Find(id);
    if (!found) return nullptr;
    if (found->make && found->pixels.empty()) {
        std::vector<std::uint8_t> made = found->make();
        if (made.size() != static_cast<std::size_t>(found->width) * static_cast<std::size_t>(found->height) * 4)
            return nullptr;
        found->pixels = std::move(made);
    }
    return &found->pixels;
}

std::uint32_t Texture::Revision(TextureId id) {
    const Entry* found = Find(id);
    return found ? found->revision : 0;
}

// Moving the number on outdates the earlier notes at once: an entry stamped 4 no longer matches 5.
void Texture::BeginDrawing() { ++drawing; }
void Texture::NoteDrawn(TextureId id) {
    if (Entry* found = Find(id)) found->drawnIn = drawing;
}
bool Texture::DrawnLastTime(TextureId id) {
    const Entry* found = Find(id);
    // New entries carry 0, so without the zero check they would count as drawn before the first
    // BeginDrawing.
    return found != nullptr && drawing != 0 && found->drawnIn == drawing;
}

} // namespace engine
