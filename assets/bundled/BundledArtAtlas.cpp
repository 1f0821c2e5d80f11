// The art atlas's pictures in a build without cairo: read from the art pack the desktop build baked, or
// drawn here by the pixel drawers (what the pack does not hold, and every frame of the moving art).
#include <fstream>
#include <memory>
#include <sstream>

#include "assets/ArtAtlas.h"
#include "assets/ArtCache.h"
#include "assets/PixelArt.h"
#include "assets/bundled/BundledArt.h"
#include "core/Log.h"

namespace {

std::filesystem::path& UiListFile() {
    static std::filesystem::path file;
    return file;
}

std::unique_ptr<std::vector<BundledArt::UiEntry>>& UiList() {
    static std::unique_ptr<std::vector<BundledArt::UiEntry>> list;
    return list;
}

} // namespace

namespace BundledArt {

void SetFiles(std::filesystem::path pack, std::filesystem::path uiList) {
    ArtAtlas::ClearAll();
    ArtCache::Close();
    if (ArtCache::OpenBaked(pack))
        Log::Print("(BundledArt.Open) {0} pictures in {1}", ArtCache::Count(), pack.string());
    else
        Log::PrintError("(BundledArt.Open) No art pack at {0}", pack.string());
    UiListFile() = std::move(uiList);
    UiList().reset();
}

bool Has(const std::string& name) { return ArtCache::Find(name) != nullptr; }

bool Find(const std::string& name, ArtImage& image) {
    const ArtCache::Entry* kept = ArtCache::Find(name);
    if (!kept || !ArtCache::ReadPixels(*kept, image.rgba)) return false;
    image.name = name;
    image.width = kept->width;
    image.height = kept->height;
    image.pivotX = kept->pivotX;
    image.pivotY = kept->pivotY;
    return true;
}

const std::vector<UiEntry>& UiArtList() {
    auto& list = UiList();
    if (list) return *list;
    std::ifstream in(UiListFile(), std::ios::binary);
    if (!in) Log::PrintError("(BundledArt.UiArtList) No interface list at {0}", UiListFile().string());
    std::ostringstream text;
    text << in.rdbuf();
    list = std::make_unique<std::vector<UiEntry>>(ParseUiArtList(text.str()));
    return *list;
}

} // namespace BundledArt

bool ArtAtlas::Draw(const std::string& name, ArtImage& image) {
    return BundledArt::Find(name, image) || PixelArt::Draw(name, image);
}

// Nothing to draw ahead: the pictures are drawn already, and their textures are made when first shown.
void ArtAtlas::Preload() {}
