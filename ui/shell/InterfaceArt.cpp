#include "ui/shell/InterfaceArt.h"

#include <map>

namespace InterfaceArt {

namespace {
std::map<std::string, engine::TextureId>& Named() {
    static std::map<std::string, engine::TextureId> named;
    return named;
}
} // namespace

void Register(const std::string& name, engine::TextureId texture) { Named()[name] = texture; }

engine::TextureId Texture(const std::string& name) {
    auto it = Named().find(name);
    if (it == Named().end() || !engine::Texture::Exists(it->second)) return 0;
    return it->second;
}

} // namespace InterfaceArt
