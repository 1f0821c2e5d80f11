#include "engine/Texture.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {

namespace {
struct Entry {
    int width = 0;
    int height = 0;
    std::uint32_t revision = 1;
    std::vector<std::uint8_t> pixels;
};
std::unordered_map<TextureId, Entry>& Store() {
    static std::unordered_map<TextureId, Entry> store;
    return store;
}
TextureId nextId = 1;

void CheckSize(const std::vector<std::uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::invalid_argument("Texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is out of range");
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("Texture pixels: " + std::to_string(rgba.size()) + " bytes for " +
                                    std::to_string(width) + "x" + std::to_string(height));
}
} // namespace

TextureId Texture::Create(std::vector<std::uint8_t> rgba, int width, int height) {
    CheckSize(rgba, width, height);
    const TextureId id = nextId++;
    Store()[id] = Entry{width, height, 1, std::move(rgba)};
    return id;
}

void Texture::Update(TextureId id, std::vector<std::uint8_t> rgba) {
    auto found = Store().find(id);
    if (found == Store().end()) throw std::invalid_argument("Texture " + std::to_string(id) + " does not exist");
    CheckSize(rgba, found->second.width, found->second.height);
    found->second.pixels = std::move(rgba);
    ++found->second.revision;
}

void Texture::Destroy(TextureId id) { Store().erase(id); }
void Texture::DestroyAll() { Store().clear(); }
bool Texture::Exists(TextureId id) { return Store().contains(id); }

int Texture::Width(TextureId id) {
    const auto found = Store().find(id);
    return found == Store().end() ? 0 : found->second.width;
}

int Texture::Height(TextureId id) {
    const auto found = Store().find(id);
    return found == Store().end() ? 0 : found->second.height;
}

const std::vector<std::uint8_t>* Texture::Pixels(TextureId id) {
    const auto found = Store().find(id);
    return found == Store().end() ? nullptr : &found->second.pixels;
}

std::uint32_t Texture::Revision(TextureId id) {
    const auto found = Store().find(id);
    return found == Store().end() ? 0 : found->second.revision;
}

} // namespace engine
