#include "ui/ObjectiveStampArt.h"

#include "assets/StampArt.h"

namespace ObjectiveStampArt {

engine::TextureId Stamp() {
    static engine::TextureId id = 0;
    if (!id || !engine::Texture::Exists(id)) {
        ArtImage image = StampArt::Draw(256);
        id = engine::Texture::Create(std::move(image.rgba), image.width, image.height);
    }
    return id;
}

} // namespace ObjectiveStampArt
